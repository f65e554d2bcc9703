// Writes handed to the writer thread: the latest file of a path wins, every
// write is on the disk once they are finished, and a failure comes back.
#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include "platform/files.h"
#include "tests/support/test_support.h"

using testing_support::readFile;
using testing_support::ScratchDir;

namespace {

// Background writes for one test, back to writes made at once after it.
struct InBackground {
    InBackground() { kit::setBackgroundFileWrites(true); }
    ~InBackground() { kit::setBackgroundFileWrites(false); }
};

TEST(FileWriteQueue, ANewerFileReplacesTheOneStillWaitingAndAllAreWrittenWhenFinished) {
    ScratchDir scratch;
    InBackground background;
    // The writer is held in the first write's follow-up while the others
    // are handed over.
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::atomic<int> heldWrites{0}, laterWrites{0};
    kit::writeFileSoon("held", "1", [&] {
        ++heldWrites;
        released.wait();
    });
    while (heldWrites.load() == 0) std::this_thread::yield();
    EXPECT_EQ(readFile("held"), "1");
    EXPECT_TRUE(kit::fileWriteWaiting("held"));  // under way until its follow-up is done
    for (int k = 1; k <= 5; ++k) kit::writeFileSoon("later", "version " + std::to_string(k), [&] { ++laterWrites; });
    kit::writeFileSoon("other", "other", nullptr);
    EXPECT_TRUE(kit::fileWriteWaiting("later"));
    EXPECT_FALSE(kit::fileWriteWaiting("never"));
    EXPECT_FALSE(kit::finishFileWritesWithin(20));  // the writer is still held
    EXPECT_FALSE(std::filesystem::exists("later"));

    release.set_value();
    kit::finishFileWrites();
    EXPECT_EQ(readFile("later"), "version 5");
    EXPECT_EQ(laterWrites.load(), 1);  // the four older versions were never written
    EXPECT_EQ(heldWrites.load(), 1);
    EXPECT_EQ(readFile("other"), "other");
    EXPECT_FALSE(kit::fileWriteWaiting("later"));
    EXPECT_TRUE(kit::finishFileWritesWithin(0));
    EXPECT_TRUE(kit::takeFailedFileWrites().empty());
}

TEST(FileWriteQueue, AWriteThatFailsComesBackWithItsReasonInTheBackgroundOrNot) {
    ScratchDir scratch;
    for (const bool background : {true, false}) {
        SCOPED_TRACE(background ? "in the background" : "at once");
        kit::setBackgroundFileWrites(background);
        bool followed = false;
        kit::writeFileSoon("no/such/folder/f", "x", [&followed] { followed = true; });
        kit::finishFileWrites();
        const std::vector<kit::FailedWrite> failed = kit::takeFailedFileWrites();
        ASSERT_EQ(failed.size(), 1u);
        EXPECT_EQ(failed[0].path, "no/such/folder/f");
        EXPECT_EQ(failed[0].reason, std::strerror(ENOENT));
        EXPECT_FALSE(followed);
        EXPECT_TRUE(kit::takeFailedFileWrites().empty());
    }
    // Made at once: the file is there when the call returns.
    kit::writeFileSoon("now", "n", nullptr);
    EXPECT_EQ(readFile("now"), "n");
}

}  // namespace
