// A long run of the real frame loop on a headless kit, fed with seeded random
// buttons and, for a share of the turns, with moves a helper finds by the
// game's own rules and enters through the buttons. Seats of kind 0 are the
// computer's: the run watches their turns with random buttons held now and
// then (they do nothing for it) and pauses them now and then; each must end
// within its frames, and the computer must never write on standard error.
// After every frame the state is checked: no tile is lost or made up, and
// every cursor, mode and counter stays in its range.
//
// LEXITURA_SOAK_SEED replays a seed (random: a new one); LEXITURA_SOAK_FRAMES sets the length.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <iostream>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/process_wide.h"
#include "game/move.h"
#include "lang/dictionary.h"
#include "lang/tile_bag.h"
#include "opponent/computer_seat.h"
#include "platform/kit.h"
#include "shell/frame_loop.h"
#include "tests/support/captured_stream.h"
#include "tests/support/shell_kit_driver.h"
#include "tests/support/soak_game_folder.h"
#include "tests/support/test_state.h"
#include "tests/support/test_support.h"

namespace {

using kit::BtnCircle, kit::BtnCross, kit::BtnDown, kit::BtnL, kit::BtnLeft, kit::BtnR, kit::BtnRight, kit::BtnSelect,
    kit::BtnSquare, kit::BtnStart, kit::BtnTriangle, kit::BtnUp;

// The sanitizer build plays every frame some twenty times slower; it soaks a
// quarter of the frames so that the suite's second pass stays within CI's
// time, while the normal build keeps the full length.
constexpr long DefaultSoakFrames = testing_support::UnderAddressSanitizer ? 50000 : 200000;
// The frames are shared out among child processes, so that the soak keeps
// within its time under the sanitizers too.
constexpr int DefaultWorkers = 8;
constexpr long long DefaultSoakSeed = 20261221;
constexpr double HangGuardSeconds = 1.0;
// The most frames a computer turn may take, pauses not counted.
constexpr long ComputerTurnFrameLimit = 600;

long long envNumber(const char* name, long long fallback) {
    const char* text = std::getenv(name);
    if (text == nullptr || *text == '\0') return fallback;
    return std::strtoll(text, nullptr, 10);
}

double processorSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// The trace lines the game has written so far in this worker: standard
// output passes through a stream that counts its line feeds on the way to
// descriptor 1, with the same writes as before, so a frame costs what it did.
long traceLinesWritten = 0;

ssize_t countAndWrite(void* /*cookie*/, const char* bytes, std::size_t count) {
    traceLinesWritten += static_cast<long>(std::count(bytes, bytes + count, '\n'));
    std::size_t written = 0;
    while (written < count) {
        const ssize_t got = write(STDOUT_FILENO, bytes + written, count - written);
        if (got <= 0) return written > 0 ? static_cast<ssize_t>(written) : -1;
        written += static_cast<std::size_t>(got);
    }
    return static_cast<ssize_t>(count);
}

// While alive, the game's trace is counted on its way out.
class CountedStdout {
public:
    CountedStdout() {
        std::fflush(stdout);
        counted_ = fopencookie(nullptr, "w", cookie_io_functions_t{nullptr, countAndWrite, nullptr, nullptr});
        if (counted_ == nullptr) return;
        saved_ = stdout;
        stdout = counted_;
    }
    ~CountedStdout() {
        if (counted_ == nullptr) return;
        std::fflush(stdout);
        stdout = saved_;
        std::fclose(counted_);
    }
    CountedStdout(const CountedStdout&) = delete;
    CountedStdout& operator=(const CountedStdout&) = delete;

private:
    std::FILE* counted_ = nullptr;
    std::FILE* saved_ = nullptr;
};

bool isJokerCode(std::uint8_t tile) { return tile == '0' || tile == '1'; }

struct SoakFigures {
    long frames = 0;
    long checks = 0;
    long games = 0;
    long helperMoves = 0;
    long randomMoves = 0;
    long exchanges = 0;
    long computerTurns = 0;
    long computerMoves = 0;
    long computerExchanges = 0;
    long computerPauses = 0;
    long longestComputerTurn = 0;  // frames, pauses not counted
    long reloads = 0;
    long reloadsByLanguage[2] = {0, 0};
    long gamesByPlayers[5] = {0, 0, 0, 0, 0};
    long messageScreens = 0;
    long pauses = 0;
    long jokersLaid = 0;
    long gamesWithEmptyBag = 0;
    long movesFromThinRacks = 0;  // moves laid while some rack position was empty
    double worstFrameSeconds = 0;
    long worstFrame = -1;
    std::uint64_t worstFrameSeed = 0;  // the worker's seed that played it
    char worstFrameWhat[240] = {};     // what the worst frame did, in words
    // The same for the worst frame that is not a computer seat thinking
    // (the search spreads over frames, a share of work in each).
    double worstOtherFrameSeconds = 0;
    long worstOtherFrame = -1;
    std::uint64_t worstOtherFrameSeed = 0;
    char worstOtherFrameWhat[240] = {};
};

// What a frame may change, taken just before it.
struct BeforeFrame {
    std::int16_t screen = 0;
    std::int16_t page = 0;
    std::int16_t paused = 0;
    std::int16_t turnCount = 0;
    bool inGame = false;
    int seat = 0;
    Player mover{};
    Board board{};
};

// One move found by the helper: the tiles in laying order from the cursor
// square in a direction, and the letters its jokers stand for.
struct PlannedMove {
    int row = 0, col = 0;
    std::int16_t direction = DirRight;
    std::vector<std::uint8_t> codes;
    std::uint8_t jokerLetter[2] = {'A', 'A'};
    bool jokerUsed[2] = {false, false};
};

class Soak {
public:
    Soak(std::uint64_t seed, long frameBudget) : rng_(seed), budget_(frameBudget) {
        figures_.worstFrameSeed = seed;
        figures_.worstOtherFrameSeed = seed;
    }

    void run() {
        // The game writes on standard error only when the computer's move
        // was refused, which must not happen.
        testing_support::CapturedStream errors(STDERR_FILENO);
        runFrames();
        const std::string written = errors.text();
        if (!written.empty()) fail("standard error received: " + written.substr(0, 400));
    }

    void runFrames() {
        while (!done()) {
            if (screens.screenState == ScreenGame) {
                playSomeOfTheGame();
            } else {
                ++framesOnTitle_;
                if (framesOnTitle_ > 40 || chance(0.08)) {
                    framesOnTitle_ = 0;
                    if (chance(0.3)) visitOptions();
                    startGameFromTitle();
                } else {
                    randomSegment();
                }
            }
        }
    }

    const SoakFigures& figures() const { return figures_; }
    const std::string& failure() const { return failure_; }

private:
    // ---- Random numbers (own arithmetic, so a seed replays on any library) --

    std::uint64_t next() { return rng_(); }
    int below(int n) { return static_cast<int>(next() % static_cast<std::uint64_t>(n)); }
    int between(int lo, int hi) { return lo + below(hi - lo + 1); }
    bool chance(double p) { return static_cast<double>(next() % 1000000) < p * 1000000.0; }

    template <typename T>
    void shuffle(std::vector<T>& items) {
        for (std::size_t i = items.size(); i > 1; --i)
            std::swap(items[i - 1], items[static_cast<std::size_t>(below(static_cast<int>(i)))]);
    }

    bool done() const { return !failure_.empty() || figures_.frames >= budget_; }

    // ---- Checks ---------------------------------------------------------------

    void fail(const std::string& what) {
        if (!failure_.empty()) return;
        std::ostringstream text;
        text << "after soak frame " << figures_.frames << " (kit frame " << kit::frameCount() << "): " << what;
        failure_ = text.str();
    }

    // The message is only built when the check fails: this runs millions of times.
    void check(bool ok, const char* what, long value = 0, long seat = -1) {
        ++figures_.checks;
        if (ok) return;
        std::string text = std::string(what) + " " + std::to_string(value);
        if (seat >= 0) text += " (seat " + std::to_string(seat) + ")";
        fail(text);
    }

    static bool within(int value, int lo, int hi) { return value >= lo && value <= hi; }

    void checkRanges() {
        check(within(screens.screenState, 0, ScreenGameOver), "screenState", screens.screenState);
        check(within(screens.rackMode, 0, 2), "rackMode", screens.rackMode);
        check(within(screens.menuPage, 0, 3), "menuPage", screens.menuPage);
        check(within(screens.mainMenuCursor, 0, 2), "mainMenuCursor", screens.mainMenuCursor);
        check(within(screens.modeMenuCursor, 0, 1), "modeMenuCursor", screens.modeMenuCursor);
        check(within(screens.optionsCursor, 0, 5), "optionsCursor", screens.optionsCursor);
        check(within(screens.jokerCursor, 0, 1), "jokerCursor", screens.jokerCursor);
        check(within(screens.swapFrom, 0, RackSize - 1), "swapFrom", screens.swapFrom);
        check(within(screens.rackCursor, 0, RackSize - 1), "rackCursor", screens.rackCursor);
        check(within(screens.cursorCol, 0, 16) && within(screens.cursorRow, 0, 16), "cursor at row*100+column",
              screens.cursorRow * 100L + screens.cursorCol);
        check(screens.viewCol == 0 || screens.viewCol == -1, "viewCol", screens.viewCol);
        check(within(screens.viewRow, -8, 0), "viewRow", screens.viewRow);
        check(within(screens.cursorCol + screens.viewCol, 0, 15) && within(screens.cursorRow + screens.viewRow, 0, 8),
              "cursor off screen");
        check(screens.paused == 0 || screens.paused == 1, "paused", screens.paused);
        check(currentGame.firstMovePending == 0 || currentGame.firstMovePending == 1, "firstMovePending",
              currentGame.firstMovePending);
        check(within(currentGame.language, 0, 1), "language", currentGame.language);
        for (int p = 0; p < 4; ++p)
            check(within(currentGame.seatKinds[p], 0, 1), "playerKind", currentGame.seatKinds[p]);
        check(within(currentGame.playerCount, 2, 4), "playerCount", currentGame.playerCount);
        check(within(currentGame.bag.count, 0, static_cast<int>(letterSet.size())), "bagCount", currentGame.bag.count);
        for (int seat = 0; seat < SeatCount; ++seat) {
            const Player& p = currentGame.seats[seat];
            check(p.rack[RackSize] == 0, "rack position 8 holds", p.rack[RackSize], seat);
            check(within(p.rackCount, 0, RackSize), "rackCount", p.rackCount, seat);
            check(within(p.lastTile, 0, RackSize - 1), "lastTile", p.lastTile, seat);
            check(within(p.direction, DirUp, DirRight), "direction", p.direction, seat);
            check(within(p.jokerLetters[0], 'A', 'Z') && within(p.jokerLetters[1], 'A', 'Z'), "joker letters",
                  p.jokerLetters[0] * 256 + p.jokerLetters[1], seat);
            check(p.score >= 0, "score", p.score, seat);
        }
    }

    // Every tile of the game's letter set is on the board, in a rack of a
    // seat in play or in the bag, exactly once; a laid joker shows its letter.
    void checkConservation() {
        check(gameWatched_, "a game is on screen that was never started");
        if (!gameWatched_) return;
        check(currentGame.playerCount == gameSeats_, "the player count changed during the game");
        check(within(currentGame.currentSeat, 0, gameSeats_ - 1), "currentPlayer", currentGame.currentSeat);
        std::array<int, 256> found{};
        for (std::uint8_t square : currentGame.board.square)
            if (square != 0) ++found[square];
        for (int seat = 0; seat < SeatCount; ++seat)
            for (int k = 0; k < RackSize; ++k) {
                std::uint8_t tile = currentGame.seats[seat].rack[k];
                if (seat < gameSeats_) {
                    if (tile != 0) ++found[tile];
                } else {
                    check(tile == 0, "a seat out of play holds tile", tile, seat);
                }
            }
        const int inBag = std::clamp<int>(currentGame.bag.count, 0, BagCapacity);
        for (int k = 0; k < inBag; ++k)
            if (currentGame.bag.tiles[k] != 0) ++found[currentGame.bag.tiles[k]];
        for (int k = inBag; k < BagCapacity; ++k)
            check(currentGame.bag.tiles[k] == 0, "a tile above the bag's top at", static_cast<long>(k));
        for (const auto& [code, letter] : laidJokers_) {
            --found[letter];
            ++found[code];
        }
        for (int tile = 0; tile < 256; ++tile)
            if (found[tile] != gameTiles_[static_cast<std::size_t>(tile)]) {
                fail("tile '" + std::string(1, static_cast<char>(tile)) + "': " + std::to_string(found[tile]) +
                     " in play, the letter set has " + std::to_string(gameTiles_[static_cast<std::size_t>(tile)]));
                return;
            }
        ++figures_.checks;
    }

    // ---- One frame ------------------------------------------------------------

    // L and R together end the program on the title screens and while paused.
    static std::uint32_t withoutExit(std::uint32_t mask, std::uint64_t coin) {
        const std::uint32_t both = BtnL | BtnR;
        if ((mask & both) != both) return mask;
        if (screens.screenState == ScreenGame && screens.paused == 0) return mask;
        return mask & ~(coin % 2 ? BtnL : BtnR);
    }

    BeforeFrame takeBefore() const {
        BeforeFrame before;
        before.screen = screens.screenState;
        before.page = screens.menuPage;
        before.paused = screens.paused;
        before.turnCount = currentGame.turnCount;
        before.inGame = screens.screenState == ScreenGame;
        if (before.inGame) {
            before.seat = seatToMove(currentGame);
            before.mover = currentGame.seats[before.seat];
            before.board = currentGame.board;
        }
        return before;
    }

    void step(std::uint32_t mask) {
        if (done()) return;
        mask = withoutExit(mask, next());
        const BeforeFrame before = takeBefore();
        const long linesBefore = traceLinesWritten;
        // A message screen inside the frame sees a release, then CROSS.
        shell_testing::heldPlan.clear();
        const long frame = kit::frameCount();
        shell_testing::heldPlan[frame] = mask;
        shell_testing::heldPlan[frame + 1] = 0;
        shell_testing::heldPlan[frame + 2] = BtnCross;
        shell_testing::heldPlan[frame + 3] = 0;

        const double started = processorSeconds();
        runFrame(testSession);
        const double took = processorSeconds() - started;
        ++figures_.frames;
        afterFrame(before, took, traceLinesWritten - linesBefore, kit::frameCount() - frame);
    }

    void startWatchingGame() {
        gameWatched_ = true;
        gameSeats_ = currentGame.playerCount;
        gameTiles_.fill(0);
        for (char tile : letterSet) ++gameTiles_[static_cast<std::uint8_t>(tile)];
        laidJokers_.clear();
        bagEmptied_ = false;
        ++figures_.games;
        ++figures_.gamesByPlayers[std::clamp<int>(gameSeats_, 0, 4)];
        check(currentGame.firstMovePending == 1, "a new game does not arm the first-move rule");
        for (std::uint8_t square : currentGame.board.square)
            check(square == 0, "a new game starts on a board with tiles");
        for (int seat = 0; seat < gameSeats_; ++seat)
            check(currentGame.seats[seat].rackCount == RackSize, "a new game deals short racks");
    }

    void noteCommittedMove(const BeforeFrame& before) {
        const Player& mover = before.mover;
        const int tiles = mover.lastTile + 1;
        int changed = 0;
        for (int s = 0; s < BoardSquares; ++s)
            if (currentGame.board.square[s] != before.board.square[s]) {
                ++changed;
                check(before.board.square[s] == 0, "a move overwrote a laid tile");
            }
        check(changed == tiles, "squares a move changed, against its tiles*100:", changed + 100L * tiles);
        check(currentGame.turnCount == static_cast<std::int16_t>(before.turnCount + 1), "a move did not pass the turn");
        check(currentGame.seats[before.seat].score >= mover.score, "a move lowered the score");
        bool thin = false;
        for (int k = 0; k < RackSize; ++k) thin = thin || mover.rack[k] == 0;
        if (thin) ++figures_.movesFromThinRacks;
        for (int k = 0; k < tiles && k < RackSize; ++k) {
            const std::uint8_t code = mover.rack[k];
            if (!isJokerCode(code)) continue;
            laidJokers_.emplace_back(code, currentGame.seats[before.seat].jokerLetters[code - '0']);
            ++figures_.jokersLaid;
        }
        if (isComputerSeat(currentGame, static_cast<std::int16_t>(before.seat))) {
            ++figures_.computerMoves;
        } else if (helperCommitting_) {
            ++figures_.helperMoves;
        } else {
            ++figures_.randomMoves;
        }
        if (currentGame.bag.count == 0 && !bagEmptied_) {
            bagEmptied_ = true;
            ++figures_.gamesWithEmptyBag;
        }
    }

    // What a frame did, for the report of the worst one.
    std::string describeFrame(const BeforeFrame& before, long traceLines, long syncs) const {
        std::ostringstream what;
        what << "screen " << before.screen << " to " << screens.screenState;
        if (before.screen == ScreenTitle) what << ", menu page " << before.page << " to " << screens.menuPage;
        if (before.inGame && screens.screenState == ScreenGame) {
            int laid = 0;
            for (int s = 0; s < BoardSquares; ++s) laid += currentGame.board.square[s] != before.board.square[s];
            const bool computer = isComputerSeat(currentGame, static_cast<std::int16_t>(before.seat));
            if (laid > 0)
                what << ", a move of " << laid << " tiles by seat " << before.seat
                     << (computer            ? " (computer)"
                         : helperCommitting_ ? " (helper)"
                                             : " (random buttons)");
            else if (currentGame.turnCount != before.turnCount)
                what << ", an exchange by seat " << before.seat << (computer ? " (computer)" : "");
            else
                what << ", seat " << before.seat << (computer ? " (computer)" : " (buttons)") << " to move, rack mode "
                     << screens.rackMode;
            if (before.paused != screens.paused) what << ", pause " << before.paused << " to " << screens.paused;
        }
        if (before.screen == ScreenStarting && screens.screenState == ScreenGame)
            what << ", a new game of " << currentGame.playerCount << " players";
        what << ", " << traceLines << " trace lines, " << syncs << " frame syncs";
        return what.str();
    }

    // A computer seat still thinking: its turn goes on, nothing laid or passed.
    bool computerThinking(const BeforeFrame& before) const {
        return before.inGame && screens.screenState == ScreenGame &&
               isComputerSeat(currentGame, static_cast<std::int16_t>(before.seat)) &&
               currentGame.turnCount == before.turnCount && before.paused == 0 && screens.paused == 0 &&
               std::memcmp(currentGame.board.square, before.board.square, sizeof currentGame.board.square) == 0;
    }

    void afterFrame(const BeforeFrame& before, double took, long traceLines, long syncs) {
        const bool reloaded = before.screen == ScreenTitle && before.page == 3 && screens.menuPage == 0;
        if (reloaded) {
            ++figures_.reloads;
            ++figures_.reloadsByLanguage[std::clamp<int>(currentGame.language, 0, 1)];
        } else if (took > figures_.worstFrameSeconds) {
            // Language loads read and trace a whole word list; they are not play.
            figures_.worstFrameSeconds = took;
            figures_.worstFrame = figures_.frames;
            std::snprintf(figures_.worstFrameWhat, sizeof figures_.worstFrameWhat, "%s",
                          describeFrame(before, traceLines, syncs).c_str());
        }
        if (!reloaded && took > figures_.worstOtherFrameSeconds && !computerThinking(before)) {
            figures_.worstOtherFrameSeconds = took;
            figures_.worstOtherFrame = figures_.frames;
            std::snprintf(figures_.worstOtherFrameWhat, sizeof figures_.worstOtherFrameWhat, "%s",
                          describeFrame(before, traceLines, syncs).c_str());
        }
        check(took < HangGuardSeconds,
              "a frame took more than a second of processor time, ms:", static_cast<long>(took * 1000));
        if (before.screen == ScreenStarting && screens.modeMenuCursor == 1) ++figures_.messageScreens;
        // A classic game is dealt from the starting screen, a timed one from its clock screen.
        if ((before.screen == ScreenStarting || before.screen == ScreenClockChoice) &&
            screens.screenState == ScreenGame)
            startWatchingGame();
        if (before.inGame && before.paused == 0 && screens.paused == 1) ++figures_.pauses;

        if (before.inGame && screens.screenState == ScreenGame) {
            if (std::memcmp(currentGame.board.square, before.board.square, sizeof currentGame.board.square) != 0) {
                noteCommittedMove(before);
            } else if (currentGame.turnCount != before.turnCount) {
                check(currentGame.turnCount == static_cast<std::int16_t>(before.turnCount + 1),
                      "an exchange skipped a turn");
                check(currentGame.seats[before.seat].rackCount == RackSize, "an exchange left a short rack count");
                ++figures_.exchanges;
                if (isComputerSeat(currentGame, static_cast<std::int16_t>(before.seat))) ++figures_.computerExchanges;
            }
        }
        checkRanges();
        if (screens.screenState == ScreenGame) checkConservation();
    }

    // ---- Random play ------------------------------------------------------------

    struct Weighted {
        std::uint32_t button;
        int weight;
    };

    std::uint32_t randomButtons(const std::vector<Weighted>& table) {
        static constexpr int CountWeights[4] = {2, 5, 3, 1};
        int pick = below(11), count = 0;
        while (pick >= CountWeights[count]) pick -= CountWeights[count++];
        int total = 0;
        for (const Weighted& w : table) total += w.weight;
        std::uint32_t mask = 0;
        for (int n = 0; n < count && total > 0; ++n) {
            int roll = below(total);
            for (const Weighted& w : table) {
                if (roll < w.weight) {
                    mask |= w.button;
                    break;
                }
                roll -= w.weight;
            }
        }
        return mask;
    }

    void randomSegment() {
        static const std::vector<Weighted> TitleButtons = {
            {BtnUp, 3}, {BtnDown, 3}, {BtnLeft, 3},  {BtnRight, 3},  {BtnCross, 3},    {BtnCircle, 3},
            {BtnL, 1},  {BtnR, 1},    {BtnStart, 1}, {BtnSelect, 1}, {BtnTriangle, 1}, {BtnSquare, 1}};
        static const std::vector<Weighted> PlayButtons = {
            {BtnUp, 6},     {BtnDown, 6},  {BtnLeft, 6},      {BtnRight, 6},  {BtnL, 6},
            {BtnR, 8},      {BtnCross, 6}, {BtnCircle, 4},    {BtnSquare, 4}, {BtnTriangle, 2},
            {BtnSelect, 1}, {BtnStart, 1}, {kit::DeskHint, 1}};
        static const std::vector<Weighted> LongPlayButtons = {
            {BtnUp, 6},    {BtnDown, 6},   {BtnLeft, 6},   {BtnRight, 6},    {BtnL, 6},      {BtnR, 8},
            {BtnCross, 6}, {BtnCircle, 4}, {BtnSquare, 4}, {BtnTriangle, 1}, {BtnSelect, 1}, {kit::DeskHint, 1}};
        static const std::vector<Weighted> PauseButtons = {{BtnStart, 4}, {BtnCircle, 3}, {BtnCross, 1},
                                                           {BtnL, 1},     {BtnR, 1},      {BtnUp, 1}};
        const std::vector<Weighted>* table = &TitleButtons;
        if (screens.screenState == ScreenGame)
            table = screens.paused ? &PauseButtons : (longGame_ ? &LongPlayButtons : &PlayButtons);
        std::uint32_t mask = randomButtons(*table);
        // The hint sets the move up before the frame's other buttons act: it
        // gets a frame of its own, so the checks of a move committed next see
        // the record the hint left.
        if (screens.screenState == ScreenGame && (mask & kit::DeskHint) != 0 && mask != kit::DeskHint) {
            step(kit::DeskHint);
            mask &= ~kit::DeskHint;
        }
        const int frames = between(1, 20);
        for (int f = 0; f < frames && !done(); ++f) step(mask);
    }

    // ---- Directed play through the menus -----------------------------------------

    void tap(std::uint32_t hold, std::uint32_t button) {
        step(hold | button);
        step(hold);
    }

    void mainMenuTo(int entry) {
        for (int guard = 0; guard < 4 && screens.mainMenuCursor != entry && !done(); ++guard) tap(0, BtnDown);
    }

    // Options: a few random edits of the player count, the kinds and the
    // language, then CIRCLE, which saves and reloads the language.
    void visitOptions() {
        step(0);
        if (screens.screenState != ScreenTitle) return;
        if (screens.menuPage == 1) tap(0, BtnCircle);
        if (screens.menuPage != 3) {
            mainMenuTo(2);
            tap(0, BtnCross);
        }
        const int edits = between(1, 4);
        for (int e = 0; e < edits && !done() && screens.menuPage == 3; ++e) {
            const int row = chance(0.7) ? between(4, 5) : between(0, 3);
            for (int guard = 0; guard < 6 && screens.optionsCursor != row; ++guard) tap(0, BtnDown);
            if (row == 4) {
                // Every player count, the middle one included.
                const int wanted = between(2, 4);
                for (int guard = 0; guard < 3 && currentGame.playerCount != wanted; ++guard)
                    tap(0, currentGame.playerCount < wanted ? BtnRight : BtnLeft);
            } else {
                tap(0, chance(0.5) ? BtnLeft : BtnRight);
            }
        }
        if (screens.menuPage == 3) tap(0, BtnCircle);
    }

    void startGameFromTitle() {
        step(0);
        if (screens.screenState != ScreenTitle) return;
        if (screens.menuPage == 3) tap(0, BtnCircle);
        if (screens.menuPage != 1) {
            mainMenuTo(0);
            tap(0, BtnCross);
        }
        // Now and then the mode that only shows its message.
        const int mode = chance(0.05) ? 1 : 0;
        for (int guard = 0; guard < 3 && screens.modeMenuCursor != mode && !done(); ++guard) tap(0, BtnDown);
        tap(0, BtnCross);
        if (screens.screenState == ScreenGame) {
            longGame_ = chance(0.3);
            helperMisses_ = 0;
            movesSinceBagEmpty_ = 0;
        }
    }

    void leaveGame() {
        step(0);
        if (screens.paused == 0) tap(0, BtnStart);
        tap(0, BtnCircle);
    }

    // ---- The game -------------------------------------------------------------------

    // The computer's turn, watched to its end: mostly no buttons, now and
    // then random ones, which do nothing for it, and now and then START,
    // after which the pause is left with START again or, rarely, the game.
    void watchComputerTurn() {
        static const std::vector<Weighted> IdleButtons = {
            {BtnUp, 6},    {BtnDown, 6},   {BtnLeft, 6},   {BtnRight, 6},    {BtnL, 6},     {BtnR, 8},
            {BtnCross, 6}, {BtnCircle, 4}, {BtnSquare, 4}, {BtnTriangle, 2}, {BtnSelect, 1}};
        const std::int16_t turn = currentGame.turnCount;
        const int seat = seatToMove(currentGame);
        long frames = 0;
        while (!done() && screens.screenState == ScreenGame && currentGame.turnCount == turn) {
            if (screens.paused) {
                step(chance(0.1)   ? static_cast<std::uint32_t>(BtnCircle)
                     : chance(0.5) ? static_cast<std::uint32_t>(BtnStart)
                                   : 0u);
                step(0);
                continue;
            }
            if (chance(0.004)) {
                ++figures_.computerPauses;
                step(BtnStart);
            } else {
                const std::uint32_t mask = chance(0.2) ? randomButtons(IdleButtons) : 0;
                const int hold = between(1, 8);
                for (int f = 0; f < hold && !done() && !screens.paused && currentGame.turnCount == turn; ++f) {
                    step(mask);
                    ++frames;
                }
            }
            check(frames <= ComputerTurnFrameLimit, "a computer turn went on past its frames:", frames, seat);
        }
        if (screens.screenState == ScreenGame && currentGame.turnCount != turn) {
            ++figures_.computerTurns;
            figures_.longestComputerTurn = std::max(figures_.longestComputerTurn, frames);
        }
    }

    void playSomeOfTheGame() {
        if (screens.paused == 0 && isComputerSeat(currentGame, seatToMove(currentGame))) {
            watchComputerTurn();
            return;
        }
        if (longGame_) {
            if (bagEmptied_) ++movesSinceBagEmpty_;
            if (helperMisses_ >= 6 || movesSinceBagEmpty_ > 80) {
                leaveGame();
                return;
            }
        }
        const double helperShare = longGame_ ? 0.8 : 0.3;
        if (screens.paused == 0 && chance(helperShare)) {
            helperTurn();
        } else {
            randomSegment();
        }
    }

    // Enters the rack panel's browse mode with R held.
    void toBrowseMode() {
        step(0);
        step(BtnR);
        if (screens.rackMode == RackSwap) tap(BtnR, BtnCross);
        if (screens.rackMode == RackDirection) tap(BtnR, BtnCircle);
    }

    void rackCursorTo(int target) {
        const int count = currentGame.seats[seatToMove(currentGame)].rackCount;
        if (count <= 0) return;
        const int right = ((target - screens.rackCursor) % count + count) % count;
        const std::uint32_t button = right <= count - right ? BtnRight : BtnLeft;
        for (int guard = 0; guard < RackSize + 1 && screens.rackCursor != target && !done(); ++guard) tap(BtnR, button);
    }

    void exchangeThroughButtons() {
        toBrowseMode();
        tap(BtnR, BtnTriangle);
        step(0);
    }

    void helperTurn() {
        if (screens.screenState != ScreenGame || screens.paused != 0) return;
        toBrowseMode();
        PlannedMove move;
        if (!findMove(move)) {
            ++helperMisses_;
            if (chance(0.7)) exchangeThroughButtons();
            return;
        }
        helperMisses_ = 0;
        // Now and then a person exchanges a rack that had a move, so every run
        // exchanges, however many of its frames the computer seats take.
        if (chance(0.1)) {
            exchangeThroughButtons();
            return;
        }
        enterMove(move);
    }

    void enterMove(const PlannedMove& move) {
        const int seat = seatToMove(currentGame);
        const int tiles = static_cast<int>(move.codes.size());
        const std::int16_t turnBefore = currentGame.turnCount;
        // The rack in laying order, one swap per position.
        for (int i = 0; i < tiles && !done(); ++i) {
            const Player& p = currentGame.seats[seat];
            if (p.rack[i] == move.codes[static_cast<std::size_t>(i)]) continue;
            int from = -1;
            for (int j = i + 1; j < RackSize && from < 0; ++j)
                if (p.rack[j] == move.codes[static_cast<std::size_t>(i)]) from = j;
            check(from >= 0, "the helper lost a tile of its planned move");
            if (from < 0) return;
            rackCursorTo(from);
            tap(BtnR, BtnCross);
            rackCursorTo(i);
            tap(BtnR, BtnCross);
        }
        rackCursorTo(tiles - 1);
        tap(BtnR, BtnSquare);
        if (currentGame.seats[seat].direction != move.direction) {
            static constexpr std::uint32_t DirectionButtons[4] = {BtnUp, BtnDown, BtnLeft, BtnRight};
            tap(BtnR, BtnCircle);
            tap(BtnR, DirectionButtons[move.direction]);
            tap(BtnR, BtnCircle);
        }
        step(0);
        for (int joker = 0; joker < 2; ++joker) {
            if (!move.jokerUsed[joker]) continue;
            step(BtnL);
            if (screens.jokerCursor != joker) tap(BtnL, BtnDown);
            const int now = currentGame.seats[seat].jokerLetters[joker];
            const int up = ((move.jokerLetter[joker] - now) % 26 + 26) % 26;
            const std::uint32_t button = up <= 13 ? BtnRight : BtnLeft;
            for (int guard = 0;
                 guard < 27 && currentGame.seats[seat].jokerLetters[joker] != move.jokerLetter[joker] && !done();
                 ++guard)
                tap(BtnL, button);
            step(0);
        }
        for (int guard = 0; guard < 20 && screens.cursorRow != move.row && !done(); ++guard)
            tap(0, screens.cursorRow < move.row ? BtnDown : BtnUp);
        for (int guard = 0; guard < 20 && screens.cursorCol != move.col && !done(); ++guard)
            tap(0, screens.cursorCol < move.col ? BtnRight : BtnLeft);
        if (done()) return;
        helperCommitting_ = true;
        tap(0, BtnCross);
        helperCommitting_ = false;
        ++figures_.checks;
        if (currentGame.turnCount == turnBefore)
            fail("a move the rules accepted was refused when entered with the buttons at " + std::to_string(move.row) +
                 "," + std::to_string(move.col));
    }

    // ---- Finding a legal move with the game's own rules ---------------------------

    // Lays the move with playMove on a copy of the game.
    bool moveIsAccepted(const PlannedMove& move) {
        Game trial = currentGame;
        trial.currentSeat = seatToMove(trial);
        Player& record = currentSeatRecord(trial);

        std::vector<std::uint8_t> rest(record.rack, record.rack + RackSize);
        for (std::uint8_t code : move.codes) rest.erase(std::find(rest.begin(), rest.end(), code));
        std::copy(move.codes.begin(), move.codes.end(), record.rack);
        std::copy(rest.begin(), rest.end(), record.rack + move.codes.size());
        record.lastTile = static_cast<std::int16_t>(move.codes.size() - 1);
        record.direction = move.direction;
        for (int j = 0; j < 2; ++j)
            if (move.jokerUsed[j]) record.jokerLetters[j] = move.jokerLetter[j];
        TraceSink trace = TraceSink::nothing();
        return playMove(trial, loadedRules(),
                        moveSetUpBy(record, static_cast<std::int16_t>(move.row), static_cast<std::int16_t>(move.col)),
                        trace)
            .accepted;
    }

    // The rack tiles that spell `letters`: a letter tile where there is one,
    // else a joker (now and then a joker first, so that jokers get laid).
    bool spell(const std::string& letters, const Player& record, PlannedMove& move) {
        bool used[RackSize] = {};
        const bool jokerFirst = chance(0.3);
        move.codes.clear();
        move.jokerUsed[0] = move.jokerUsed[1] = false;
        for (char letter : letters) {
            int pick = -1;
            for (int pass = 0; pass < 2 && pick < 0; ++pass) {
                const bool wantJoker = (pass == 0) == jokerFirst;
                for (int k = 0; k < RackSize && pick < 0; ++k) {
                    const std::uint8_t tile = record.rack[k];
                    if (used[k] || tile == 0) continue;
                    if (wantJoker ? isJokerCode(tile) : tile == static_cast<std::uint8_t>(letter)) pick = k;
                }
            }
            if (pick < 0) return false;
            used[pick] = true;
            const std::uint8_t code = record.rack[pick];
            if (isJokerCode(code)) {
                move.jokerUsed[code - '0'] = true;
                move.jokerLetter[code - '0'] = static_cast<std::uint8_t>(letter);
            }
            move.codes.push_back(code);
        }
        return true;
    }

    struct Candidate {
        int across;  // 1: along a row, 0: down a column
        int line, start, tiles;
        std::string_view word;  // in the dictionary's block
        std::size_t before;     // letters of the word already on the board before the start
    };

    static std::uint8_t squareOf(int across, int line, int pos) {
        return across ? currentGame.board.square[squareIndex(line, pos)]
                      : currentGame.board.square[squareIndex(pos, line)];
    }

    static bool touchesTiles(int across, int line, int pos) {
        const int row = across ? line : pos, col = across ? pos : line;
        for (const Step& side : DirectionSteps) {
            const int r = row + side.dy, c = col + side.dx;
            if (r >= 0 && r < BoardSize && c >= 0 && c < BoardSize && currentGame.board.square[squareIndex(r, c)] != 0)
                return true;
        }
        return false;
    }

    // Runs of empty squares along every line, joined to the tiles just before
    // and after them, spelling a word of the loaded dictionary with tiles the
    // rack holds; each is tried with playMove until one is accepted.
    bool findMove(PlannedMove& found) {
        const Player& record = currentGame.seats[seatToMove(currentGame)];
        // Every stored word, straight from the dictionary's block of words.
        std::vector<std::string_view> byFirst[26];
        for (const char *word = dictionary.words.data(), *end = word + dictionary.words.size(); word < end;) {
            const std::string_view stored(word);
            if (!stored.empty() && stored[0] >= 'A' && stored[0] <= 'Z') byFirst[stored[0] - 'A'].push_back(stored);
            word += stored.size() + 1;
        }
        bool rackLetter[26] = {};
        bool rackJoker = false;
        for (int k = 0; k < RackSize; ++k) {
            const std::uint8_t tile = record.rack[k];
            if (tile >= 'A' && tile <= 'Z') rackLetter[tile - 'A'] = true;
            rackJoker = rackJoker || isJokerCode(tile);
        }
        const bool firstMove = currentGame.turnCount == 0 || currentGame.firstMovePending == 1;

        std::vector<Candidate> candidates;
        for (int across = 0; across < 2; ++across)
            for (int line = 0; line < BoardSize; ++line) {
                if (firstMove && line != CentreRow) continue;
                bool near[BoardSize];
                for (int pos = 0; pos < BoardSize; ++pos)
                    near[pos] = squareOf(across, line, pos) == 0 && touchesTiles(across, line, pos);
                for (int start = 0; start < BoardSize; ++start) {
                    if (squareOf(across, line, start) != 0) continue;
                    if (firstMove && start > CentreCol) continue;
                    if (!firstMove) {
                        bool reachable = false;
                        for (int pos = start; pos < BoardSize && pos < start + RackSize && !reachable; ++pos) {
                            if (squareOf(across, line, pos) != 0) break;
                            reachable = near[pos];
                        }
                        if (!reachable) continue;
                    }
                    std::string lead;
                    for (int pos = start - 1; pos >= 0 && squareOf(across, line, pos) != 0; --pos)
                        lead.insert(lead.begin(), static_cast<char>(squareOf(across, line, pos)));
                    for (int first = 0; first < 26; ++first) {
                        if (lead.empty() ? !(rackLetter[first] || rackJoker) : lead[0] != 'A' + first) continue;
                        for (const std::string_view word : byFirst[first])
                            addCandidates(candidates, across, line, start, lead, word, firstMove, near);
                    }
                }
            }
        shuffle(candidates);
        int trials = 0;
        for (const Candidate& c : candidates) {
            PlannedMove move;
            const std::string laid(c.word.substr(c.before, static_cast<std::size_t>(c.tiles)));
            if (!spell(laid, record, move)) continue;
            const int last = c.start + c.tiles - 1;
            // Along the reading order, or from the far end backwards.
            const bool backwards = chance(0.35);
            if (backwards) std::reverse(move.codes.begin(), move.codes.end());
            const int pos = backwards ? last : c.start;
            move.row = c.across ? c.line : pos;
            move.col = c.across ? pos : c.line;
            move.direction = c.across ? (backwards ? DirLeft : DirRight) : (backwards ? DirUp : DirDown);
            if (moveIsAccepted(move)) {
                found = move;
                return true;
            }
            if (++trials >= 80) break;
        }
        return false;
    }

    static void addCandidates(std::vector<Candidate>& out, int across, int line, int start, const std::string& lead,
                              std::string_view word, bool firstMove, const bool (&near)[BoardSize]) {
        if (word.size() <= lead.size() || word.compare(0, lead.size(), lead) != 0) return;
        bool touching = !lead.empty();
        const int most = static_cast<int>(std::min<std::size_t>(RackSize, word.size() - lead.size()));
        for (int tiles = 1; tiles <= most; ++tiles) {
            const int pos = start + tiles - 1;
            if (pos >= BoardSize || squareOf(across, line, pos) != 0) return;
            touching = touching || near[pos];
            // The rest of the word must be exactly the run of tiles after the new ones.
            const std::size_t rest = word.size() - lead.size() - static_cast<std::size_t>(tiles);
            bool fits = true;
            for (std::size_t i = 0; i <= rest && fits; ++i) {
                const int at = pos + 1 + static_cast<int>(i);
                const std::uint8_t square = at < BoardSize ? squareOf(across, line, at) : 0;
                fits = i < rest ? square ==
                                      static_cast<std::uint8_t>(word[lead.size() + static_cast<std::size_t>(tiles) + i])
                                : square == 0;
            }
            if (!fits) continue;
            const bool placed = firstMove ? (start <= CentreCol && pos >= CentreCol) : touching;
            if (placed) out.push_back({across, line, start, tiles, word, lead.size()});
        }
    }

    std::mt19937_64 rng_;
    long budget_;
    SoakFigures figures_;
    std::string failure_;

    long framesOnTitle_ = 0;
    bool longGame_ = false;
    int helperMisses_ = 0;
    int movesSinceBagEmpty_ = 0;
    bool helperCommitting_ = false;

    bool gameWatched_ = false;
    int gameSeats_ = 0;
    std::array<int, 256> gameTiles_{};
    std::vector<std::pair<std::uint8_t, std::uint8_t>> laidJokers_;
    bool bagEmptied_ = false;
};

std::string describe(const SoakFigures& f) {
    std::ostringstream text;
    text << "frames soaked " << f.frames << ", invariant checks " << f.checks << ", games " << f.games
         << " (2/3/4 players: " << f.gamesByPlayers[2] << "/" << f.gamesByPlayers[3] << "/" << f.gamesByPlayers[4]
         << "), helper moves " << f.helperMoves << ", random moves accepted " << f.randomMoves << ", exchanges "
         << f.exchanges << ", computer turns " << f.computerTurns << " (moves " << f.computerMoves << ", exchanges "
         << f.computerExchanges << ", paused " << f.computerPauses << ", longest " << f.longestComputerTurn
         << " frames), jokers laid " << f.jokersLaid << ", games that emptied the bag " << f.gamesWithEmptyBag
         << ", moves from thinned racks " << f.movesFromThinRacks << ", pauses " << f.pauses << ", message screens "
         << f.messageScreens << ", language reloads " << f.reloads << " (ita " << f.reloadsByLanguage[0] << ", eng "
         << f.reloadsByLanguage[1] << "), worst frame " << f.worstFrameSeconds * 1000.0
         << " ms of processor time (seed " << f.worstFrameSeed << ", frame " << f.worstFrame << ": " << f.worstFrameWhat
         << "); apart from a computer seat thinking " << f.worstOtherFrameSeconds * 1000.0 << " ms (seed "
         << f.worstOtherFrameSeed << ", frame " << f.worstOtherFrame << ": " << f.worstOtherFrameWhat << ")";
    return text.str();
}

// Adds one worker's figures to the total.
void addUp(SoakFigures& total, const SoakFigures& part) {
    total.frames += part.frames;
    total.checks += part.checks;
    total.games += part.games;
    total.helperMoves += part.helperMoves;
    total.randomMoves += part.randomMoves;
    total.computerTurns += part.computerTurns;
    total.computerMoves += part.computerMoves;
    total.computerExchanges += part.computerExchanges;
    total.computerPauses += part.computerPauses;
    total.longestComputerTurn = std::max(total.longestComputerTurn, part.longestComputerTurn);
    total.exchanges += part.exchanges;
    total.reloads += part.reloads;
    for (int k = 0; k < 2; ++k) total.reloadsByLanguage[k] += part.reloadsByLanguage[k];
    for (int k = 0; k < 5; ++k) total.gamesByPlayers[k] += part.gamesByPlayers[k];
    total.messageScreens += part.messageScreens;
    total.pauses += part.pauses;
    total.jokersLaid += part.jokersLaid;
    total.gamesWithEmptyBag += part.gamesWithEmptyBag;
    total.movesFromThinRacks += part.movesFromThinRacks;
    if (part.worstFrameSeconds > total.worstFrameSeconds) {
        total.worstFrameSeconds = part.worstFrameSeconds;
        total.worstFrame = part.worstFrame;
        total.worstFrameSeed = part.worstFrameSeed;
        std::memcpy(total.worstFrameWhat, part.worstFrameWhat, sizeof total.worstFrameWhat);
    }
    if (part.worstOtherFrameSeconds > total.worstOtherFrameSeconds) {
        total.worstOtherFrameSeconds = part.worstOtherFrameSeconds;
        total.worstOtherFrame = part.worstOtherFrame;
        total.worstOtherFrameSeed = part.worstOtherFrameSeed;
        std::memcpy(total.worstOtherFrameWhat, part.worstOtherFrameWhat, sizeof total.worstOtherFrameWhat);
    }
}

struct WorkerResult {
    std::uint64_t seed = 0;
    SoakFigures figures;
    std::string failure;
};

// The soak of one seed in a child process: the game's state is process-wide,
// so each worker plays its own copy of the program, started up once by the
// test. The figures and the failure come back through a pipe; a crash shows
// as the child's exit status.
class Worker {
public:
    Worker(std::uint64_t seed, long frames) : seed_(seed) {
        int ends[2];
        if (pipe(ends) != 0) return;
        std::fflush(stdout);
        std::cout.flush();
        pid_ = fork();
        if (pid_ == 0) {
            close(ends[0]);
            Soak soak(seed, frames);
            {
                testing_support::QuietStdout quiet;
                CountedStdout counted;
                soak.run();
            }
            writeAll(ends[1], &soak.figures(), sizeof(SoakFigures));
            const std::uint64_t length = soak.failure().size();
            writeAll(ends[1], &length, sizeof length);
            writeAll(ends[1], soak.failure().data(), soak.failure().size());
            close(ends[1]);
            _exit(0);
        }
        close(ends[1]);
        if (pid_ < 0) {
            close(ends[0]);
            return;
        }
        fd_ = ends[0];
    }

    WorkerResult finish() {
        WorkerResult result;
        result.seed = seed_;
        if (pid_ < 0) {
            result.failure = "the worker could not be started";
            return result;
        }
        std::uint64_t length = 0;
        const bool read = readAll(fd_, &result.figures, sizeof(SoakFigures)) && readAll(fd_, &length, sizeof length);
        if (read && length < (1u << 20)) {
            result.failure.resize(length);
            readAll(fd_, result.failure.data(), length);
        }
        close(fd_);
        int status = 0;
        waitpid(pid_, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || !read) {
            std::ostringstream text;
            text << "the worker ended abnormally (";
            if (WIFSIGNALED(status))
                text << "signal " << WTERMSIG(status);
            else
                text << "status " << WEXITSTATUS(status);
            text << ") after " << result.figures.frames << " frames" << (result.failure.empty() ? "" : ": ")
                 << result.failure;
            result.failure = text.str();
        }
        return result;
    }

private:
    static void writeAll(int fd, const void* data, std::size_t size) {
        const char* bytes = static_cast<const char*>(data);
        while (size > 0) {
            const ssize_t done = write(fd, bytes, size);
            if (done <= 0) return;
            bytes += done;
            size -= static_cast<std::size_t>(done);
        }
    }
    static bool readAll(int fd, void* data, std::size_t size) {
        char* bytes = static_cast<char*>(data);
        while (size > 0) {
            const ssize_t done = read(fd, bytes, size);
            if (done <= 0) return false;
            bytes += done;
            size -= static_cast<std::size_t>(done);
        }
        return true;
    }

    std::uint64_t seed_;
    pid_t pid_ = -1;
    int fd_ = -1;
};

class SoakRandomPlayTest : public ::testing::Test {
protected:
    void SetUp() override {
        soak_testing::writeSoakGameFolder(soak_testing::SmallQuota);
        testing_support::QuietStdout quiet;
        shell_testing::startHeadlessKit(-1);
        shell_testing::playComputerSeats();
    }
    void TearDown() override { resetProgramState(); }

    // One seed in this process: the way to replay a worker's seed.
    SoakFigures soakHere(std::uint64_t seed, long frames) {
        Soak soak(seed, frames);
        {
            testing_support::QuietStdout quiet;
            CountedStdout counted;
            soak.run();
        }
        EXPECT_EQ(soak.failure(), "") << "seed " << seed;
        return soak.figures();
    }

    testing_support::ScratchDir dir;
};

// Workers run side by side with the seeds seed, seed + 1, ...; the frames
// are shared out among them.
TEST_F(SoakRandomPlayTest, LongRandomPlayKeepsEveryTileAndEveryRange) {
    // A fixed seed by default, so that the coverage checks below hold on every run;
    // LEXITURA_SOAK_SEED=random explores a new one.
    const char* seedText = std::getenv("LEXITURA_SOAK_SEED");
    const bool randomSeed = seedText != nullptr && std::string(seedText) == "random";
    const std::uint64_t seed = randomSeed
                                   ? std::random_device{}()
                                   : static_cast<std::uint64_t>(envNumber("LEXITURA_SOAK_SEED", DefaultSoakSeed));
    const long frames = static_cast<long>(envNumber("LEXITURA_SOAK_FRAMES", DefaultSoakFrames));
    const int workers =
        static_cast<int>(std::clamp<long long>(envNumber("LEXITURA_SOAK_WORKERS", DefaultWorkers), 1, 64));
    const long framesEach = (frames + workers - 1) / workers;
    std::cout
        << "soak seed " << seed << ", " << workers << " workers of " << framesEach << " frames (seeds " << seed << ".."
        << seed + static_cast<std::uint64_t>(workers - 1)
        << "); one worker replays with LEXITURA_SOAK_SEED=<its seed> LEXITURA_SOAK_WORKERS=1 LEXITURA_SOAK_FRAMES="
        << framesEach << std::endl;
    RecordProperty("seed", std::to_string(seed));

    SoakFigures total;
    if (workers == 1) {
        total = soakHere(seed, framesEach);
    } else {
        std::vector<Worker> running;
        running.reserve(static_cast<std::size_t>(workers));
        for (int w = 0; w < workers; ++w) running.emplace_back(seed + static_cast<std::uint64_t>(w), framesEach);
        for (Worker& worker : running) {
            const WorkerResult result = worker.finish();
            addUp(total, result.figures);
            EXPECT_EQ(result.failure, "")
                << "worker seed " << result.seed << " (replay: LEXITURA_SOAK_SEED=" << result.seed
                << " LEXITURA_SOAK_WORKERS=1 LEXITURA_SOAK_FRAMES=" << framesEach << ")";
        }
    }
    std::cout << describe(total) << std::endl;
    RecordProperty("frames", std::to_string(total.frames));
    RecordProperty("checks", std::to_string(total.checks));
    RecordProperty("helper_moves", std::to_string(total.helperMoves));
    RecordProperty("worst_frame_ms", std::to_string(total.worstFrameSeconds * 1000.0));
    // The run reached what it is meant to cover.
    if (frames >= DefaultSoakFrames) {
        EXPECT_GT(total.games, 10);
        EXPECT_GT(total.helperMoves, 100);
        EXPECT_GT(total.exchanges, 0);
        EXPECT_GT(total.computerTurns, 50);
        EXPECT_GT(total.computerPauses, 0);
        EXPECT_GT(total.reloadsByLanguage[0], 0);
        EXPECT_GT(total.reloadsByLanguage[1], 0);
    }
}

// Seeds that once found a fault, replayed for as many frames as it took.
// A change to the driver changes the play a seed gives, so each fault also
// has a direct case below.
struct FoundSeed {
    std::uint64_t seed;
    long frames;
    const char* fault;
};

constexpr FoundSeed FoundSeeds[] = {
    {5005, 5200, "a new game with fewer players kept a seat of the last game current"},
};

TEST_F(SoakRandomPlayTest, SeedsThatFoundFaultsPlayCleanly) {
    // A replay plays the same driver and frame loop as the long soak, which
    // the sanitizer build runs too, and each fault has its direct case there;
    // the replays themselves (some 80 s of a core under the sanitizers) run
    // in the normal build.
    if (testing_support::UnderAddressSanitizer)
        GTEST_SKIP() << "replayed in the normal build; under AddressSanitizer the long soak and the direct cases run";
    for (const FoundSeed& found : FoundSeeds) {
        SCOPED_TRACE(found.fault);
        const SoakFigures f = soakHere(found.seed, found.frames);
        EXPECT_EQ(f.frames, found.frames);
        resetProgramState();
        testing_support::QuietStdout quiet;
        shell_testing::startHeadlessKit(-1);
    }
}

TEST_F(SoakRandomPlayTest, NewGameWithFewerPlayersMakesTheOpeningSeatCurrent) {
    // Four players, the fourth to move; then a two-player game.
    testing_support::QuietStdout quiet;
    currentGame.playerCount = 4;
    screens.screenState = ScreenStarting;
    shell_testing::frameWith(0);
    currentGame.turnCount = 3;
    shell_testing::frameWith(0);
    ASSERT_EQ(currentGame.currentSeat, 3);
    currentGame.playerCount = 2;
    screens.screenState = ScreenStarting;
    shell_testing::frameWith(0);
    ASSERT_EQ(screens.screenState, ScreenGame);
    EXPECT_EQ(currentGame.currentSeat, 1);  // turn 3 of two players
}

}  // namespace
