// The panel's lines cut to their width: the same line as cutting one
// character at a time would give, however long the text, and a long field
// cut to what a line can show before it is measured gives that line too.
#include <gtest/gtest.h>

#include <string>

#include "platform/kit.h"
#include "shell/panel/panel_view.h"
#include "tests/support/shell_fixture.h"

namespace {

using shell_testing::HeadlessGameTest;

// The cut as it was first written: a character off the end until the text
// and "..." fit.
std::string cutOneAtATime(const std::string& text, int width, bool large) {
    if (panelTextWidth(text, large) <= width) return text;
    std::string cut = text;
    while (!cut.empty() && panelTextWidth(cut + "...", large) > width) cut.pop_back();
    return cut + "...";
}

class PanelTextFit : public HeadlessGameTest {};

TEST_F(PanelTextFit, ALineIsCutAsOneCharacterAtATimeWould) {
    for (const bool large : {false, true})
        for (const std::string text :
             {"", "W", "DOG (n.) a member of the genus Canis", "   (v.) go after with the intent", "citt\xe0 \xe8 \xc8",
              "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW"}) {
            const int whole = panelTextWidth(text + "...", large);
            for (int width = 0; width <= whole + 1; ++width)
                EXPECT_EQ(fitText(text, width, large), cutOneAtATime(text, width, large))
                    << '"' << text << "\" in " << width << (large ? " large" : " small");
        }
}

TEST_F(PanelTextFit, AFieldOfAnyLengthShowsWhatItsFirstScreenfulShows) {
    // Every character the panel shows moves the pen on by a pixel at least,
    // which is what lets a field be cut to a line's width in characters.
    for (const bool large : {false, true})
        for (int byte = '\t'; byte <= 0xff; byte = byte == '\t' ? 0x20 : byte + 1)  // a sense keeps its tabs
            EXPECT_GE(panelTextWidth(std::string(1, static_cast<char>(byte)), large), 1) << byte;

    std::string huge = "(n.) ";
    while (huge.size() < 300000) huge += "a word and another, ";
    for (const int width : {0, 40, kit::PanelWidth - 8, kit::PanelWidth})
        for (const bool large : {false, true}) {
            const std::string expected = cutOneAtATime(huge.substr(0, 2000), width, large);
            EXPECT_EQ(fitText(huge, width, large), expected) << width;
            EXPECT_EQ(fitText(shownPart(huge, width), width, large), expected) << width;
        }
    EXPECT_EQ(shownPart(huge, 100).size(), 101u);
    EXPECT_EQ(shownPart("short", 100), "short");
}

}  // namespace
