// The harness of a file the game writes in record form (a game record, the
// kept game): an input reads or is refused, and what reads is what the game
// would write again. The same lines are tried again sealed with the right
// checksum, as each version the reader takes, so that the mutations reach
// the readers of the lines themselves.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/fuzz_support.h"
#include "game/game_record.h"

namespace fuzz {

template <class File>
struct RecordFileForm {
    const char* formatName;    // its first line's name: "game record", "kept game"
    int newestVersion;         // the newest version its reader takes; it takes every one from 1
    const char* rereadFails;   // the check's message when what read does not read again
    const char* rereadsOther;  // ... and when it reads as another
    ReadProblem (*read)(std::string_view bytes, File& file);
    std::string (*format)(const File& file);
};

template <class File>
void readAndCompare(const RecordFileForm<File>& form, std::string_view bytes) {
    File file;
    if (!form.read(bytes, file).ok()) return;
    const std::string again = form.format(file);
    File back;
    check(form.read(again, back).ok(), form.rereadFails);
    check(back == file, form.rereadsOther);
}

template <class File>
int fuzzRecordFile(const RecordFileForm<File>& form, const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    readAndCompare(form, bytes);
    const std::size_t firstEnd = bytes.find('\n');
    const std::size_t checkStart = bytes.rfind("check ");
    if (firstEnd == std::string_view::npos || checkStart == std::string_view::npos || checkStart <= firstEnd) return 0;
    const std::string body(bytes.substr(firstEnd + 1, checkStart - firstEnd - 1));
    for (int version = 1; version <= form.newestVersion; ++version)
        readAndCompare(form, record_text::sealed(form.formatName, version, body));
    return 0;
}

}  // namespace fuzz
