// Where the game finds its data and where it writes: the installed layout,
// the XDG folders, and the real probe of a folder that takes files.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <ostream>
#include <string>

#include "platform/host.h"
#include "platform/kit.h"
#include "shell/keeping/folders.h"
#include "tests/support/test_support.h"

using testing_support::readFile;
using testing_support::ScratchDir;
using testing_support::writeFile;

namespace {

// An environment of the test's own, with "@" standing for the scratch folder.
class FakeEnvironment {
public:
    // Takes the map by value, so each "@" can be replaced in place: with the scratch folder at
    // /tmp/x, "@/home" is kept as "/tmp/x/home". An empty value is stored as it is, which keeps a
    // variable set to nothing apart from one that is not set.
    FakeEnvironment(std::map<std::string, std::string> values, const std::string& root) {
        for (auto& [name, value] : values) {
            if (!value.empty() && value[0] == '@') value = root + value.substr(1);
            values_[name] = value;
        }
    }
    // The function returned holds this object's address, and the pointers it gives point into
    // values_, so the environment has to outlive both. A name that is not listed gives null, as
    // getenv does; a listed empty one gives "".
    EnvironmentLookup lookup() const {
        return [this](const char* name) -> const char* {
            const auto found = values_.find(name);
            return found == values_.end() ? nullptr : found->second.c_str();
        };
    }

private:
    std::map<std::string, std::string> values_;
};

class FoldersTest : public ::testing::Test {
protected:
    // A plain joining of two strings: the relative part brings its own leading slash.
    std::string at(const std::string& relative) const { return scratch.path() + relative; }
    // The tests make folders by relative names and ask for them through at(), which relies on the
    // scratch folder being the working directory while the test runs.
    ScratchDir scratch;
};

TEST_F(FoldersTest, TheGameFolderIsTheExecutablesOrTheInstalledOne) {
    // Three places for an executable: build/game has a sys/ beside it, usr/games has none but its
    // installed data do, and bare has neither.
    std::filesystem::create_directories("build/game/sys");
    std::filesystem::create_directories("usr/games");
    std::filesystem::create_directories("usr/share/games/lexitura/sys");
    std::filesystem::create_directories("bare");
    // Taken from the executable's folder: /usr/games with this path is /usr/share/games/lexitura,
    // and the answer is expected with the ".." already resolved.
    const std::string installed = "../share/games/lexitura";
    EXPECT_EQ(defaultGameFolder(at("/build/game"), installed), at("/build/game"));
    EXPECT_EQ(defaultGameFolder(at("/usr/games"), installed), at("/usr/share/games/lexitura"));
    // Neither folder has data here, so the answer falls back to the executable's own folder.
    EXPECT_EQ(defaultGameFolder(at("/bare"), installed), at("/bare"));
    // An empty installed path switches the second place off, even though the data are there.
    EXPECT_EQ(defaultGameFolder(at("/usr/games"), ""), at("/usr/games"));
    // Only the installed data makes an installed game, which never writes
    // under its installation.
    EXPECT_FALSE(runsInstalled(at("/build/game"), installed));
    EXPECT_TRUE(runsInstalled(at("/usr/games"), installed));
    EXPECT_FALSE(runsInstalled(at("/bare"), installed));
    EXPECT_FALSE(runsInstalled(at("/usr/games"), ""));
}

// Shared by the config and the state suites, which differ in the function they call and in their
// values.
struct ConfigCase {
    const char* name;
    std::map<std::string, std::string> env;
    const char* expected;  // "@" for the scratch folder; "" for none
    // GoogleTest finds this by argument lookup and prints the case's name instead of the bytes of
    // the struct.
    friend void PrintTo(const ConfigCase& c, std::ostream* os) { *os << c.name; }
};

class ConfigFolder : public FoldersTest, public ::testing::WithParamInterface<ConfigCase> {};

TEST_P(ConfigFolder, FollowsTheBaseDirectoryRules) {
    const ConfigCase& c = GetParam();
    const FakeEnvironment env(c.env, scratch.path());
    // "@/xdg/lexitura" becomes the scratch path followed by "/xdg/lexitura". For "" the first
    // character is the closing NUL, so the empty string is compared as it stands.
    const std::string expected = c.expected[0] == '@' ? at(c.expected + 1) : c.expected;
    EXPECT_EQ(userConfigFolder(env.lookup()), expected);
}

// The XDG variable counts when it holds an absolute path; empty or relative, it gives way to
// .config under HOME. A relative HOME is no better than none, and the answer is then empty. The
// names become parts of test names, so they have to be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Environments, ConfigFolder,
    ::testing::Values(ConfigCase{"xdg", {{"XDG_CONFIG_HOME", "@/xdg"}, {"HOME", "@/home"}}, "@/xdg/lexitura"},
                      ConfigCase{"home", {{"HOME", "@/home"}}, "@/home/.config/lexitura"},
                      ConfigCase{"emptyXdg", {{"XDG_CONFIG_HOME", ""}, {"HOME", "@/home"}}, "@/home/.config/lexitura"},
                      ConfigCase{
                          "relativeXdg", {{"XDG_CONFIG_HOME", "xdg"}, {"HOME", "@/home"}}, "@/home/.config/lexitura"},
                      ConfigCase{"nothing", {}, ""}, ConfigCase{"relativeHome", {{"HOME", "home"}}, ""}),
    [](const ::testing::TestParamInfo<ConfigCase>& info) { return std::string(info.param.name); });

// A fixture class of its own, because GoogleTest ties the instantiated values to the class:
// sharing ConfigFolder would run the config cases here as well.
class StateFolder : public FoldersTest, public ::testing::WithParamInterface<ConfigCase> {};

TEST_P(StateFolder, FollowsTheBaseDirectoryRules) {
    const ConfigCase& c = GetParam();
    const FakeEnvironment env(c.env, scratch.path());
    const std::string expected = c.expected[0] == '@' ? at(c.expected + 1) : c.expected;
    EXPECT_EQ(userStateFolder(env.lookup()), expected);
}

// The same rules as for the config folder, with .local/state as the fallback. "configIsNotState"
// sets the config variable alone, which must not move the state folder.
INSTANTIATE_TEST_SUITE_P(
    Environments, StateFolder,
    ::testing::Values(
        ConfigCase{"xdg", {{"XDG_STATE_HOME", "@/xdg"}, {"HOME", "@/home"}}, "@/xdg/lexitura"},
        ConfigCase{"home", {{"HOME", "@/home"}}, "@/home/.local/state/lexitura"},
        ConfigCase{"emptyXdg", {{"XDG_STATE_HOME", ""}, {"HOME", "@/home"}}, "@/home/.local/state/lexitura"},
        ConfigCase{"relativeXdg", {{"XDG_STATE_HOME", "xdg"}, {"HOME", "@/home"}}, "@/home/.local/state/lexitura"},
        ConfigCase{
            "configIsNotState", {{"XDG_CONFIG_HOME", "@/cfg"}, {"HOME", "@/home"}}, "@/home/.local/state/lexitura"},
        ConfigCase{"nothing", {}, ""}, ConfigCase{"relativeHome", {{"HOME", "home"}}, ""}),
    [](const ::testing::TestParamInfo<ConfigCase>& info) { return std::string(info.param.name); });

struct PicturesCase {
    const char* name;
    std::map<std::string, std::string> env;
    const char* userDirs;  // user-dirs.dirs in ~/.config; null: none
    // Has to begin with "@", since the test skips the first character without looking at it.
    const char* expected;
    friend void PrintTo(const PicturesCase& c, std::ostream* os) { *os << c.name; }
};

class PicturesFolder : public FoldersTest, public ::testing::WithParamInterface<PicturesCase> {};

TEST_P(PicturesFolder, IsTheFirstExistingOneElseTheConfigFolder) {
    const PicturesCase& c = GetParam();
    // All three folders exist in every case, so the one returned shows which source was asked
    // first, not merely which folder was there.
    std::filesystem::create_directories("home/Pictures");
    std::filesystem::create_directories("home/Bilder");
    std::filesystem::create_directories("shots");
    if (c.userDirs) writeFile("home/.config/user-dirs.dirs", c.userDirs);
    const FakeEnvironment env(c.env, scratch.path());
    EXPECT_EQ(userPicturesFolder(env.lookup()), at(c.expected + 1));
}

// The order under test is the variable, then user-dirs.dirs, then ~/Pictures, then the config
// folder. A source naming a folder that does not exist is passed over: "$HOME/Fotos" is never
// made, so ~/Pictures is the answer. In the last case nothing exists under @/nobody, and the
// config folder is given although it has not been made either.
INSTANTIATE_TEST_SUITE_P(
    Environments, PicturesFolder,
    ::testing::Values(
        PicturesCase{"variable", {{"XDG_PICTURES_DIR", "@/shots"}, {"HOME", "@/home"}}, nullptr, "@/shots"},
        PicturesCase{
            "variableMissingFolder", {{"XDG_PICTURES_DIR", "@/none"}, {"HOME", "@/home"}}, nullptr, "@/home/Pictures"},
        PicturesCase{"userDirs",
                     {{"HOME", "@/home"}},
                     "# written by the desktop\nXDG_PICTURES_DIR=\"$HOME/Bilder\"\n",
                     "@/home/Bilder"},
        PicturesCase{
            "userDirsMissingFolder", {{"HOME", "@/home"}}, "XDG_PICTURES_DIR=\"$HOME/Fotos\"\n", "@/home/Pictures"},
        PicturesCase{"homePictures", {{"HOME", "@/home"}}, nullptr, "@/home/Pictures"},
        PicturesCase{
            "noPicturesFolder", {{"HOME", "@/nobody"}, {"XDG_CONFIG_HOME", "@/cfg"}}, nullptr, "@/cfg/lexitura"}),
    [](const ::testing::TestParamInfo<PicturesCase>& info) { return std::string(info.param.name); });

TEST_F(FoldersTest, TheProbeCreatesAFileForRealAndLeavesNothing) {
    std::filesystem::create_directories("open");
    EXPECT_TRUE(folderTakesFiles(at("/open")));
    // The probe's own file has to be gone again.
    EXPECT_TRUE(std::filesystem::is_empty("open"));
    EXPECT_FALSE(folderTakesFiles(at("/missing")));
    writeFile("plain", "a file, not a folder");
    EXPECT_FALSE(folderTakesFiles(at("/plain")));
}

TEST_F(FoldersTest, AWritableGameFolderKeepsEverythingInIt) {
    const FakeEnvironment env({{"HOME", "@/home"}}, scratch.path());
    // The first flag is for sys/, the second for the game folder itself. An empty userFile means
    // that the setting stays in folderFile.
    const WriteLocations locations = chooseWriteLocations(true, true, env.lookup());
    EXPECT_EQ(locations.language.userFile, "");
    EXPECT_EQ(locations.language.folderFile, "sys/lang.cfg");
    EXPECT_EQ(locations.screenshotFolder, ".");
    EXPECT_FALSE(locations.announceScreenshots);
    EXPECT_EQ(locations.stateFolder, "state");
}

TEST_F(FoldersTest, AReadOnlyGameFolderSendsEverythingToTheUsersFolders) {
    // Needed for the screenshot check below: without this folder the pictures would go to
    // ~/.config/lexitura.
    std::filesystem::create_directories("home/Pictures");
    const FakeEnvironment env({{"HOME", "@/home"}}, scratch.path());
    const WriteLocations locations = chooseWriteLocations(false, false, env.lookup());
    EXPECT_EQ(locations.language.userFile, at("/home/.config/lexitura/lang.cfg"));
    EXPECT_EQ(locations.language.folderFile, "sys/lang.cfg");
    EXPECT_EQ(locations.screenshotFolder, at("/home/Pictures"));
    EXPECT_TRUE(locations.announceScreenshots);
    EXPECT_EQ(locations.stateFolder, at("/home/.local/state/lexitura"));

    // A read-only sys/ in a writable folder moves only the setting.
    const WriteLocations settingOnly = chooseWriteLocations(false, true, env.lookup());
    EXPECT_EQ(settingOnly.language.userFile, at("/home/.config/lexitura/lang.cfg"));
    EXPECT_EQ(settingOnly.stateFolder, "state");

    // With no home at all there is nowhere else, and still nothing goes into
    // the game's folder: the setting is read from it but never written.
    const FakeEnvironment none({}, scratch.path());
    const WriteLocations stranded = chooseWriteLocations(false, false, none.lookup());
    EXPECT_EQ(stranded.language.userFile, "");
    EXPECT_EQ(stranded.language.folderFile, "sys/lang.cfg");
    // What tells this case from a writable game folder, where userFile is empty too.
    EXPECT_FALSE(stranded.language.folderWritable);
    // Empty stands for no place at all, unlike "." for the game's own folder.
    EXPECT_EQ(stranded.screenshotFolder, "");
    EXPECT_FALSE(stranded.announceScreenshots);
    EXPECT_EQ(stranded.stateFolder, "");
}

// F12 in an installed game: the picture lands in the folder chosen above,
// which is created when missing, and its name is given on standard error.
TEST_F(FoldersTest, AnF12PictureLandsInTheChosenFolderAndIsNamed) {
    const FakeEnvironment env({{"HOME", "@/home"}}, scratch.path());  // no ~/Pictures
    const WriteLocations locations = chooseWriteLocations(false, false, env.lookup());
    // An assertion that stops the test, because both file names below are built on this folder.
    ASSERT_EQ(locations.screenshotFolder, at("/home/.config/lexitura"));

    // A whole screen of pixels: saveScreenshot is given a bare pointer without a size, so the
    // buffer must not be smaller.
    const std::vector<std::uint32_t> pixels(kit::ScreenWidth * kit::ScreenHeight, 0xff00ff00);
    // Handed to both calls, which carry the count on in it.
    int number = 0;
    testing::internal::CaptureStderr();
    const std::string first =
        kit::saveScreenshot(locations.screenshotFolder, pixels.data(), number, locations.announceScreenshots);
    const std::string second =
        kit::saveScreenshot(locations.screenshotFolder, pixels.data(), number, locations.announceScreenshots);
    // Ends the capture begun above; GoogleTest allows one capture of the stream at a time.
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(first, at("/home/.config/lexitura/lexitura-1.png"));
    EXPECT_EQ(second, at("/home/.config/lexitura/lexitura-2.png"));
    EXPECT_EQ(err, "lexitura: screenshot saved as " + first + "\nlexitura: screenshot saved as " + second + "\n");
    // The eight-byte signature that opens a PNG file; the rest of the picture is not compared.
    EXPECT_EQ(readFile(first).compare(0, 8, "\x89PNG\r\n\x1a\n"), 0);
}

TEST_F(FoldersTest, ScreenshotNumbersSkipTakenNamesAndAFailureIsOneLine) {
    std::filesystem::create_directories("shots");
    writeFile("shots/lexitura-1.png", "taken");
    writeFile("shots/lexitura-3.png", "taken");
    int number = 0;
    // From 0, number 1 is taken, so 2 is given. No file is written for it, so the next call gets
    // past 2 by the count kept in number, finds 3 taken and gives 4.
    EXPECT_EQ(kit::nextScreenshotPath(at("/shots"), number), at("/shots/lexitura-2.png"));
    EXPECT_EQ(kit::nextScreenshotPath(at("/shots"), number), at("/shots/lexitura-4.png"));

    const std::vector<std::uint32_t> pixels(kit::ScreenWidth * kit::ScreenHeight, 0);
    // A plain file in the middle of the path makes the folder impossible to create for any user,
    // root included, which taking away permissions would not.
    writeFile("blocked", "a file where the folder should be");
    number = 0;
    testing::internal::CaptureStderr();
    // The empty name is how a failed save is told to the caller.
    EXPECT_EQ(kit::saveScreenshot(at("/blocked/shots"), pixels.data(), number, true), "");
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("lexitura: cannot create the screenshot folder"), std::string::npos) << err;
    // The first newline is the last character, so there is exactly one line. This leans on the
    // check before it: for an empty text both sides would be npos.
    EXPECT_EQ(err.find('\n'), err.size() - 1) << err;
}

}  // namespace
