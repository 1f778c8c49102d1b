/*
 * Runs the program as a child process on data folders that are read-only, blocked, locked by
 * another connection or not given, and checks its exit code, its messages and the files it leaves.
 * A test first prepares the folder, writing any script file while it still can, then starts the
 * program and searches the combined output. Where a test takes permissions away, it gives them
 * back as soon as the program has ended, because the fixture's clean-up must be able to delete the
 * folder.
 */
#include <sqlite3.h>

#include <algorithm>

#include "app/Driver.h"

namespace {

using qb::testing::Driver;
using qb::testing::Outcome;
namespace fs = std::filesystem;

// Fills the store in a run of its own; a later process that shows 1234 must have read it from
// disk.
const char* const kSavedCoins = "set PlayerStatus.Havecoin 1234\nsave Havecoin\nquit\n";

// Lists the names directly inside the folder. The iterator gives them in no fixed order, so they
// are sorted to let two listings be compared with ==.
std::vector<std::string> entries(const fs::path& dir) {
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(dir)) out.push_back(e.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
}

// Permissions do not hold back root: as root the program runs as nobody instead.
std::string asUnprivileged() { return geteuid() == 0 ? "setpriv --reuid=65534 --regid=65534 --clear-groups" : ""; }

TEST_F(Driver, AReadOnlyDataFolderLoadsTheSavedValuesAndSaysTheyWillNotBeKept) {
    ASSERT_EQ(script(kSavedCoins).exitCode, 0);
    // Both scripts are written before the permissions change, because the folder takes no new
    // files afterwards.
    fs::path file = data / "scenario.txt", dump = data / "dump.txt";
    std::ofstream(file) << "set PlayerStatus.Havecoin 99\nsave Havecoin\nquit\n";
    std::ofstream(dump) << "dump PlayerStatus.Havecoin\n";
    // Replaces the whole mode with r-xr-xr-x. The bits for others matter when the program runs as
    // uid 65534, which must still enter and read the folder.
    fs::permissions(data, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                              fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    // Taken after the scripts are in place, so a difference later can only be a name added or
    // removed during the runs.
    const auto before = entries(data);

    // script() would not do here: it writes scenario.txt into the folder and has no way to pass a
    // prefix.
    Outcome r = exec("--headless --data " + data.string() + " --script " + file.string(), asUnprivileged());
    Outcome shown = exec("--headless --data " + data.string() + " --script " + dump.string(), asUnprivileged());
    fs::permissions(data, fs::perms::owner_all, fs::perm_options::add);

    EXPECT_EQ(r.exitCode, 0) << r.out;
    EXPECT_NE(r.out.find("read-only"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("progress will not be kept"), std::string::npos) << r.out;
    // 1234 and not the 99 of the first run: the saved value was loaded, and the later save did not
    // reach the disk.
    EXPECT_NE(shown.out.find(R"({"PlayerStatus.Havecoin": 1234})"), std::string::npos) << shown.out;
    EXPECT_EQ(entries(data), before);
}

// Where the folder standing for the store cannot be moved aside, the game says so and goes on.
TEST_F(Driver, AFolderInPlaceOfTheStoreThatCannotBeMovedRunsFromMemory) {
    fs::create_directory(data / "save.sqlite3");
    fs::path file = data / "scenario.txt";
    std::ofstream(file) << "set PlayerStatus.Havecoin 7\nsave Havecoin\ndump PlayerStatus.Havecoin\n";
    // Moving an entry aside needs write permission on the folder that holds it, so taking that
    // away is enough to block the rename.
    fs::permissions(data, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    Outcome r = exec("--headless --data " + data.string() + " --script " + file.string(), asUnprivileged());
    fs::permissions(data, fs::perms::owner_all, fs::perm_options::add);

    EXPECT_EQ(r.exitCode, 0) << r.out;
    EXPECT_NE(r.out.find("save.sqlite3 is a folder, not a save file, and could not be moved aside"), std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("keeping progress in memory only"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find(R"({"PlayerStatus.Havecoin": 7})"), std::string::npos) << r.out;
    EXPECT_TRUE(fs::is_directory(data / "save.sqlite3"));
}

// Another program holds the store's write lock: the script's save fails with that cause.
TEST_F(Driver, AFailedSaveInAScriptSaysWhy) {
    ASSERT_EQ(script(kSavedCoins).exitCode, 0);
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open((data / "save.sqlite3").c_str(), &other), SQLITE_OK);
    // BEGIN IMMEDIATE takes the write lock at once. A plain BEGIN would wait for the first write
    // and lock nothing.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    Outcome r = script("set PlayerStatus.Havecoin 5\nsave Havecoin\n");
    // script() returns only when the program has ended, so the lock was held for its whole run.
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_EQ(r.exitCode, 2) << r.out;
    EXPECT_NE(r.out.find("line 2: could not save 'Havecoin': database is locked"), std::string::npos) << r.out;
}

// Without --data the store goes only into the per-user folder; with none, it stays in memory.
TEST_F(Driver, WithoutAPerUserFolderTheStoreStaysInMemory) {
    struct Case {
        std::string env;
        const char* message;   // empty: a store file is made under data/home
    };
    const std::string home = (data / "home").string();
    const fs::path file = data / "save.txt";
    std::ofstream(file) << "set PlayerStatus.Havecoin 3\nsave Havecoin\n";
    // These cases fix the order of choice: an empty or relative XDG_DATA_HOME counts as unset and
    // HOME is tried next, which must itself be absolute. /proc refuses new folders even to root,
    // so it stands for a home that cannot be made.
    const Case cases[] = {
        {"env -u XDG_DATA_HOME HOME=/proc/qb-no-home", "cannot create the folder of /proc/qb-no-home/"},
        {"env XDG_DATA_HOME= HOME=/proc/qb-no-home", "cannot create the folder of /proc/qb-no-home/"},
        {"env -u XDG_DATA_HOME -u HOME", "no per-user data folder"},
        {"env XDG_DATA_HOME= HOME=", "no per-user data folder"},
        {"env XDG_DATA_HOME=relative HOME=relative", "no per-user data folder"},
        {"env XDG_DATA_HOME= HOME=" + home, ""},
        {"env XDG_DATA_HOME=relative HOME=" + home, ""},
    };
    for (const Case& c : cases) {
        fs::path cwd = data / "cwd";
        // Both folders are cleared for each case, so a store left by an earlier one cannot satisfy
        // or spoil a check. The home is not made again: the program has to create it.
        fs::remove_all(cwd);
        fs::remove_all(home);
        fs::create_directories(cwd);
        // The program starts inside the empty cwd, so a store placed by a relative path would show
        // up there.
        Outcome r = exec("--headless --script " + file.string(), "cd " + cwd.string() + " && " + c.env);
        EXPECT_EQ(r.exitCode, 0) << c.env << r.out;
        EXPECT_TRUE(fs::is_empty(cwd)) << c.env;
        // An empty base joined to the folder name would end up at the root of the file system.
        EXPECT_FALSE(fs::exists("/Quellbarrow")) << c.env;
        if (*c.message) {
            EXPECT_NE(r.out.find(c.message), std::string::npos) << c.env << r.out;
            EXPECT_NE(r.out.find("memory"), std::string::npos) << c.env << r.out;
        } else {
            EXPECT_TRUE(fs::exists(home + "/.local/share/Quellbarrow/Quellbarrow/save.sqlite3")) << c.env << r.out;
        }
    }
}

}  // namespace
