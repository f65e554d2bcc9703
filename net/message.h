// The lines the players' machines and the table send each other. A message
// is one line of printable ASCII, its words apart by one space, with no line
// feed; only the record and the kept game sent at the end carry a body after
// their first line.
// Moves travel, never frames: a seat sends the turn it commits, the table
// answers with what the turn came to. Reading is strict and bounded: a
// message that is not exactly one of these forms is refused whole, and none
// is longer than MessageLimit.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "core/game.h"
#include "game/move.h"

// The version a hello names. A newer one is refused at the hello, as its
// other lines may mean what this build cannot read.
constexpr int ProtocolVersion = 1;
// The longest message, the record's body included.
constexpr std::size_t MessageLimit = 64 * 1024;

// A game's code: 8 characters from an alphabet without 0, O, 1 and I, so
// that it reads aloud and types without doubt. Shown as ABCD-2345.
constexpr int GameCodeLength = 8;
inline constexpr std::string_view GameCodeAlphabet = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";
// A seat token: 16 random bytes, 32 lower-case hex digits.
constexpr int SeatTokenLength = 32;
// A seat's X25519 public key: 32 bytes, 64 lower-case hex digits.
constexpr int PublicKeyLength = 64;

// ---- What a seat or a watcher sends -----------------------------------------

// The first line of a joiner: what it speaks and what it plays with, so
// that a table refuses a joiner whose words or letters would judge moves
// otherwise than its own.
struct HelloMessage {
    int version = ProtocolVersion;
    std::string code;            // GameCodeLength characters of GameCodeAlphabet
    std::int16_t language = 0;   // LanguageIndex
    std::uint32_t wordsCrc = 0;  // CRC-32 of the installed word list
    std::uint32_t lettersCrc = 0;
    std::string publicKey;  // PublicKeyLength hex digits, or "" for a joiner that seals nothing ("-")
    bool operator==(const HelloMessage&) const = default;
};

enum class JoinRole : std::uint8_t { Seat, Watch };

// Take the next free seat, or follow the game without one.
struct JoinMessage {
    JoinRole role = JoinRole::Seat;
    bool operator==(const JoinMessage&) const = default;
};

// Back to the seat this token was given for.
struct BackMessage {
    std::string token;  // SeatTokenLength hex digits
    bool operator==(const BackMessage&) const = default;
};

// A committed move: the turn it is for, the first square, the direction,
// the seat's eight rack places as it arranged them ("." an empty place),
// the last place laid and the two joker letters. The same fields as the
// seat's record on the game screen when CROSS is pressed.
struct PlayMessage {
    std::int16_t turn = 0;  // the game's turn count the move is for
    std::int16_t row = 0, col = 0;
    std::int16_t direction = DirUp;
    std::array<std::uint8_t, RackSize> rack{};  // tile codes, 0 for an empty place
    std::int16_t lastTile = 0;                  // 0..7
    std::array<std::uint8_t, 2> jokerLetters = {'A', 'A'};
    bool operator==(const PlayMessage&) const = default;
};

// The whole rack back to the bag for a new one.
struct ExchangeMessage {
    std::int16_t turn = 0;
    bool operator==(const ExchangeMessage&) const = default;
};

// ---- What the table sends ----------------------------------------------------

// The seat a joiner took and the token that brings it back there.
struct WelcomeMessage {
    std::int16_t seat = 0;
    std::string token;
    bool operator==(const WelcomeMessage&) const = default;
};

// A joiner follows the game without a seat.
struct WatchingMessage {
    bool operator==(const WatchingMessage&) const = default;
};

// Why the table did not play a turn. Told to the sender only; the turn
// stays and the game is as it was.
enum class RefusalReason : std::uint8_t {
    NotYourTiles,  // the rack places are not the seat's tiles
    NotYourTurn,
    StaleTurn,  // a turn already played, or one not reached yet
    // The game's own refusals (MoveRefusal), in its order.
    BadDirection,
    OffBoard,
    OccupiedSquare,
    EmptyRackPosition,
    NoTiles,
    MissesCentre,
    TouchesNothing,
    NoWord,
    NotAWord,
};

struct RefusedMessage {
    RefusalReason reason = RefusalReason::NotYourTurn;
    std::string word;  // NoWord and NotAWord: the word as it stands on the board; else ""
    bool operator==(const RefusedMessage&) const = default;
};

// What a game is when a joiner comes in or a game is dealt: enough for a
// seat's view, which holds no bag, to follow the board.
struct GameMessage {
    std::int16_t playerCount = 2;
    std::int16_t language = 0;
    std::int16_t turn = 0;  // the turn count now
    std::int16_t bagCount = 0;
    bool operator==(const GameMessage&) const = default;
};

// An accepted move, for everyone: the turn it was, the seat, the first
// square and direction, the tiles as they show on the board (a joker's
// letter in lower case), the points, the seat's score after it and the
// bag's count after the draw.
struct MovedMessage {
    std::int16_t turn = 0;
    std::int16_t seat = 0;
    std::int16_t row = 0, col = 0;
    std::int16_t direction = DirUp;
    std::string laid;  // 1..8 letters
    std::int32_t points = 0;
    std::int32_t score = 0;
    std::int16_t bagCount = 0;
    bool operator==(const MovedMessage&) const = default;
};

// An exchange, for everyone: who, and the bag's count after it.
struct ExchangedMessage {
    std::int16_t turn = 0;
    std::int16_t seat = 0;
    std::int16_t bagCount = 0;
    bool operator==(const ExchangedMessage&) const = default;
};

// A seat's rack as it stands, for that seat only (sealed to its key): after
// the deal, after each of its turns and when it comes back.
struct RackMessage {
    std::int16_t seat = 0;
    std::array<std::uint8_t, RackSize> rack{};  // 0 for an empty place
    bool operator==(const RackMessage&) const = default;
};

// Why the sender is cut off, in one line; its seat is kept for its token.
enum class ByeReason : std::uint8_t {
    NoMessage,      // bytes that are no message
    TooLong,        // over MessageLimit
    NewerVersion,   // a protocol this table does not speak
    WrongCode,      // a hello for another game
    WrongLanguage,  // a hello for another language
    WrongWords,     // another word list: the detail is the table's CRC
    WrongLetters,   // another letter set: the detail is the table's CRC
    GameFull,       // every seat is taken
    UnknownToken,   // no seat was given this token
    NoKey,          // a seat asked for without a key to seal its rack to
};

struct ByeMessage {
    ByeReason reason = ByeReason::NoMessage;
    std::string detail;  // one word of printable ASCII, at most 64 bytes, or ""
    bool operator==(const ByeMessage&) const = default;
};

// Still there: answered by a pong.
struct PingMessage {
    bool operator==(const PingMessage&) const = default;
};
struct PongMessage {
    bool operator==(const PongMessage&) const = default;
};

// The kept game when the game ends: the position with every rack and the
// bag, which each seat checks against the record before keeping it.
struct KeptMessage {
    std::string text;  // the kept game file's text
    bool operator==(const KeptMessage&) const = default;
};

// A private line (a rack) sealed to one joiner's key (net/seal.h): URL-safe
// base64, at most SealedBoxLimit characters.
constexpr std::size_t SealedBoxLimit = 4096;
struct SealedMessage {
    std::string box;
    bool operator==(const SealedMessage&) const = default;
};

// The game's record when it ends; nothing in it is private any more.
struct RecordMessage {
    std::string text;  // the record file's text
    bool operator==(const RecordMessage&) const = default;
};

// A seat whose machine has said nothing for the table's away time, and
// the same seat heard again: its place is kept all the while.
struct AwayMessage {
    std::int16_t seat = 0;
    bool operator==(const AwayMessage&) const = default;
};
struct HereMessage {
    std::int16_t seat = 0;
    bool operator==(const HereMessage&) const = default;
};

// Say the opening again: the table does not know the sender (it started
// again from its kept game), to one client or to everyone.
struct AgainMessage {
    bool operator==(const AgainMessage&) const = default;
};

// The table's pledge of what is hidden at turn `turn` (the deal, or the bag
// after an exchange): SHA-256 of those tiles and a salt kept until the end,
// 64 hex digits. The record at the end reveals the salts.
constexpr int DigestLength = 64;
struct CommitMessage {
    std::int16_t turn = 0;
    std::string digest;
    bool operator==(const CommitMessage&) const = default;
};

// Chat, where the table relays it: what a seat says, and what the table
// tells everyone a seat said. The text is printable ASCII, words apart by
// one space, 1 to ChatLimit bytes.
constexpr std::size_t ChatLimit = 300;
struct ChatMessage {
    std::string text;
    bool operator==(const ChatMessage&) const = default;
};
struct SaidMessage {
    std::int16_t seat = 0;
    std::string text;
    bool operator==(const SaidMessage&) const = default;
};

using Message = std::variant<HelloMessage, JoinMessage, BackMessage, PlayMessage, ExchangeMessage, WelcomeMessage,
                             WatchingMessage, RefusedMessage, GameMessage, MovedMessage, ExchangedMessage, RackMessage,
                             ByeMessage, PingMessage, PongMessage, RecordMessage, SealedMessage, KeptMessage,
                             AwayMessage, HereMessage, AgainMessage, CommitMessage, ChatMessage, SaidMessage>;

// ---- Reading and writing -----------------------------------------------------

enum class MessageProblem : std::uint8_t {
    None,
    TooLong,       // over MessageLimit
    NewerVersion,  // a hello of a later protocol: the rest is not read
    NoMessage,     // anything else that is not exactly one message
};

struct ReadMessage {
    MessageProblem problem = MessageProblem::None;
    Message message;  // when problem is None
};

// Reads one message; refuses any byte out of place.
ReadMessage readMessage(std::string_view bytes);
// The message's text. What writeMessage writes, readMessage reads back as
// the same message, as long as its fields are in their ranges above.
std::string writeMessage(const Message& message);

// The words the refusals and the byes go by on the line.
const char* refusalReasonWord(RefusalReason reason);
const char* byeReasonWord(ByeReason reason);
// The line's refusal for the game's own.
RefusalReason refusalReasonOf(MoveRefusal refusal);

// A chat's text as it may travel: printable ASCII, spaces between words
// made single and none at its ends; "" when nothing is left or it is longer
// than ChatLimit, or holds a byte that is not printable.
std::string chatText(std::string_view typed);

// A game code as shown and typed, ABCD-2345; readGameCode takes it with or
// without the dash and in either case, "" when it is no code.
std::string showGameCode(std::string_view code);
std::string readGameCode(std::string_view typed);
