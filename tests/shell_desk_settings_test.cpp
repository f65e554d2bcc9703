// The panel's settings file: written and read back, and what a hand-edited
// or broken file gives.
#include <gtest/gtest.h>

#include "shell/desk_settings.h"
#include "tests/support/test_support.h"

namespace {

TEST(DeskSettingsFile, ReadsBackWhatItWrites) {
    testing_support::ScratchDir dir;
    setDeskSettingsFile("deep/folder/panel.cfg");  // created when missing
    deskSettings = DeskSettings{false, false, true};
    writeDeskSettings();
    EXPECT_EQ(testing_support::readFile("deep/folder/panel.cfg"), "panel 0\nwordcheck 0\nunseen 1\n");
    deskSettings = DeskSettings{};
    readDeskSettings();
    EXPECT_FALSE(deskSettings.panelShown);
    EXPECT_FALSE(deskSettings.wordCheck);
    EXPECT_TRUE(deskSettings.unseenShown);
    setDeskSettingsFile("");
    deskSettings = DeskSettings{};
}

TEST(DeskSettingsFile, TakesTheLinesItKnowsAndKeepsTheDefaultsForTheRest) {
    struct Case {
        const char* text;
        bool panel, wordCheck, unseen;
    };
    const Case cases[] = {
        {"", true, true, false},
        {"panel 0\n", false, true, false},
        {"wordcheck 0\r\nunseen 1\r\n", true, false, true},       // written on another system
        {"panel 2\nwordcheck yes\nunseen\n", true, true, false},  // values that are not 0 or 1
        {"colour 1\npanel 1 extra\n\n  unseen   1\n", true, true, true},
        {"panel 0\npanel 1\n", true, true, false},  // the last one wins
    };
    for (const Case& c : cases) {
        const DeskSettings read = parseDeskSettings(c.text, DeskSettings{});
        EXPECT_EQ(read.panelShown, c.panel) << c.text;
        EXPECT_EQ(read.wordCheck, c.wordCheck) << c.text;
        EXPECT_EQ(read.unseenShown, c.unseen) << c.text;
    }
}

}  // namespace
