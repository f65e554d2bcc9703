#include "shell/replay/replay_words.h"

#include "lang/menu_strings.h"

namespace {

// Latin-1, as the game's fonts draw it.
constexpr ReplayWords Italian = {
    "Replica",          "Passo %i di %i",
    "Distribuzione",    "posate %s",
    "parole: %s",       "leggio %s",
    "nuovo leggio %s",  "checksum del dizionario diverso: un'altra lista di parole",
    "turno prima/dopo", "replica",
};

constexpr ReplayWords English = {
    "Replay",       "Step %i of %i", "The deal",    "laid %s",
    "words: %s",    "rack %s",       "new rack %s", "dictionary checksum differs: another word list",
    "turn back/on", "replay",
};

}  // namespace

const ReplayWords& replayWords(std::int16_t language) { return language == 0 ? Italian : English; }

std::string replaySeatName(int seat, const RecordSeat& who) {
    std::string name = std::string(menuText(5)) + " " + std::to_string(seat + 1) + "  ";
    if (who.kind == SeatComputer) {
        name += menuText(7);
        const char* level = menuText(LevelNameEntry + who.level);
        if (*level != '\0') name += std::string(" ") + level;
    } else {
        name += menuText(8);
    }
    return name;
}

std::string replayWhere(const RecordTurn& turn) {
    const int direction = turn.direction >= DirUp && turn.direction <= DirRight ? int{turn.direction} : int{DirUp};
    return squareName(turn.row, turn.col) + " " + menuText(11 + direction);
}

std::string replayWordList(const RecordTurn& turn, bool withPoints) {
    std::string list;
    for (const RecordWord& word : turn.words) {
        const bool first = list.empty();
        if (!first) list += ", ";
        list += word.asLaid;
        if (word.asRead != word.asLaid) list += " (" + word.asRead + ")";
        if (withPoints) list += " " + std::to_string(first ? static_cast<long>(turn.points) : 0L);
    }
    return list;
}

std::string replayPoints(const RecordTurn& turn) {
    return "+" + std::to_string(static_cast<long>(turn.points)) + " = " + std::to_string(static_cast<long>(turn.total));
}
