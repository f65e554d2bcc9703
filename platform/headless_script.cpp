// Parsing the headless button script and looking up a frame's held buttons.
#include "platform/headless_script.h"

#include <algorithm>
#include <sstream>

#include "platform/host.h"
#include "platform/integer_text.h"
#include "platform/kit.h"

namespace kit {

namespace {

struct ButtonName {
    const char* name;
    std::uint32_t button;
};
constexpr ButtonName ButtonNames[] = {
    {"SELECT", BtnSelect},
    {"START", BtnStart},
    {"UP", BtnUp},
    {"RIGHT", BtnRight},
    {"DOWN", BtnDown},
    {"LEFT", BtnLeft},
    {"L", BtnL},
    {"R", BtnR},
    {"TRIANGLE", BtnTriangle},
    {"CIRCLE", BtnCircle},
    {"CROSS", BtnCross},
    {"SQUARE", BtnSquare},
    {"HOME", BtnHome},
    {"PANEL", DeskPanel},
    {"WORDCHECK", DeskWordCheck},
    {"UNSEEN", DeskUnseen},
    {"CONTINUE", DeskContinue},
    {"HINT", DeskHint},
    {"PACE", DeskPace},
    {"WORDLINE", DeskWordLine},
    {"WHOLEBOARD", DeskWholeBoard},
    {"RESIGN", DeskResign},
    {"HISTORY", DeskWholeHistory},
    {"NETWORK", DeskNetwork},
};

// Names match exactly, capitals included. When nothing matches, `button` is left as it was.
bool buttonNamed(const std::string& word, std::uint32_t& button) {
    for (const ButtonName& entry : ButtonNames)
        if (word == entry.name) {
            button = entry.button;
            return true;
        }
    return false;
}

// A frame number: decimal digits only (no sign), at most 18 of them.
bool parseFrame(const std::string& word, long& frame) {
    // Testing the first character shuts out a sign, and 18 digits always fit in a long long.
    if (word.empty() || word.size() > 18 || word[0] < '0' || word[0] > '9') return false;
    long long value = 0;
    if (!parseInteger(word, value)) return false;
    frame = static_cast<long>(value);
    return true;
}

// The squares of the 17 x 17 board as the records name them: a column
// letter A to Q, then the row number 1 to 17.
bool isSquareName(const std::string& word) {
    constexpr int Squares = 17;
    if (word.size() < 2 || word.size() > 3 || word[0] < 'A' || word[0] >= 'A' + Squares) return false;
    if (word[1] < '1' || word[1] > '9' || (word.size() == 3 && (word[2] < '0' || word[2] > '9'))) return false;
    const int row = word.size() == 2 ? word[1] - '0' : (word[1] - '0') * 10 + (word[2] - '0');
    return row >= 1 && row <= Squares;
}

// Letters, each of them may follow a "?" that makes it a joker's; at most
// a board's length.
bool isTypedWord(const std::string& word) {
    int letters = 0;
    for (std::size_t i = 0; i < word.size(); ++i) {
        const char c = word[i];
        if (c == '?' && i + 1 < word.size() && word[i + 1] != '?') continue;
        if (c < 'A' || c > 'Z') return false;
        letters += 1;
    }
    return letters >= 1 && letters <= 17;
}

// Starts from a fresh script, so the entries gathered before the bad line are dropped and only the
// error is returned.
HeadlessScript refuse(int lineNumber, const std::string& reason) {
    HeadlessScript script;
    script.error = "script line " + std::to_string(lineNumber) + ": " + reason;
    return script;
}

}  // namespace

HeadlessScript parseHeadlessScript(const std::string& text) {
    HeadlessScript script;
    std::istringstream lines(text);
    std::string line;
    int lineNumber = 0;
    long lastFrame = -1;
    bool quitSeen = false;
    while (std::getline(lines, line)) {
        lineNumber += 1;
        const std::size_t comment = line.find('#');
        if (comment != std::string::npos) line.erase(comment);
        std::istringstream words(line);
        std::string first;
        if (!(words >> first)) continue;  // blank or comment only

        long frame = 0;
        if (!parseFrame(first, frame)) return refuse(lineNumber, "bad frame number \"" + first + "\"");
        if (frame <= lastFrame)
            return refuse(lineNumber, "frame " + first + " does not come after frame " + std::to_string(lastFrame));
        lastFrame = frame;

        std::vector<std::string> rest;
        for (std::string word; words >> word;) rest.push_back(word);
        if (std::find(rest.begin(), rest.end(), "quit") != rest.end()) {
            if (rest.size() != 1) return refuse(lineNumber, "quit stands alone on its line");
            if (!quitSeen) script.quitFrame = frame;
            quitSeen = true;
            continue;
        }
        std::uint32_t held = 0;
        for (std::size_t at = 0; at < rest.size(); ++at) {
            const std::string& word = rest[at];
            // TYPEACROSS and TYPEDOWN type a word that must read that way,
            // as Tab on the word line chooses.
            const bool typing = word == "TYPE" || word == "TYPEACROSS" || word == "TYPEDOWN";
            if (typing || word == "POINT") {
                if (at + 1 >= rest.size())
                    return refuse(lineNumber, word + " needs its " + (typing ? "word" : "square"));
                const std::string& argument = rest[++at];
                if (typing && !isTypedWord(argument))
                    return refuse(lineNumber, word + " takes capital letters, a joker's as ?X: \"" + argument + "\"");
                if (word == "POINT" && !isSquareName(argument))
                    return refuse(lineNumber, "POINT takes a square from A1 to Q17: \"" + argument + "\"");
                script.words.push_back(WordAt{frame, ScriptWord{word, argument}});
                continue;
            }
            // The title's page of a game from other machines: HOST, JOIN
            // code, WATCH code; CHAT takes the rest of its line.
            if (word == "HOST") {
                script.words.push_back(WordAt{frame, ScriptWord{word, ""}});
                continue;
            }
            if (word == "JOIN" || word == "WATCH") {
                if (at + 1 >= rest.size()) return refuse(lineNumber, word + " needs a game's code");
                script.words.push_back(WordAt{frame, ScriptWord{word, rest[++at]}});
                continue;
            }
            if (word == "CHAT") {
                std::string text;
                while (++at < rest.size()) text += (text.empty() ? "" : " ") + rest[at];
                if (text.empty()) return refuse(lineNumber, "CHAT needs its text");
                script.words.push_back(WordAt{frame, ScriptWord{word, text}});
                break;
            }
            std::uint32_t button = 0;
            if (!buttonNamed(word, button)) return refuse(lineNumber, "unknown button \"" + word + "\"");
            held |= button;
        }
        script.heldFrom.push_back(HeldFrom{frame, held});
    }
    // Without a quit line the run ends in the frame after the last line.
    if (!quitSeen) script.quitFrame = lastFrame + 1;
    script.ok = true;
    return script;
}

// The returned function owns the table. With entries at frames 10 and 20, frame 15 finds the entry
// for 20 and steps back to 10's; frame 20 finds the end and steps back to 20's; frame 5 finds the
// first entry, so nothing is held.
std::function<std::uint32_t(long frame)> heldAtFrom(std::vector<HeldFrom> table) {
    return [table = std::move(table)](long frame) -> std::uint32_t {
        // The last entry at or before the frame holds; before the first, nothing.
        auto after = std::upper_bound(table.begin(), table.end(), frame,
                                      [](long f, const HeldFrom& entry) { return f < entry.frame; });
        return after == table.begin() ? 0 : std::prev(after)->held;
    };
}

std::function<DeskInput(long frame)> deskInputFrom(std::vector<WordAt> table) {
    return [table = std::move(table)](long frame) {
        // The lines' frames grow, so a frame's words stand together.
        DeskInput input;
        auto at = std::lower_bound(table.begin(), table.end(), frame,
                                   [](const WordAt& entry, long f) { return entry.frame < f; });
        for (; at != table.end() && at->frame == frame; ++at) input.scriptWords.push_back(at->word);
        return input;
    };
}

bool applyHeadlessScript(const std::string& text, KitOptions& options, std::string& error) {
    HeadlessScript script = parseHeadlessScript(text);
    if (!script.ok) {
        error = script.error;
        return false;
    }
    options.heldAt = heldAtFrom(std::move(script.heldFrom));
    if (!script.words.empty()) options.deskInputAt = deskInputFrom(std::move(script.words));
    options.quitFrame = script.quitFrame;
    return true;
}

}  // namespace kit
