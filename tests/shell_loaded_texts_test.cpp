// The texts around the game come from the language's texts file, loaded at
// each switch of the language into the Session: the shipped files read as
// the game has always said them, in both languages.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "shell/loaded_texts.h"
#include "shell/session.h"
#include "shell/session_language.h"
#include "tests/support/shell_fixture.h"
#include "tests/support/test_state.h"

using namespace shell_testing;

namespace {

class LoadedTextsTest : public HeadlessGameTest {};

// A few texts of each kind as the panel, the replay and the timed game have
// said them: accented letters in Latin-1, the spaces at their ends kept.
TEST_F(LoadedTextsTest, TheShippedFilesReadAsTheGameSaysThem) {
    struct Sample {
        const char* (*text)(const LoadedTexts& texts);
        const char* italian;
        const char* english;
    };
    const Sample samples[] = {
        {[](const LoadedTexts& t) { return t.panel.bag; }, "Sacchetto: %i tessere", "Bag: %i tiles"},
        {[](const LoadedTexts& t) { return t.panel.modes[12]; }, "partita finita", "game over"},
        {[](const LoadedTexts& t) { return t.panel.fromSquare; }, "%s da %s", "%s from %s"},
        {[](const LoadedTexts& t) { return t.aid.hintsOfSeat; }, " (suggerimenti: %i)", " (hints: %i)"},
        {[](const LoadedTexts& t) { return t.aid.paces[2]; }, "istantaneo", "instant"},
        {[](const LoadedTexts& t) { return t.replay.checksumDiffers; },
         "checksum del dizionario diverso: un'altra lista di parole", "dictionary checksum differs: another word list"},
        {[](const LoadedTexts& t) { return t.review.seat; }, "%s: %i punti persi in %i turni",
         "%s: %i points given up in %i turns"},
        {[](const LoadedTexts& t) { return t.timed.yes; }, "s\xec", "yes"},
        {[](const LoadedTexts& t) { return t.timed.columns[3]; }, "Totale", "Final"},
        {[](const LoadedTexts& t) { return t.typing.lineKeys; }, "Invio gioca   Tab verso   Esc chiude   ? jolly",
         "Enter plays   Tab way   Esc closes   ? joker"},
        {[](const LoadedTexts& t) { return t.typing.nothingLaid; }, "Tutte le lettere sono gi\xe0 sul tabellone",
         "Every letter is on the board already"},
    };
    // Start-up loads the first language's texts.
    ASSERT_NE(testSession.texts, nullptr);
    EXPECT_EQ(textsOf(testSession).language, 0);
    for (const Sample& sample : samples) EXPECT_STREQ(sample.text(textsOf(testSession)), sample.italian);
    switchSessionLanguage(testSession, 1);
    EXPECT_EQ(textsOf(testSession).language, 1);
    for (const Sample& sample : samples) EXPECT_STREQ(sample.text(textsOf(testSession)), sample.english);
}

TEST_F(LoadedTextsTest, ALanguageTheGameDoesNotKnowLoadsTheCurrentOneAgain) {
    switchSessionLanguage(testSession, 1);
    const std::shared_ptr<const LoadedTexts> before = testSession.texts;
    switchSessionLanguage(testSession, 7);
    EXPECT_EQ(currentGame.language, 1);
    EXPECT_STREQ(textsOf(testSession).panel.history, "History");
    // The texts held from before the switch are still whole.
    EXPECT_STREQ(before->panel.history, "History");
}

TEST(WantedTexts, EveryKeyIsAskedForOnce) {
    std::set<std::string> keys;
    for (const WantedText& wanted : wantedTexts())
        EXPECT_TRUE(keys.insert(std::string(wanted.key)).second) << wanted.key;
}

}  // namespace
