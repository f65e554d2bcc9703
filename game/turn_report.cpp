/*
 * Packs a turn's seat and outcome into one report, tagged by kind.
 */
#include "game/turn_report.h"

TurnReport moveReport(std::int16_t seat, const MoveOutcome& outcome) {
    TurnReport report;
    report.kind = TurnReport::Kind::Move;
    report.seat = seat;
    report.move = outcome;
    return report;
}

TurnReport exchangeReport(std::int16_t seat, const ExchangeOutcome& outcome) {
    TurnReport report;
    report.kind = TurnReport::Kind::Exchange;
    report.seat = seat;
    // The move member stays default-initialised here, so kind decides which outcome to read.
    report.exchange = outcome;
    return report;
}
