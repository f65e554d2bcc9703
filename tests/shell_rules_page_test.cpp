// The rules page: opened from the main menu's second entry, its pages turned
// with UP and DOWN, left with CIRCLE; the rules files of both languages, a
// missing file, and every shipped page within the screen.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "lang/rules_text.h"
#include "platform/host.h"
#include "platform/kit.h"
#include "platform/kit_internal.h"
#include "shell/start/menus.h"
#include "shell/start/rules_page.h"
#include "shell/start/startup_loading.h"
#include "tests/support/shell_fixture.h"
#include "tests/support/shell_kit_driver.h"
#include "tests/support/test_state.h"
#include "tests/support/test_support.h"

using namespace shell_testing;
using testing_support::readFile;
using testing_support::writeFile;

namespace {

constexpr std::uint32_t Green = 0xff00ff00;

// Three pages in Italian, two in English, each title naming its page.
const char* const ItalianRules = "Pagina uno\nriga\n---\nPagina due\n---\nPagina tre\nriga\n";
const char* const EnglishRules = "Page one\nline\n---\nPage two\nline\n";

class RulesPageTest : public HeadlessGameTest {
protected:
    void SetUp() override {
        HeadlessGameTest::SetUp();
        writeFile("sys/lang/rul.ita", ItalianRules);
        writeFile("sys/lang/rul.eng", EnglishRules);
        frameWith(0);  // the reset frame
        ASSERT_EQ(screens.screenState, ScreenTitle);
    }

    void openFromTheMainMenu() {
        tap(kit::BtnDown);
        ASSERT_EQ(screens.mainMenuCursor, 1);
        tap(kit::BtnCross);
        ASSERT_EQ(screens.menuPage, 2);
    }

    // Draws one title frame; true when the box holds anything but the background.
    bool inkIn(int x0, int y0, int x1, int y1) {
        kit::clearScreen(Green);
        runMenus(testSession, 0);  // a frame drawn with no button
        const bool drawn = boxHasOtherThan(kit::canvasPixels(), x0, y0, x1, y1, Green);
        return drawn;
    }

    std::string shownTitle() const { return rulesPages.at(static_cast<std::size_t>(screens.rulesPage)).title; }
};

TEST_F(RulesPageTest, CrossOnTheSecondEntryOpensTheFirstPage) {
    screens.rulesPage = 2;  // left over from an earlier visit
    std::fflush(stdout);
    testing::internal::CaptureStdout();
    openFromTheMainMenu();
    tap(kit::BtnDown);
    tap(kit::BtnUp);
    std::fflush(stdout);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");  // the title screen's trace stays as it was
    EXPECT_EQ(screens.rulesPage, 0);
    EXPECT_EQ(shownTitle(), "Pagina uno");
    EXPECT_TRUE(inkIn(RulesLeft, RulesTitleTop, RulesLeft + 60, RulesTitleTop + 14));
    EXPECT_TRUE(inkIn(RulesLeft, RulesBodyTop, RulesLeft + 20, RulesBodyTop + 10));
    EXPECT_TRUE(inkIn(RulesFooterLeft, RulesFooterTop, RulesFooterLeft + 20, RulesFooterTop + 10));  // "1/3"
    EXPECT_FALSE(inkIn(0, 40, 28, 130));                                                             // no menu marker
}

TEST_F(RulesPageTest, UpAndDownTurnThePagesAndStopAtBothEnds) {
    openFromTheMainMenu();
    tap(kit::BtnUp);
    EXPECT_EQ(screens.rulesPage, 0);
    tap(kit::BtnDown);
    EXPECT_EQ(shownTitle(), "Pagina due");
    EXPECT_FALSE(inkIn(RulesLeft, RulesBodyTop, 470, RulesBodyTop + 14));  // a page without body lines
    tap(kit::BtnDown);
    EXPECT_EQ(shownTitle(), "Pagina tre");
    tap(kit::BtnDown);
    EXPECT_EQ(screens.rulesPage, 2);
    tap(kit::BtnUp | kit::BtnDown);  // together they cancel
    EXPECT_EQ(screens.rulesPage, 2);
    tap(kit::BtnUp);
    EXPECT_EQ(screens.rulesPage, 1);
    EXPECT_EQ(screens.menuPage, 2);
}

TEST_F(RulesPageTest, CircleGoesBackWithTheMarkerOnTheEntry) {
    openFromTheMainMenu();
    tap(kit::BtnDown);
    tap(kit::BtnCircle);
    EXPECT_EQ(screens.menuPage, 0);
    EXPECT_EQ(screens.mainMenuCursor, 1);
    EXPECT_TRUE(inkIn(10, 72, 20, 84));  // the marker beside entry 1
    EXPECT_FALSE(inkIn(10, 42, 20, 54));
    tap(kit::BtnCross);  // and opens again on the first page
    EXPECT_EQ(screens.menuPage, 2);
    EXPECT_EQ(screens.rulesPage, 0);
}

TEST_F(RulesPageTest, ShowsTheRulesOfTheCurrentLanguage) {
    openFromTheMainMenu();
    EXPECT_EQ(rulesPages.size(), 3u);
    tap(kit::BtnCircle);
    // To the options, English, back: the rules now come from rul.eng.
    tap(kit::BtnDown);
    tap(kit::BtnCross);
    ASSERT_EQ(screens.menuPage, 3);
    screens.optionsCursor = 5;
    tap(kit::BtnRight);
    tap(kit::BtnCircle);
    ASSERT_EQ(currentGame.language, 1);
    screens.mainMenuCursor = 0;
    openFromTheMainMenu();
    ASSERT_EQ(rulesPages.size(), 2u);
    EXPECT_EQ(shownTitle(), "Page one");
    tap(kit::BtnDown);
    EXPECT_EQ(shownTitle(), "Page two");
}

// With the page's touch buttons shown the pages are the touch player's, in
// the current language; a missing or empty touch file leaves the rules as
// a keyboard reads them.
TEST_F(RulesPageTest, WithTouchButtonsThePagesAreTheTouchPlayers) {
    writeFile("sys/lang/rut.ita", "Pagina al tocco\nriga\n");
    const auto withTouchNames = [](bool touch) {
        kit::KitOptions options;
        options.headless = true;
        options.heldAt = plannedHeld;
        options.quitFrame = 3000;
        options.touchNames = touch;
        kit::configure(options);
    };
    withTouchNames(true);
    openFromTheMainMenu();
    EXPECT_EQ(shownTitle(), "Pagina al tocco");
    EXPECT_EQ(rulesPages.size(), 1u);
    tap(kit::BtnCircle);
    for (const char* touchFile : {"", "\n---\n"}) {
        writeFile("sys/lang/rut.ita", touchFile);
        tap(kit::BtnCross);
        EXPECT_EQ(shownTitle(), "Pagina uno") << touchFile;
        tap(kit::BtnCircle);
    }
    std::remove("sys/lang/rut.ita");
    tap(kit::BtnCross);
    EXPECT_EQ(shownTitle(), "Pagina uno");
    tap(kit::BtnCircle);
    writeFile("sys/lang/rut.ita", "Pagina al tocco\nriga\n");
    withTouchNames(false);
    tap(kit::BtnCross);
    EXPECT_EQ(shownTitle(), "Pagina uno");
}

// The most pages a page number can name are all reached, the last with a
// footer inside the screen; one more page and the file is refused with one
// line, on the page and on standard error.
std::string pagesOfRules(std::size_t count) {
    std::string text;
    for (std::size_t page = 1; page <= count; ++page) text += "P" + std::to_string(page) + "\nx\n---\n";
    return text;
}

TEST_F(RulesPageTest, TheLastOfThePagesANumberCanNameIsReachedWithItsFooterInside) {
    writeFile("sys/lang/rul.ita", pagesOfRules(MaxRulesPages));
    openFromTheMainMenu();
    ASSERT_EQ(rulesPages.size(), MaxRulesPages);
    screens.rulesPage = static_cast<std::int16_t>(MaxRulesPages - 2);
    tap(kit::BtnDown);
    EXPECT_EQ(shownTitle(), "P32767");
    tap(kit::BtnDown);  // the last page stays
    EXPECT_EQ(shownTitle(), "P32767");
    // "32767/32767" ends before the screen's last columns.
    EXPECT_TRUE(inkIn(380, RulesFooterTop, 470, 272));
    EXPECT_FALSE(inkIn(kit::ScreenWidth - RulesFooterRightMargin + 1, RulesFooterTop, kit::ScreenWidth, 272));
}

TEST_F(RulesPageTest, MorePagesThanANumberCanNameAreRefusedWithOneLine) {
    writeFile("sys/lang/rul.ita", pagesOfRules(MaxRulesPages + 1));
    testing::internal::CaptureStderr();
    openFromTheMainMenu();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "lexitura: sys/lang/rul.ita: 32768 pages, at most 32767\n");
    ASSERT_EQ(rulesPages.size(), 1u);
    EXPECT_EQ(rulesPages[0].title, "Regole");
    EXPECT_EQ(rulesPages[0].lines, std::vector<std::string>{"sys/lang/rul.ita: 32768 pages, at most 32767"});
}

struct MissingCase {
    int language;
    const char* path;
    const char* title;
    const char* contents;  // nullptr: no file
};

class MissingRulesTest : public RulesPageTest, public testing::WithParamInterface<MissingCase> {};

TEST_P(MissingRulesTest, PageSaysTheRulesAreNotAvailable) {
    const MissingCase& c = GetParam();
    std::remove(c.path);
    if (c.contents != nullptr) writeFile(c.path, c.contents);
    currentGame.language = static_cast<std::int16_t>(c.language);
    openFromTheMainMenu();
    ASSERT_EQ(rulesPages.size(), 1u);
    EXPECT_EQ(rulesPages[0].title, c.title);
    ASSERT_EQ(rulesPages[0].lines.size(), 1u);
    EXPECT_NE(rulesPages[0].lines[0].find(c.path), std::string::npos) << rulesPages[0].lines[0];
    EXPECT_TRUE(inkIn(RulesLeft, RulesBodyTop, RulesLeft + 40, RulesBodyTop + 10));
    EXPECT_FALSE(inkIn(RulesFooterLeft, RulesFooterTop, 480, 272));  // one page: no "1/1"
    tap(kit::BtnDown);
    EXPECT_EQ(screens.rulesPage, 0);
    tap(kit::BtnCircle);
    EXPECT_EQ(screens.menuPage, 0);
    EXPECT_EQ(screens.screenState, ScreenTitle);
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, MissingRulesTest,
                         testing::Values(MissingCase{0, "sys/lang/rul.ita", "Regole", nullptr},
                                         MissingCase{1, "sys/lang/rul.eng", "Rules", nullptr},
                                         MissingCase{1, "sys/lang/rul.eng", "Rules", "\n---\n\n"}));

// ---- The text's pages ----------------------------------------------------------

TEST(ParseRulesText, PagesTitlesAndLines) {
    const struct {
        const char* name;
        const char* text;
        std::vector<RulesPage> pages;
    } cases[] = {
        {"empty", "", {}},
        {"one page", "Title\nfirst\nsecond\n", {{"Title", {"first", "second"}}}},
        {"no line feed at the end", "Title\nline", {{"Title", {"line"}}}},
        {"two pages", "A\na1\n---\nB\nb1\n", {{"A", {"a1"}}, {"B", {"b1"}}}},
        {"CR LF", "A\r\na1\r\n---\r\nB\r\n", {{"A", {"a1"}}, {"B", {}}}},
        {"blank lines around", "\n\nA\n\na1\n\na2\n\n\n---\n", {{"A", {"a1", "", "a2"}}}},
        {"empty pages", "---\n---\nA\n---\n\n---\n", {{"A", {}}}},
        {"a break needs the whole line", "A\n----\n --- \n", {{"A", {"----", " --- "}}}},
        {"Latin-1 kept", "Gi\xF9\n\xE8 qui\n", {{"Gi\xF9", {"\xE8 qui"}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<RulesPage> pages = parseRulesText(c.text);
        ASSERT_EQ(pages.size(), c.pages.size());
        for (std::size_t k = 0; k < pages.size(); ++k) {
            EXPECT_EQ(pages[k].title, c.pages[k].title);
            EXPECT_EQ(pages[k].lines, c.pages[k].lines);
        }
    }
}

// ---- The shipped rules ---------------------------------------------------------

class ShippedRulesTest : public HeadlessGameTest, public testing::WithParamInterface<const char*> {};
// The same for the rules as a keyboard reads them and as a touch player does.
class EveryShippedRulesTest : public HeadlessGameTest, public testing::WithParamInterface<const char*> {};

// Every page, drawn as the rules page draws it, stays inside the screen with
// a margin as wide as the left one; the text is Latin-1.
TEST_P(EveryShippedRulesTest, EveryPageFitsTheScreen) {
    const std::string text = readFile(std::string(LEXITURA_SOURCE_DIR) + "/" + GetParam());
    for (const char byte : text) {
        const auto b = static_cast<unsigned char>(byte);
        ASSERT_TRUE(b == '\n' || (b >= 0x20 && b <= 0x7E) || b >= 0xA0) << "byte " << int(b);
    }
    const std::vector<RulesPage> pages = parseRulesText(text);
    ASSERT_GE(pages.size(), 5u);
    constexpr int RightEdge = kit::ScreenWidth - 10;
    for (const RulesPage& page : pages) {
        SCOPED_TRACE(page.title);
        EXPECT_LE(RulesLeft + kit::detail::textWidth(largeFont, page.title.c_str()) + 1, RightEdge);
        for (const std::string& line : page.lines)
            EXPECT_LE(RulesLeft + kit::detail::textWidth(smallFont, line.c_str()) + 1, RightEdge) << line;
        const int bottom = RulesBodyTop + RulesLineStep * (static_cast<int>(page.lines.size()) - 1) +
                           kit::detail::lineHeight(smallFont);
        EXPECT_LE(bottom, RulesFooterTop) << page.lines.size() << " lines";
    }
    const std::string footer = std::to_string(pages.size()) + "/" + std::to_string(pages.size());
    EXPECT_LE(RulesFooterLeft + kit::detail::textWidth(smallFont, footer.c_str()) + 1, RightEdge);
    EXPECT_LE(RulesFooterTop + kit::detail::lineHeight(smallFont), kit::ScreenHeight);
}

// The pages are read at a keyboard: they name its keys, with a controller's
// buttons in brackets after them, never the handheld's button names, which
// no key is labelled with.
TEST_P(ShippedRulesTest, NameTheKeysFirstAndTheControllersButtonsAfterThem) {
    const std::string text = readFile(std::string(LEXITURA_SOURCE_DIR) + "/" + GetParam());
    for (const char* console : {"CROSS", "CIRCLE", "SQUARE", "TRIANGLE", "CROCE", "CERCHIO", "QUADRATO", "TRIANGOLO",
                                "Hold R", "Hold L", "premuto R ", "premuto L "})
        EXPECT_EQ(text.find(console), std::string::npos) << console;
    // Every controller button in brackets follows the key it shares a role with.
    for (const char* pad : {"(A)", "(B)", "(X)", "(Y)", "(LB)", "(RB)", "(Start)"}) {
        const std::size_t at = text.find(pad);
        ASSERT_NE(at, std::string::npos) << pad;
        for (std::size_t from = at; from != std::string::npos; from = text.find(pad, from + 1)) {
            ASSERT_GE(from, 2u);
            EXPECT_EQ(text[from - 1], ' ') << pad;
            EXPECT_NE(text[from - 2], ' ') << pad << " follows no key";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, ShippedRulesTest, testing::Values("sys/lang/rul.ita", "sys/lang/rul.eng"));
INSTANTIATE_TEST_SUITE_P(KeysAndTouch, EveryShippedRulesTest,
                         testing::Values("sys/lang/rul.ita", "sys/lang/rul.eng", "sys/lang/rut.ita",
                                         "sys/lang/rut.eng"));

TEST(ShippedRules, BothLanguagesHaveTheSamePages) {
    const auto italian = parseRulesText(readFile(std::string(LEXITURA_SOURCE_DIR) + "/sys/lang/rul.ita"));
    const auto english = parseRulesText(readFile(std::string(LEXITURA_SOURCE_DIR) + "/sys/lang/rul.eng"));
    EXPECT_EQ(italian.size(), english.size());
}

// The touch player's pages: as many as the keyboard's, naming the touch
// buttons as they are labelled and the panel names them, never a key or a
// controller's button.
TEST(ShippedRules, TheTouchPlayersPagesNameTheTouchButtons) {
    for (const char* code : {"ita", "eng"}) {
        SCOPED_TRACE(code);
        const std::string source = std::string(LEXITURA_SOURCE_DIR) + "/sys/lang/";
        const std::string text = readFile(source + "rut." + code);
        EXPECT_EQ(parseRulesText(text).size(), parseRulesText(readFile(source + "rul." + code)).size());
        for (const char* button : {"Cross", "Circle", "Square", "Triangle", "START", "Hint", "Panel", " L ", " R "})
            EXPECT_NE(text.find(button), std::string::npos) << button;
        for (const char* key : {"(A)", "(B)", "(LB)", "(RB)", "(Start)", "Space", "Spazio", "Tab", "Esc", "Hold W",
                                "Hold Q", "premuto W", "premuto Q", "Z again", "Z di nuovo"})
            EXPECT_EQ(text.find(key), std::string::npos) << key;
    }
}

}  // namespace
