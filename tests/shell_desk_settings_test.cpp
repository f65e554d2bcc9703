// The panel's settings file: written and read back, and what a hand-edited
// or broken file gives.
#include <gtest/gtest.h>

#include "shell/desk_settings.h"
#include "tests/support/test_support.h"

namespace {

TEST(DeskSettingsFile, ReadsBackWhatItWrites) {
    testing_support::ScratchDir dir;
    KeptDeskSettings desk;
    desk.path = "deep/folder/panel.cfg";  // created when missing
    desk.settings = DeskSettings{false, false, true, TurnPace::Quick, 25};
    writeDeskSettings(desk);
    EXPECT_EQ(testing_support::readFile("deep/folder/panel.cfg"),
              "panel 0\nwordcheck 0\nunseen 1\npace quick\nclock 25\n");
    desk.settings = DeskSettings{};
    readDeskSettings(desk);
    EXPECT_FALSE(desk.settings.panelShown);
    EXPECT_FALSE(desk.settings.wordCheck);
    EXPECT_TRUE(desk.settings.unseenShown);
    EXPECT_EQ(desk.settings.pace, TurnPace::Quick);
    EXPECT_EQ(desk.settings.clockMinutes, 25);
}

TEST(DeskSettingsFile, TakesTheLinesItKnowsAndKeepsTheDefaultsForTheRest) {
    struct Case {
        const char* text;
        bool panel, wordCheck, unseen;
        TurnPace pace = TurnPace::Normal;
    };
    const Case cases[] = {
        {"", true, true, false},
        {"panel 0\n", false, true, false},
        {"wordcheck 0\r\nunseen 1\r\npace instant\r\n", true, false, true, TurnPace::Instant},  // another system
        {"panel 2\nwordcheck yes\nunseen\n", true, true, false},  // values that are not 0 or 1
        {"colour 1\npanel 1 extra\n\n  unseen   1\n", true, true, true},
        {"panel 0\npanel 1\n", true, true, false},  // the last one wins
        {"pace quick\npace instant\n", true, true, false, TurnPace::Instant},
        // A pace the file cannot mean keeps the default, as a bool line's does.
        {"pace 1\npace fast\npace\npace Quick\n", true, true, false},
        {"pace quick extra\n", true, true, false, TurnPace::Quick},
    };
    for (const Case& c : cases) {
        const DeskSettings read = parseDeskSettings(c.text, DeskSettings{});
        EXPECT_EQ(read.panelShown, c.panel) << c.text;
        EXPECT_EQ(read.wordCheck, c.wordCheck) << c.text;
        EXPECT_EQ(read.unseenShown, c.unseen) << c.text;
        EXPECT_EQ(read.pace, c.pace) << c.text;
    }
}

}  // namespace
