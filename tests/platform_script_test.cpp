// The headless button script: what it holds when, when it quits, and the
// lines it refuses.
#include <gtest/gtest.h>

#include "platform/headless_script.h"
#include "platform/host.h"
#include "platform/kit.h"

namespace {

using namespace kit;

// The script mixes what the parser has to skip (a whole-line comment, a blank line, trailing
// comments, spaces round a line) with four held sets and a quit line, so a slip in any of these
// shifts the entries checked below.
TEST(HeadlessScript, ReadsHeldSetsCommentsAndQuit) {
    const HeadlessScript script = parseHeadlessScript(
        "# a menu walk\n"
        "\n"
        "3 DOWN          # the marker moves\n"
        "4\n"
        "  5 CROSS L R  \n"
        "7 HOME SELECT START UP RIGHT LEFT TRIANGLE CIRCLE SQUARE\n"
        "200 quit        # the end\n");
    ASSERT_TRUE(script.ok) << script.error;
    EXPECT_EQ(script.quitFrame, 200);
    // Four entries, not five: the quit line sets quitFrame and adds no held set. ASSERT because
    // the lines below index entries 0 to 3.
    ASSERT_EQ(script.heldFrom.size(), 4u);
    EXPECT_EQ(script.heldFrom[0].frame, 3);
    EXPECT_EQ(script.heldFrom[0].held, static_cast<std::uint32_t>(BtnDown));
    // A frame number alone, "4", is how a script lets go of everything: it gives an entry with an
    // empty mask.
    EXPECT_EQ(script.heldFrom[1].held, 0u);
    EXPECT_EQ(script.heldFrom[2].held, static_cast<std::uint32_t>(BtnCross | BtnL | BtnR));
    // HOME is a plain bit of this raw mask beside the others; hiding the other buttons while it is
    // down is the work of nextKeyState.
    EXPECT_EQ(script.heldFrom[3].held, static_cast<std::uint32_t>(BtnHome | BtnSelect | BtnStart | BtnUp | BtnRight |
                                                                  BtnLeft | BtnTriangle | BtnCircle | BtnSquare));

    // Each entry holds from its frame until the next one's. Frame 6 has no line and so keeps the
    // mask of frame 5, frames before the first entry hold nothing, and the last mask stays on
    // without end: frame 1000 still reads it, though quitFrame is 200.
    const auto heldAt = heldAtFrom(script.heldFrom);
    const std::pair<long, std::uint32_t> frames[] = {
        {0, 0},
        {2, 0},
        {3, BtnDown},
        {4, 0},
        {5, BtnCross | BtnL | BtnR},
        {6, BtnCross | BtnL | BtnR},
        {1000, script.heldFrom[3].held},
    };
    for (const auto& [frame, held] : frames) EXPECT_EQ(heldAt(frame), held) << "frame " << frame;
}

// The default is one frame past the last line, here 9 + 1 = 10, so the buttons of that line still
// get a frame of their own.
TEST(HeadlessScript, QuitComesAfterTheLastLineWithoutAQuitLine) {
    const HeadlessScript script = parseHeadlessScript("0 START\n9 CROSS\n");
    ASSERT_TRUE(script.ok);
    EXPECT_EQ(script.quitFrame, 10);
}

// With no frame line to count from, quitFrame is 0, whether the text is empty, blank or only
// comments.
TEST(HeadlessScript, EmptyScriptQuitsAtFrameZero) {
    for (const char* text : {"", "\n\n", "# only a comment\n"}) {
        const HeadlessScript script = parseHeadlessScript(text);
        ASSERT_TRUE(script.ok);
        EXPECT_EQ(script.quitFrame, 0);
        EXPECT_TRUE(script.heldFrom.empty());
    }
}

TEST(HeadlessScript, LastLineWithoutLineEndCounts) {
    const HeadlessScript script = parseHeadlessScript("2 UP\n4 quit");
    ASSERT_TRUE(script.ok);
    EXPECT_EQ(script.quitFrame, 4);
}

struct BadScript {
    const char* text;
    const char* error;
};
const BadScript BadScripts[] = {
    {"3 DOWN\n4 JUMP\n", "script line 2: unknown button \"JUMP\""},
    {"3 down\n", "script line 1: unknown button \"down\""},
    {"x CROSS\n", "script line 1: bad frame number \"x\""},
    {"-1 CROSS\n", "script line 1: bad frame number \"-1\""},
    {"1.5\n", "script line 1: bad frame number \"1.5\""},
    {"99999999999999999999 CROSS\n", "script line 1: bad frame number \"99999999999999999999\""},
    {"# c\n5 UP\n5 DOWN\n", "script line 3: frame 5 does not come after frame 5"},
    {"5 UP\n\n4 DOWN\n", "script line 3: frame 4 does not come after frame 5"},
    {"5 quit CROSS\n", "script line 1: quit stands alone on its line"},
    {"5 QUIT\n", "script line 1: unknown button \"QUIT\""},
    {"5 TYPE\n", "script line 1: TYPE needs its word"},
    {"5 POINT\n", "script line 1: POINT needs its square"},
    {"5 TYPE casa\n", "script line 1: TYPE takes capital letters, a joker's as ?X: \"casa\""},
    {"5 TYPE CAS?\n", "script line 1: TYPE takes capital letters, a joker's as ?X: \"CAS?\""},
    {"5 TYPE C??A\n", "script line 1: TYPE takes capital letters, a joker's as ?X: \"C??A\""},
    {"5 TYPE ABCDEFGHIJKLMNOPQR\n",
     "script line 1: TYPE takes capital letters, a joker's as ?X: \"ABCDEFGHIJKLMNOPQR\""},
    {"5 POINT R1\n", "script line 1: POINT takes a square from A1 to Q17: \"R1\""},
    {"5 POINT A18\n", "script line 1: POINT takes a square from A1 to Q17: \"A18\""},
    {"5 POINT A0\n", "script line 1: POINT takes a square from A1 to Q17: \"A0\""},
    {"5 POINT i9\n", "script line 1: POINT takes a square from A1 to Q17: \"i9\""},
};

// The whole message is compared, so a change of wording in the parser needs the same change in the
// table.
TEST(HeadlessScript, RefusedLinesAreNamed) {
    for (const BadScript& bad : BadScripts) {
        const HeadlessScript script = parseHeadlessScript(bad.text);
        EXPECT_FALSE(script.ok) << bad.text;
        EXPECT_EQ(script.error, bad.error) << bad.text;
    }
}

// TYPE and POINT carry a word each; they come on their own frame only, and
// the buttons of their line are held as on any line.
TEST(HeadlessScript, TypeAndPointComeOnTheirFrame) {
    const HeadlessScript script = parseHeadlessScript(
        "10 POINT I9\n"
        "11 TYPE CA?SA R\n"
        "12 POINT Q17 TYPE ?A\n"
        "13 CROSS\n"
        "14 TYPEDOWN CASA TYPEACROSS ?AB\n");
    ASSERT_TRUE(script.ok) << script.error;
    // Words are counted over the whole script: 1 + 1 + 2 + 0 + 2 = 6. Held sets are counted by
    // line, so even a line with only a word adds one, with an empty mask that lets go of the
    // buttons before it.
    ASSERT_EQ(script.words.size(), 6u);
    ASSERT_EQ(script.heldFrom.size(), 5u);
    EXPECT_EQ(script.heldFrom[0].held, 0u);
    EXPECT_EQ(script.heldFrom[1].held, static_cast<std::uint32_t>(BtnR));
    const auto wordsAt = deskInputFrom(script.words);
    EXPECT_TRUE(wordsAt(9).empty());
    EXPECT_EQ(wordsAt(10).scriptWords, (std::vector<ScriptWord>{{"POINT", "I9"}}));
    EXPECT_EQ(wordsAt(11).scriptWords, (std::vector<ScriptWord>{{"TYPE", "CA?SA"}}));
    // Two words on one line arrive together, in the order they were written.
    EXPECT_EQ(wordsAt(12).scriptWords, (std::vector<ScriptWord>{{"POINT", "Q17"}, {"TYPE", "?A"}}));
    EXPECT_TRUE(wordsAt(13).empty());
    EXPECT_EQ(wordsAt(14).scriptWords, (std::vector<ScriptWord>{{"TYPEDOWN", "CASA"}, {"TYPEACROSS", "?AB"}}));
    // The other two TYPE forms need a word in capitals as well; only the refusal is checked here,
    // not its message.
    for (const char* bad : {"5 TYPEDOWN\n", "5 TYPEACROSS casa\n"}) {
        const HeadlessScript refused = parseHeadlessScript(bad);
        EXPECT_FALSE(refused.ok) << bad;
    }

    KitOptions options;
    std::string error;
    ASSERT_TRUE(applyHeadlessScript("4 TYPE AB\n", options, error));
    // ASSERT, because the next line calls the function and needs it to be set.
    ASSERT_TRUE(options.deskInputAt);
    EXPECT_EQ(options.deskInputAt(4).scriptWords.size(), 1u);
}

TEST(HeadlessScript, ApplyFillsTheOptions) {
    KitOptions options;
    options.headless = true;
    std::string error;
    ASSERT_TRUE(applyHeadlessScript("1 CROSS\n3 quit\n", options, error));
    EXPECT_EQ(options.quitFrame, 3);
    ASSERT_TRUE(options.heldAt);
    // Frame 0 lies before the first line and holds nothing; frame 2 has no line and keeps the
    // CROSS of frame 1.
    EXPECT_EQ(options.heldAt(0), 0u);
    EXPECT_EQ(options.heldAt(2), static_cast<std::uint32_t>(BtnCross));

    // A refused script is reported by the false result and the parser's message in error. What
    // options holds afterwards is not checked.
    EXPECT_FALSE(applyHeadlessScript("1 JUMP\n", options, error));
    EXPECT_EQ(error, "script line 1: unknown button \"JUMP\"");
}

}  // namespace
