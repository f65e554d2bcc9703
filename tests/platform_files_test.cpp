// Whole-file reads that take only bounded regular files, and writes that
// replace a file whole or leave it as it was.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>

#include "platform/files.h"
#include "tests/support/test_support.h"

using testing_support::readFile;
using testing_support::ScratchDir;
using testing_support::writeFile;

namespace {

namespace fs = std::filesystem;

struct ReadCase {
    const char* name;
    void (*make)();  // builds "f" in the scratch folder
    std::string expectedReason;
};

TEST(ReadRegularFile, RefusesEverythingButABoundedRegularFile) {
    ScratchDir scratch;
    const std::string missing = std::strerror(ENOENT);
    const ReadCase cases[] = {
        {"missing", [] {}, missing},
        {"directory", [] { fs::create_directory("f"); }, "is a directory"},
        // Opening must not wait for a writer that never comes.
        {"fifo", [] { ASSERT_EQ(mkfifo("f", 0600), 0); }, "is a named pipe"},
        {"device", [] { fs::create_symlink("/dev/zero", "f"); }, "is a device"},
        {"dangling link", [] { fs::create_symlink("nowhere", "f"); }, missing},
        {"over the limit", [] { writeFile("f", std::string(1025, 'x')); }, "is larger than 1 KiB"},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all("f");
        c.make();
        std::string bytes = "untouched";
        EXPECT_EQ(kit::readRegularFile("f", 1024, bytes), c.expectedReason);
        EXPECT_EQ(bytes, "untouched");
    }
    EXPECT_TRUE(kit::isMissingFileReason(missing));
    EXPECT_FALSE(kit::isMissingFileReason("is a directory"));
}

TEST(ReadRegularFile, ReadsRegularFilesAndLinksToThemWhole) {
    ScratchDir scratch;
    const std::string exact(1024, '\xff');
    writeFile("exact", exact);
    writeFile("empty", "");
    fs::create_symlink("exact", "link");
    for (const char* path : {"exact", "link"}) {
        std::string bytes;
        EXPECT_EQ(kit::readRegularFile(path, 1024, bytes), "") << path;
        EXPECT_EQ(bytes, exact) << path;
    }
    std::string bytes = "old";
    EXPECT_EQ(kit::readRegularFile("empty", 1024, bytes), "");
    EXPECT_EQ(bytes, "");
}

TEST(ReadRegularText, GivesOneBlockWithAZeroAfterTheBytes) {
    ScratchDir scratch;
    writeFile("f", std::string("AB\0CD", 5));
    std::unique_ptr<char[]> text;
    std::size_t length = 0;
    EXPECT_EQ(kit::readRegularText("f", 1024, text, length), "");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(std::string(text.get(), length + 1), std::string("AB\0CD\0", 6));
    fs::remove("f");
    fs::create_directory("f");
    EXPECT_EQ(kit::readRegularText("f", 1024, text, length), "is a directory");
}

TEST(DescribeLimit, NamesTheLargestWholeUnit) {
    EXPECT_EQ(kit::describeLimit(64 * kit::MiB), "64 MiB");
    EXPECT_EQ(kit::describeLimit(4096), "4 KiB");
    EXPECT_EQ(kit::describeLimit(1000), "1000 bytes");
}

// Nothing but the named files in the folder: no temporary file is left behind.
void expectOnly(const std::string& folder, std::size_t count) {
    std::size_t seen = 0;
    for (const auto& entry : fs::directory_iterator(folder)) {
        (void)entry;
        ++seen;
    }
    EXPECT_EQ(seen, count) << "in " << folder;
}

TEST(WriteFileAtomically, CreatesAndReplacesWithTheFileModeKept) {
    ScratchDir scratch;
    fs::create_directory("d");
    EXPECT_EQ(kit::writeFileAtomically("d/cfg", "1"), "");
    EXPECT_EQ(readFile("d/cfg"), "1");
    ASSERT_EQ(chmod("d/cfg", 0640), 0);
    EXPECT_EQ(kit::writeFileAtomically("d/cfg", "0"), "");
    EXPECT_EQ(readFile("d/cfg"), "0");
    struct stat info;
    ASSERT_EQ(stat("d/cfg", &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    expectOnly("d", 1);
    // A bare name is written in the current folder.
    EXPECT_EQ(kit::writeFileAtomically("bare", "x"), "");
    EXPECT_EQ(readFile("bare"), "x");
}

// The umask is read, never changed: the writer thread writes while the main
// thread may be creating files of its own.
TEST(WriteFileAtomically, ANewFileTakesTheUmaskAndLeavesItAsItWas) {
    ScratchDir scratch;
    const mode_t before = umask(027);
    EXPECT_EQ(kit::writeFileAtomically("new", "1"), "");
    const mode_t during = umask(before);
    struct stat info;
    ASSERT_EQ(stat("new", &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    EXPECT_EQ(during, 027u);
}

TEST(WriteFileAtomically, ReplacesALinkItselfAndNeverItsTarget) {
    ScratchDir scratch;
    writeFile("target", "kept");
    fs::create_symlink("target", "cfg");
    EXPECT_EQ(kit::writeFileAtomically("cfg", "1"), "");
    EXPECT_EQ(readFile("target"), "kept");
    EXPECT_FALSE(fs::is_symlink("cfg"));
    EXPECT_EQ(readFile("cfg"), "1");
}

TEST(WriteFileAtomically, AFailureLeavesTheOldFileAndNoTemporary) {
    ScratchDir scratch;
    fs::create_directories("cfg/inside");
    EXPECT_EQ(kit::writeFileAtomically("cfg", "1"), std::strerror(EISDIR));
    EXPECT_TRUE(fs::is_directory("cfg/inside"));
    expectOnly(".", 1);
    EXPECT_EQ(kit::writeFileAtomically("no/such/folder/cfg", "1"), std::strerror(ENOENT));
    EXPECT_EQ(kit::writeFileAtomically("cfg/", "1"), std::strerror(EISDIR));
}

// A pipe, a device or a socket at the name is a place the user means: it is
// never replaced by a file, and no temporary file is left.
TEST(WriteFileAtomically, NeverReplacesAPipeADeviceOrASocket) {
    struct Target {
        const char* what;
        bool (*make)();
        mode_t type;
        const char* reason;
    };
    const Target targets[] = {
        {"named pipe", [] { return mkfifo("target", 0600) == 0; }, S_IFIFO, "is a named pipe, not a regular file"},
        // The null device's numbers, made here (as root) rather than the system's own.
        {"device", [] { return mknod("target", S_IFCHR | 0600, makedev(1, 3)) == 0; }, S_IFCHR,
         "is a device, not a regular file"},
        {"socket",
         [] {
             const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
             sockaddr_un address{};
             address.sun_family = AF_UNIX;
             std::strcpy(address.sun_path, "target");
             const bool bound = bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
             close(fd);
             return bound;
         },
         S_IFSOCK, "is not a regular file"},
    };
    for (const Target& target : targets) {
        SCOPED_TRACE(target.what);
        ScratchDir scratch;
        if (!target.make()) {
            EXPECT_EQ(target.type, static_cast<mode_t>(S_IFCHR)) << "could not make the " << target.what;
            continue;  // a device node needs root
        }
        EXPECT_EQ(kit::writeFileAtomically("target", "1"), target.reason);
        struct stat info;
        ASSERT_EQ(lstat("target", &info), 0);
        EXPECT_EQ(info.st_mode & S_IFMT, target.type);
        expectOnly(".", 1);
    }
}

}  // namespace
