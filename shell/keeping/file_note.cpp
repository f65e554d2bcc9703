/*
 * Makes a note from a kind of trouble and a path, and later turns the note into a line of text.
 * The note holds bare file names and no wording, so its language is settled by the words passed
 * when the text is made.
 */
#include "shell/keeping/file_note.h"

#include <filesystem>

#include "shell/panel/panel_words.h"

std::string fileNameOf(const std::string& path) {
    const std::filesystem::path name = std::filesystem::path(path).filename();
    // A folder given with its slash at the end names itself by its parent's last part.
    return name.empty() ? std::filesystem::path(path).parent_path().filename().string() : name.string();
}

FileNote fileNote(FileNote::Kind kind, const std::string& path) {
    FileNote note;
    note.kind = kind;
    note.file = fileNameOf(path);
    return note;
}

FileNote refusedFileNote(FileNote::Kind kind, const std::string& path, const std::string& aside) {
    FileNote note = fileNote(kind, path);
    // Set even when the move failed: the flag says a move was tried, and an empty aside then says
    // it did not succeed.
    note.movedAside = true;
    note.aside = aside.empty() ? std::string() : fileNameOf(aside);
    return note;
}

std::string fileNoteText(const FileNote& note, const KeepingWords& words) {
    // Each kind either returns or sets the format, so it is not null when filled in below; a new
    // kind needs its own case.
    const char* format = nullptr;
    switch (note.kind) {
        case FileNote::Kind::None:
            return std::string();
        case FileNote::Kind::NotWritten:
            format = words.notWritten;
            break;
        case FileNote::Kind::FolderInUse:
            format = words.folderInUse;
            break;
        case FileNote::Kind::FolderRefused:
            format = words.folderRefused;
            break;
        case FileNote::Kind::KeptUnreadable:
            format = words.keptUnreadable;
            break;
        case FileNote::Kind::KeptOtherTiles:
            format = words.keptOtherTiles;
            break;
        case FileNote::Kind::RecordUnplayable:
            format = words.recordUnplayable;
            break;
    }
    std::string text = filled(format, note.file);
    if (note.movedAside)
        text += note.aside.empty() ? std::string(words.notMovedAside) : filled(words.movedAside, note.aside);
    return text;
}
