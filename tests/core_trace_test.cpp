// The trace keeps the reason of its first failed write, so the end of a run
// can report a lost trace instead of success.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "core/trace.h"

namespace {

// Runs in a child: standard output goes to /dev/full there.
[[noreturn]] void writeToAFullDisk(bool flushEachLine) {
    if (std::freopen("/dev/full", "w", stdout) == nullptr) std::_Exit(10);
    resetTraceError();
    if (flushEachLine) {
        traceLine("a line");
    } else {
        traceText("buffered");  // fits the buffer: only the close finds the fault
        if (traceError() != 0) std::_Exit(11);
    }
    const int error = closeTrace();
    std::_Exit(error == ENOSPC && traceError() == ENOSPC ? 0 : 12);
}

TEST(TraceDeathTest, AFullDiskIsKeptWithItsReason) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(writeToAFullDisk(true), ::testing::ExitedWithCode(0), "");
    EXPECT_EXIT(writeToAFullDisk(false), ::testing::ExitedWithCode(0), "");
}

TEST(Trace, WritesThatGoThroughLeaveNoError) {
    resetTraceError();
    traceText("");
    flushTrace();
    EXPECT_EQ(traceError(), 0);
}

}  // namespace
