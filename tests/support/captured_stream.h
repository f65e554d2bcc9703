// What one of the process's standard streams (by descriptor) receives while
// the capture lives, kept in a scratch file.
#pragma once

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "tests/support/test_support.h"

namespace testing_support {

class CapturedStream {
public:
    explicit CapturedStream(int fd) : fd_(fd) {
        std::fflush(nullptr);
        std::snprintf(path_, sizeof path_, "/tmp/lexitura-capture-XXXXXX");
        const int file = mkstemp(path_);
        saved_ = dup(fd_);
        dup2(file, fd_);
        close(file);
    }
    ~CapturedStream() {
        restore();
        std::remove(path_);
    }
    CapturedStream(const CapturedStream&) = delete;
    CapturedStream& operator=(const CapturedStream&) = delete;

    // Ends the capture and gives what was written.
    std::string text() {
        restore();
        return readFile(path_);
    }

private:
    void restore() {
        if (saved_ < 0) return;
        std::fflush(nullptr);
        dup2(saved_, fd_);
        close(saved_);
        saved_ = -1;
    }
    int fd_;
    int saved_ = -1;
    char path_[64];
};

inline int countOf(const std::string& text, const std::string& piece) {
    int count = 0;
    for (std::size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1)) ++count;
    return count;
}

}  // namespace testing_support
