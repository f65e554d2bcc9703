// What the companion panel says of a file the game could not use: the kind
// of trouble and the files by their names alone, worded in the game's
// language when the panel is drawn (standard error has the whole paths and
// the reasons, for the maintainer: behaviour choice 221).
#pragma once

#include <string>

#include "shell/keeping/keeping_words.h"

struct FileNote {
    enum class Kind {
        None,
        NotWritten,        // the game is not being kept: `file` cannot be written
        FolderInUse,       // another window keeps its games in the state folder `file`
        FolderRefused,     // the state folder `file` cannot be used
        KeptUnreadable,    // the kept game `file` cannot be read
        KeptOtherTiles,    // the kept game `file` was kept with a letter set other than the installed one
        RecordUnplayable,  // the record `file` cannot be replayed
    };
    Kind kind = Kind::None;
    std::string file;
    // A refused file the game moved aside: its new name, or "" when it
    // could not be moved.
    bool movedAside = false;
    std::string aside;

    bool operator==(const FileNote&) const = default;
};

// The last part of `path`: "kept-game.txt" of "/home/a/.local/state/lexitura/kept-game.txt".
std::string fileNameOf(const std::string& path);

// A note about `path`, named by its file name.
FileNote fileNote(FileNote::Kind kind, const std::string& path);
// The same for a refused file, after an attempt to move it aside to
// `aside` ("" when it could not be moved).
FileNote refusedFileNote(FileNote::Kind kind, const std::string& path, const std::string& aside);

// The panel's line; "" for no note.
std::string fileNoteText(const FileNote& note, const KeepingWords& words);
