// What the panel says of a file the game could not use: in the game's
// language, the files by their names alone.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "shell/keeping/file_note.h"
#include "shell/loaded_texts.h"
#include "shell/session_language.h"
#include "tests/support/shell_fixture.h"
#include "tests/support/test_state.h"

using namespace shell_testing;

namespace {

// One note and the exact text expected for it in each language. The cases fill it by position, so
// english comes before italian although the test checks Italian first.
struct NoteCase {
    const char* name;
    FileNote note;
    const char* english;
    const char* italian;
    // GoogleTest finds this by argument-dependent lookup and prints the case's name; without it a
    // failure would show the struct's raw bytes.
    friend void PrintTo(const NoteCase& c, std::ostream* os) { *os << c.name; }
};

class FileNoteTest : public HeadlessGameTest, public ::testing::WithParamInterface<NoteCase> {};

// The same note is worded twice, so its language comes from the texts passed in, not from the
// note. The Italian check must precede the switch to language 1, and textsOf is asked again after
// it.
TEST_P(FileNoteTest, SaysItInTheGamesLanguage) {
    const NoteCase& c = GetParam();
    EXPECT_EQ(fileNoteText(c.note, textsOf(testSession).keeping), c.italian);
    switchSessionLanguage(testSession, 1);
    EXPECT_EQ(fileNoteText(c.note, textsOf(testSession).keeping), c.english);
}

// Only the last part of a path may show: State + "/" must read as lexitura, trailing slash
// dropped.
const std::string State = "/home/someone/.local/state/lexitura";

// An empty second path in refusedFileNote means the file was not moved, which changes the closing
// sentence. Accented letters are single bytes, such as \xf2 in "può". The name fields become test
// name suffixes, so they must be unique and without spaces.
INSTANTIATE_TEST_SUITE_P(
    Notes, FileNoteTest,
    ::testing::Values(
        NoteCase{"none", FileNote{}, "", ""},
        NoteCase{"notWritten", fileNote(FileNote::Kind::NotWritten, State + "/kept-game.txt"),
                 "The game is not being kept: kept-game.txt cannot be written.",
                 "La partita non viene conservata: non si pu\xf2 scrivere kept-game.txt."},
        NoteCase{"folderInUse", fileNote(FileNote::Kind::FolderInUse, State + "/"),
                 "Games are not kept: another window of the game keeps its games in lexitura.",
                 "Le partite non vengono conservate: un'altra finestra del gioco conserva le sue in lexitura."},
        NoteCase{
            "keptMovedAside",
            refusedFileNote(FileNote::Kind::KeptUnreadable, State + "/kept-game.txt", State + "/kept-game.txt.bad-2"),
            "The kept game kept-game.txt cannot be read. It is now kept-game.txt.bad-2.",
            "La partita conservata kept-game.txt non si pu\xf2 leggere. Ora si chiama kept-game.txt.bad-2."},
        NoteCase{"keptNotMoved", refusedFileNote(FileNote::Kind::KeptOtherTiles, State + "/kept-game.txt", ""),
                 "The kept game kept-game.txt was kept with other tiles than these. It could not be moved aside.",
                 "La partita conservata kept-game.txt \xe8 stata giocata con altre tessere. Non si \xe8 potuta "
                 "mettere da parte."},
        NoteCase{"recordElsewhere", fileNote(FileNote::Kind::RecordUnplayable, "mine/a game.txt"),
                 "The record a game.txt cannot be replayed.",
                 "La partita registrata a game.txt non si pu\xf2 replicare."}),
    [](const ::testing::TestParamInfo<NoteCase>& info) { return std::string(info.param.name); });

}  // namespace
