// The message lines' reader and writer. The reader splits a line at single
// spaces and checks every word against its form and range; anything else,
// an extra space, a leading zero, a byte that is not printable, is no
// message: a peer that speaks this protocol never sends one.
#include "net/message.h"

#include <charconv>
#include <cstdio>
#include <optional>
#include <type_traits>
#include <vector>

namespace {

// The longest line of fixed form, "moved", has 9 words. An eleventh word makes splitWords() give
// up at once.
constexpr std::size_t MaxWords = 10;
constexpr std::size_t MaxDetail = 64;

// readDirection() returns the index of the word and directionWord() looks it up again, so the
// order is part of the protocol.
const char* const DirectionWords[4] = {"up", "down", "left", "right"};

// The index is cast to RefusalReason by the reader and back by refusalReasonWord(), so the order
// must follow that enum's. A word moved in one place only would change its meaning.
const char* const RefusalWords[] = {
    "not-your-tiles",   "not-your-turn", "stale-turn",    "bad-direction",   "off-board", "occupied-square",
    "empty-rack-place", "no-tiles",      "misses-centre", "touches-nothing", "no-word",   "not-a-word",
};
constexpr std::size_t RefusalCount = sizeof RefusalWords / sizeof RefusalWords[0];

// Tied to ByeReason by position in the same way: a new reason needs its word at the same index.
const char* const ByeWords[] = {
    "no-message",  "too-long",      "newer-version", "wrong-code",    "wrong-language",
    "wrong-words", "wrong-letters", "game-full",     "unknown-token", "no-key",
};
constexpr std::size_t ByeCount = sizeof ByeWords / sizeof ByeWords[0];

// The space is left out because it only separates words. Bytes from 0x80 up fail whether char is
// signed or not: they are either negative or above '~'.
bool printableWordByte(char c) { return c > ' ' && c <= '~'; }
// Lower case only, which is also how crcText() writes, so a value has a single spelling.
bool hexDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); }
bool upper(char c) { return c >= 'A' && c <= 'Z'; }
bool rackByte(char c) { return upper(c) || c == '0' || c == '1' || c == '.'; }

// Splits at single spaces; nullopt for an empty word anywhere or too many.
std::optional<std::vector<std::string_view>> splitWords(std::string_view line, std::size_t maxWords) {
    // The words are views into the line, so the line's bytes must outlive them.
    std::vector<std::string_view> words;
    std::size_t start = 0;
    while (true) {
        const std::size_t space = line.find(' ', start);
        const std::string_view word = line.substr(start, space == std::string_view::npos ? line.npos : space - start);
        // An empty word stands for a leading space, a trailing one, two in a row or an empty line.
        // "ping " is refused here: after its space nothing is left.
        if (word.empty() || words.size() == maxWords) return std::nullopt;
        for (char c : word)
            if (!printableWordByte(c)) return std::nullopt;
        words.push_back(word);
        if (space == std::string_view::npos) return words;
        start = space + 1;
    }
}

// The words from `first` on, as they stood on the line.
std::string joinedFrom(const std::vector<std::string_view>& words, std::size_t first) {
    std::string text;
    // splitWords() admits single spaces only, so joining with one space gives back the exact text.
    for (std::size_t i = first; i < words.size(); ++i) (text += i > first ? " " : "") += words[i];
    return text;
}

// A decimal number in [low, high]: digits, a minus sign only before a
// number other than 0, no leading zero.
template <typename Number>
std::optional<Number> readNumber(std::string_view word, long long low, long long high) {
    // The word must not be empty, or front() would be undefined. splitWords() yields no empty
    // words, and readSquare() checks both sides of its comma before calling.
    std::string_view digits = word.front() == '-' ? word.substr(1) : word;
    // Eleven digits are enough for any 32-bit value and still fit a long long, so the conversion
    // below cannot overflow.
    if (digits.empty() || digits.size() > 11) return std::nullopt;
    if (digits.size() > 1 && digits.front() == '0') return std::nullopt;
    if (word.front() == '-' && digits == "0") return std::nullopt;
    long long value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // from_chars stops at the first character that is no digit, so "12x" converts to 12 but ends
    // early and is refused. It takes no plus sign, so "+5" fails as well.
    if (error != std::errc() || end != word.data() + word.size()) return std::nullopt;
    if (value < low || value > high) return std::nullopt;
    // The cast is not checked: a caller must pass bounds that fit Number.
    return static_cast<Number>(value);
}

// Any 16-bit value passes, a negative one too. Whether it is the current turn is not judged here.
std::optional<std::int16_t> readTurn(std::string_view word) { return readNumber<std::int16_t>(word, -32768, 32767); }

std::optional<std::int16_t> readSeat(std::string_view word) { return readNumber<std::int16_t>(word, 0, SeatCount - 1); }

std::optional<std::int16_t> readBagCount(std::string_view word) {
    return readNumber<std::int16_t>(word, 0, BagCapacity);
}

// The code must match the alphabet as it stands: the hyphen and the lower case that readGameCode()
// accepts from typing are not put right here. `code` is written only on success.
bool readCode(std::string_view word, std::string& code) {
    if (word.size() != GameCodeLength) return false;
    for (char c : word)
        if (GameCodeAlphabet.find(c) == std::string_view::npos) return false;
    code = std::string(word);
    return true;
}

bool readHex(std::string_view word, std::size_t length, std::string& out) {
    if (word.size() != length) return false;
    for (char c : word)
        if (!hexDigit(c)) return false;
    out = std::string(word);
    return true;
}

std::optional<std::uint32_t> readCrc(std::string_view word) {
    std::string hex;
    if (!readHex(word, 8, hex)) return std::nullopt;
    std::uint32_t value = 0;
    // Eight hex digits fill 32 bits exactly and were checked above, so this can neither overflow
    // nor stop early, and its result needs no test.
    std::from_chars(hex.data(), hex.data() + hex.size(), value, 16);
    return value;
}

// ROW,COL, each 0..16.
bool readSquare(std::string_view word, std::int16_t& row, std::int16_t& col) {
    const std::size_t comma = word.find(',');
    // Makes sure that neither half is empty, as readNumber() requires. A second comma stays in the
    // right half and is refused there: "7,8,9" leaves "8,9", which is no number.
    if (comma == std::string_view::npos || comma == 0 || comma + 1 == word.size()) return false;
    const auto r = readNumber<std::int16_t>(word.substr(0, comma), 0, BoardSize - 1);
    const auto c = readNumber<std::int16_t>(word.substr(comma + 1), 0, BoardSize - 1);
    // Row and column are written together or not at all.
    if (!r || !c) return false;
    row = *r;
    col = *c;
    return true;
}

std::optional<std::int16_t> readDirection(std::string_view word) {
    for (std::int16_t d = 0; d < 4; ++d)
        if (word == DirectionWords[d]) return d;
    return std::nullopt;
}

bool readRack(std::string_view word, std::array<std::uint8_t, RackSize>& rack) {
    if (word.size() != RackSize) return false;
    for (std::size_t i = 0; i < RackSize; ++i) {
        if (!rackByte(word[i])) return false;
        // A dot becomes 0 and the other bytes stay characters: 'A' is stored as 65 and '0' as 48,
        // so the character '0' is not taken for an empty position. On a bad byte the rack is left
        // partly filled; both callers then drop the message.
        rack[i] = word[i] == '.' ? 0 : static_cast<std::uint8_t>(word[i]);
    }
    return true;
}

// The reverse of readRack(): the text has RackSize characters whatever the rack holds, so each
// tile keeps its position and an empty one shows as a dot.
std::string rackText(const std::array<std::uint8_t, RackSize>& rack) {
    std::string text(RackSize, '.');
    for (std::size_t i = 0; i < RackSize; ++i)
        if (rack[i] != 0) text[i] = static_cast<char>(rack[i]);
    return text;
}

// The tiles as they show: upper-case letters, a joker's in lower case.
bool readLaid(std::string_view word, std::string& laid) {
    // At least one tile, and no more than a rack can hold.
    if (word.empty() || word.size() > RackSize) return false;
    for (char c : word)
        if (!upper(c) && !(c >= 'a' && c <= 'z')) return false;
    laid = std::string(word);
    return true;
}

// Count is deduced from the array, so the whole list is searched. The cast holds only while the
// enum runs from 0 in the list's order.
template <typename Enum, std::size_t Count>
std::optional<Enum> readWordOf(std::string_view word, const char* const (&words)[Count]) {
    for (std::size_t i = 0; i < Count; ++i)
        if (word == words[i]) return static_cast<Enum>(i);
    return std::nullopt;
}

std::optional<Message> readHello(const std::vector<std::string_view>& w, MessageProblem& problem) {
    // The version is read first: a newer hello's other words may be other.
    if (w.size() < 2) return std::nullopt;
    const auto version = readNumber<int>(w[1], 1, 9999);
    if (!version) return std::nullopt;
    // The only failure with a problem of its own; the others leave the NoMessage that
    // readMessage() set. A lower version is let through and stays in hello.version for the caller
    // to judge.
    if (*version > ProtocolVersion) {
        problem = MessageProblem::NewerVersion;
        return std::nullopt;
    }
    // Counted only after the version, so that a newer hello with, say, 8 words is still reported
    // as newer and not as no message.
    if (w.size() != 7) return std::nullopt;
    HelloMessage hello;
    hello.version = *version;
    const auto language = readNumber<std::int16_t>(w[3], 0, 1);
    const auto words = readCrc(w[4]), letters = readCrc(w[5]);
    if (!readCode(w[2], hello.code) || !language || !words || !letters) return std::nullopt;
    hello.language = *language;
    hello.wordsCrc = *words;
    hello.lettersCrc = *letters;
    // A hyphen stands for no key, since a word on the line cannot be empty. It leaves publicKey
    // empty, which the writer turns back into a hyphen.
    if (w[6] != "-" && !readHex(w[6], PublicKeyLength, hello.publicKey)) return std::nullopt;
    return hello;
}

std::optional<Message> readPlay(const std::vector<std::string_view>& w) {
    if (w.size() != 7) return std::nullopt;
    PlayMessage play;
    const auto turn = readTurn(w[1]);
    const auto direction = readDirection(w[3]);
    const auto last = readNumber<std::int16_t>(w[5], 0, RackSize - 1);
    // The square and the rack are read straight into `play`, which is dropped when any part fails.
    // Only the form is checked here; nothing is compared with a board or a player's tiles.
    if (!turn || !readSquare(w[2], play.row, play.col) || !direction || !readRack(w[4], play.rack) || !last)
        return std::nullopt;
    // Both joker letters share one word and both must be there: "A" alone is refused.
    if (w[6].size() != 2 || !upper(w[6][0]) || !upper(w[6][1])) return std::nullopt;
    play.turn = *turn;
    play.direction = *direction;
    play.lastTile = *last;
    play.jokerLetters = {static_cast<std::uint8_t>(w[6][0]), static_cast<std::uint8_t>(w[6][1])};
    return play;
}

std::optional<Message> readMoved(const std::vector<std::string_view>& w) {
    if (w.size() != 9) return std::nullopt;
    MovedMessage moved;
    const auto turn = readTurn(w[1]);
    const auto seat = readSeat(w[2]);
    const auto direction = readDirection(w[4]);
    // The points of a move start at 0, while the score may be any 32-bit number, a negative one
    // too.
    const auto points = readNumber<std::int32_t>(w[6], 0, 2147483647);
    const auto score = readNumber<std::int32_t>(w[7], -2147483648LL, 2147483647);
    const auto bag = readBagCount(w[8]);
    if (!turn || !seat || !readSquare(w[3], moved.row, moved.col) || !direction || !readLaid(w[5], moved.laid) ||
        !points || !score || !bag)
        return std::nullopt;
    moved.turn = *turn;
    moved.seat = *seat;
    moved.direction = *direction;
    moved.points = *points;
    moved.score = *score;
    moved.bagCount = *bag;
    return moved;
}

// The words after the first, by the message they start.
std::optional<Message> readWords(const std::vector<std::string_view>& w, MessageProblem& problem) {
    // There is a first word, as splitWords() returns at least one or nothing at all. Most heads
    // are tested together with their word count, so a wrong count falls through to the last
    // return; hello, play and moved check their own count.
    const std::string_view head = w[0];
    const std::size_t n = w.size();
    if (head == "hello") return readHello(w, problem);
    if (head == "join" && n == 2) {
        if (w[1] == "seat") return JoinMessage{JoinRole::Seat};
        if (w[1] == "watch") return JoinMessage{JoinRole::Watch};
        return std::nullopt;
    }
    if (head == "back" && n == 2) {
        BackMessage back;
        if (!readHex(w[1], SeatTokenLength, back.token)) return std::nullopt;
        return back;
    }
    if (head == "play") return readPlay(w);
    if (head == "exchange" && n == 2) {
        const auto turn = readTurn(w[1]);
        if (!turn) return std::nullopt;
        return ExchangeMessage{*turn};
    }
    if (head == "welcome" && n == 3) {
        WelcomeMessage welcome;
        const auto seat = readSeat(w[1]);
        if (!seat || !readHex(w[2], SeatTokenLength, welcome.token)) return std::nullopt;
        welcome.seat = *seat;
        return welcome;
    }
    if (head == "watching" && n == 1) return WatchingMessage{};
    if (head == "refused" && (n == 2 || n == 3)) {
        const auto reason = readWordOf<RefusalReason>(w[1], RefusalWords);
        if (!reason) return std::nullopt;
        const bool hasWord = *reason == RefusalReason::NoWord || *reason == RefusalReason::NotAWord;
        // These two reasons must carry a word and the others must not: "refused no-word" and
        // "refused no-tiles CAT" are both no message.
        if (hasWord != (n == 3)) return std::nullopt;
        RefusedMessage refused{*reason, ""};
        if (hasWord) {
            // A word on the board cannot be longer than a row or column of it.
            if (w[2].size() > BoardSize) return std::nullopt;
            for (char c : w[2])
                if (!upper(c)) return std::nullopt;
            refused.word = std::string(w[2]);
        }
        return refused;
    }
    if (head == "game" && n == 5) {
        // A game of fewer than two players is no message.
        const auto players = readNumber<std::int16_t>(w[1], 2, SeatCount);
        const auto language = readNumber<std::int16_t>(w[2], 0, 1);
        const auto turn = readTurn(w[3]);
        const auto bag = readBagCount(w[4]);
        if (!players || !language || !turn || !bag) return std::nullopt;
        return GameMessage{*players, *language, *turn, *bag};
    }
    if (head == "moved") return readMoved(w);
    if (head == "exchanged" && n == 4) {
        const auto turn = readTurn(w[1]);
        const auto seat = readSeat(w[2]);
        const auto bag = readBagCount(w[3]);
        if (!turn || !seat || !bag) return std::nullopt;
        return ExchangedMessage{*turn, *seat, *bag};
    }
    if (head == "rack" && n == 3) {
        RackMessage rack;
        const auto seat = readSeat(w[1]);
        if (!seat || !readRack(w[2], rack.rack)) return std::nullopt;
        rack.seat = *seat;
        return rack;
    }
    if (head == "bye" && (n == 2 || n == 3)) {
        const auto reason = readWordOf<ByeReason>(w[1], ByeWords);
        if (!reason) return std::nullopt;
        ByeMessage bye{*reason, ""};
        // The detail is optional whatever the reason, and it is a single word: a space in it would
        // make a fourth word, which the count above refuses.
        if (n == 3) {
            if (w[2].size() > MaxDetail) return std::nullopt;
            bye.detail = std::string(w[2]);
        }
        return bye;
    }
    if (head == "sealed" && n == 2) {
        // Only the length and the characters are checked: letters, digits, '-' and '_'. The box is
        // handed on as it came, without being opened.
        if (w[1].size() > SealedBoxLimit) return std::nullopt;
        for (char c : w[1])
            if (!upper(c) && !(c >= 'a' && c <= 'z') && !(c >= '0' && c <= '9') && c != '-' && c != '_')
                return std::nullopt;
        return SealedMessage{std::string(w[1])};
    }
    if (head == "chat" && n >= 2) {
        const std::string text = joinedFrom(w, 1);
        // The limit applies to the text alone, with its inner spaces but without "chat " before
        // it.
        if (text.size() > ChatLimit) return std::nullopt;
        return ChatMessage{text};
    }
    if (head == "said" && n >= 3) {
        const auto seat = readSeat(w[1]);
        // The text starts after the seat: "said 1 hello there" gives seat 1 and "hello there".
        const std::string text = joinedFrom(w, 2);
        if (!seat || text.size() > ChatLimit) return std::nullopt;
        return SaidMessage{*seat, text};
    }
    if (head == "ping" && n == 1) return PingMessage{};
    if (head == "pong" && n == 1) return PongMessage{};
    if ((head == "away" || head == "here") && n == 2) {
        const auto seat = readSeat(w[1]);
        if (!seat) return std::nullopt;
        if (head == "away") return AwayMessage{*seat};
        return HereMessage{*seat};
    }
    if (head == "again" && n == 1) return AgainMessage{};
    if (head == "commit" && n == 3) {
        CommitMessage commit;
        const auto turn = readTurn(w[1]);
        // The digest is checked for its length and hex digits only; it is not compared with
        // anything here.
        if (!turn || !readHex(w[2], DigestLength, commit.digest)) return std::nullopt;
        commit.turn = *turn;
        return commit;
    }
    // Reached by an unknown first word and by a known one with the wrong number of words.
    return std::nullopt;
}

// The record's body: printable ASCII in lines.
bool recordBody(std::string_view body) {
    // Looser than a message line: spaces may stand in a row or at an end, and an empty body
    // passes. A tab or a carriage return is still refused.
    for (char c : body)
        if (c != '\n' && (c < ' ' || c > '~')) return false;
    return true;
}

// Writes no plus sign and no leading zero, which is the form readNumber() insists on.
std::string number(long long value) { return std::to_string(value); }

std::string crcText(std::uint32_t crc) {
    // Eight digits and the closing zero. The padding matters because readCrc() takes exactly
    // eight: 255 becomes "000000ff".
    char text[9];
    std::snprintf(text, sizeof text, "%08x", static_cast<unsigned>(crc));
    return text;
}

std::string squareText(std::int16_t row, std::int16_t col) { return number(row) + "," + number(col); }

const char* directionWord(std::int16_t direction) {
    // A direction out of range gives "?" instead of reading beyond the array; readDirection()
    // refuses that word.
    return direction >= DirUp && direction <= DirRight ? DirectionWords[direction] : "?";
}

// Holds one overload for each kind of message, picked by std::visit in writeMessage(); a kind
// without one does not compile. The order of the words must match the reader's above. Fields are
// written as given, unchecked, so a value out of range makes a line that readMessage() refuses.
struct Writer {
    std::string operator()(const HelloMessage& m) const {
        return "hello " + number(m.version) + " " + m.code + " " + number(m.language) + " " + crcText(m.wordsCrc) +
               " " + crcText(m.lettersCrc) + " " + (m.publicKey.empty() ? "-" : m.publicKey);
    }
    std::string operator()(const JoinMessage& m) const { return m.role == JoinRole::Seat ? "join seat" : "join watch"; }
    std::string operator()(const BackMessage& m) const { return "back " + m.token; }
    std::string operator()(const PlayMessage& m) const {
        // For instance "play 5 8,7 right CAT..... 2 AA": turn 5, row 8, column 7, the rack, last
        // tile 2 and the two joker letters. The letters are stored as byte values, so they are
        // cast back to characters.
        return "play " + number(m.turn) + " " + squareText(m.row, m.col) + " " + directionWord(m.direction) + " " +
               rackText(m.rack) + " " + number(m.lastTile) + " " + static_cast<char>(m.jokerLetters[0]) +
               static_cast<char>(m.jokerLetters[1]);
    }
    std::string operator()(const ExchangeMessage& m) const { return "exchange " + number(m.turn); }
    std::string operator()(const WelcomeMessage& m) const { return "welcome " + number(m.seat) + " " + m.token; }
    std::string operator()(const WatchingMessage&) const { return "watching"; }
    std::string operator()(const RefusedMessage& m) const {
        std::string text = std::string("refused ") + refusalReasonWord(m.reason);
        // Follows the reader's rule: the word is there for exactly these two reasons. It must not
        // be empty, or the line would end in a space.
        if (m.reason == RefusalReason::NoWord || m.reason == RefusalReason::NotAWord) text += " " + m.word;
        return text;
    }
    std::string operator()(const GameMessage& m) const {
        return "game " + number(m.playerCount) + " " + number(m.language) + " " + number(m.turn) + " " +
               number(m.bagCount);
    }
    std::string operator()(const MovedMessage& m) const {
        // For instance "moved 5 1 8,7 right CaT 12 40 9": turn 5, seat 1, the square, the
        // direction, the tiles with a joker as A, 12 points, a score of 40 and 9 tiles in the bag.
        return "moved " + number(m.turn) + " " + number(m.seat) + " " + squareText(m.row, m.col) + " " +
               directionWord(m.direction) + " " + m.laid + " " + number(m.points) + " " + number(m.score) + " " +
               number(m.bagCount);
    }
    std::string operator()(const ExchangedMessage& m) const {
        return "exchanged " + number(m.turn) + " " + number(m.seat) + " " + number(m.bagCount);
    }
    std::string operator()(const RackMessage& m) const { return "rack " + number(m.seat) + " " + rackText(m.rack); }
    std::string operator()(const ByeMessage& m) const {
        std::string text = std::string("bye ") + byeReasonWord(m.reason);
        // The space goes with the detail: written alone, it would end the line and make it
        // unreadable.
        if (!m.detail.empty()) text += " " + m.detail;
        return text;
    }
    std::string operator()(const PingMessage&) const { return "ping"; }
    std::string operator()(const PongMessage&) const { return "pong"; }
    // A line break, not a space, ends the head, so the text may have lines and spaces of its own.
    // The same goes for "kept" below.
    std::string operator()(const RecordMessage& m) const { return "record\n" + m.text; }
    std::string operator()(const SealedMessage& m) const { return "sealed " + m.box; }
    std::string operator()(const KeptMessage& m) const { return "kept\n" + m.text; }
    std::string operator()(const AwayMessage& m) const { return "away " + number(m.seat); }
    std::string operator()(const HereMessage& m) const { return "here " + number(m.seat); }
    std::string operator()(const AgainMessage&) const { return "again"; }
    // The text should be as chatText() returns it and not empty: a space at the end or two in a
    // row would make the line no message.
    std::string operator()(const ChatMessage& m) const { return "chat " + m.text; }
    std::string operator()(const SaidMessage& m) const { return "said " + number(m.seat) + " " + m.text; }
    std::string operator()(const CommitMessage& m) const { return "commit " + number(m.turn) + " " + m.digest; }
};

}  // namespace

// The message is set only where the problem is None, so a caller looks at the problem first.
ReadMessage readMessage(std::string_view bytes) {
    ReadMessage read;
    // Tested before anything else, so an overlong input is neither scanned nor copied.
    if (bytes.size() > MessageLimit) {
        read.problem = MessageProblem::TooLong;
        return read;
    }
    // Presumed until a message has been read, so the early returns below need not set it.
    read.problem = MessageProblem::NoMessage;
    // Recognised on the raw bytes, before any splitting: their bodies hold line breaks, which
    // splitWords() refuses.
    if (bytes.substr(0, 7) == "record\n" || bytes.substr(0, 5) == "kept\n") {
        const bool record = bytes.front() == 'r';
        // 7 and 5 are the lengths of the two heads with their line break. With nothing after the
        // head the body is empty, which is allowed.
        const std::string_view body = bytes.substr(record ? 7 : 5);
        if (!recordBody(body)) return read;
        if (record)
            read.message = RecordMessage{std::string(body)};
        else
            read.message = KeptMessage{std::string(body)};
        read.problem = MessageProblem::None;
        return read;
    }
    // A chat's text is words too, as many as its length allows.
    const bool chat = bytes.substr(0, 5) == "chat " || bytes.substr(0, 5) == "said ";
    // Two more than the text's limit, for the head and the seat of "said". The text cannot have
    // more words than characters, so this count never refuses one that keeps to ChatLimit.
    const auto words = splitWords(bytes, chat ? ChatLimit + 2 : MaxWords);
    if (!words) return read;
    MessageProblem problem = MessageProblem::NoMessage;
    auto message = readWords(*words, problem);
    if (!message) {
        read.problem = problem;
        return read;
    }
    read.message = std::move(*message);
    read.problem = MessageProblem::None;
    return read;
}

std::string writeMessage(const Message& message) { return std::visit(Writer{}, message); }

// Turns typed text into what splitWords() can take: spaces at the ends go and a run of them
// becomes one, so "  hi   there " gives "hi there". An empty result means there is nothing to
// send, be it for a byte that is not printable ASCII, for length or for want of text.
std::string chatText(std::string_view typed) {
    std::string text;
    bool space = false;
    for (const char c : typed) {
        if (c == ' ') {
            // A space is only noted here and written before the next visible character, so those
            // at the end are never written. While the text is empty it is not even noted, which
            // drops the leading ones.
            space = !text.empty();
            continue;
        }
        if (!printableWordByte(c)) return "";
        if (space) text += ' ';
        space = false;
        text += c;
    }
    // Measured after the spaces have shrunk, so spare ones do not count against the limit.
    return text.size() <= ChatLimit ? text : "";
}

const char* refusalReasonWord(RefusalReason reason) {
    // A negative value turns into a very large index, so the single comparison below covers both
    // ends.
    const auto index = static_cast<std::size_t>(reason);
    return index < RefusalCount ? RefusalWords[index] : "?";
}

const char* byeReasonWord(ByeReason reason) {
    const auto index = static_cast<std::size_t>(reason);
    return index < ByeCount ? ByeWords[index] : "?";
}

// Translates case by case, so the order of MoveRefusal may change without changing the words sent.
RefusalReason refusalReasonOf(MoveRefusal refusal) {
    switch (refusal) {
        case MoveRefusal::BadDirection:
            return RefusalReason::BadDirection;
        case MoveRefusal::OffBoard:
            return RefusalReason::OffBoard;
        case MoveRefusal::OccupiedSquare:
            return RefusalReason::OccupiedSquare;
        case MoveRefusal::EmptyRackPosition:
            return RefusalReason::EmptyRackPosition;
        case MoveRefusal::NoTiles:
            return RefusalReason::NoTiles;
        case MoveRefusal::MissesCentre:
            return RefusalReason::MissesCentre;
        case MoveRefusal::TouchesNothing:
            return RefusalReason::TouchesNothing;
        case MoveRefusal::NoWord:
            return RefusalReason::NoWord;
        case MoveRefusal::NotAWord:
        // None is no refusal, yet it would come out as NotAWord too: call this only once a move
        // has been refused.
        case MoveRefusal::None:
            break;
    }
    return RefusalReason::NotAWord;
}

std::string showGameCode(std::string_view code) {
    // A code of another length is shown as it is, which also keeps substr(4) from running past a
    // short one.
    if (code.size() != GameCodeLength) return std::string(code);
    return std::string(code.substr(0, 4)) + "-" + std::string(code.substr(4));
}

// Reads a code as showGameCode() displays it or without the hyphen, in either case of letters. An
// empty string means it is no code.
std::string readGameCode(std::string_view typed) {
    std::string code;
    for (std::size_t i = 0; i < typed.size(); ++i) {
        char c = typed[i];
        // A hyphen is skipped only right after the fourth character; anywhere else it has to pass
        // the alphabet test like any other character.
        if (c == '-' && i == 4 && code.size() == 4) continue;
        // Raised to a capital before the test, since the alphabet is searched for the exact
        // character.
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        if (GameCodeAlphabet.find(c) == std::string_view::npos) return "";
        code += c;
    }
    // The length is checked once at the end, so a code too short and one too long both give an
    // empty string.
    return code.size() == GameCodeLength ? code : "";
}
