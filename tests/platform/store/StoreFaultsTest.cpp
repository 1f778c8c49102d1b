#include <gtest/gtest.h>
#include <sqlite3.h>

#include <sys/stat.h>

#include <cctype>
#include <functional>

#include "platform/store/SqliteStore.h"
#include "platform/store/StoreFile.h"

namespace qb::testing {
namespace {

namespace fs = std::filesystem;

const char* const kSides[] = {"-wal", "-shm", "-journal"};

// The files in the store's folder whose names start with "save.db.damaged-" and end the way
// the store file does (no side suffix).
std::vector<fs::path> movedAside(const fs::path& dir) {
    std::vector<fs::path> out;
    for (const auto& e : fs::directory_iterator(dir)) {
        std::string name = e.path().filename().string();
        bool side = false;
        for (const char* s : kSides) side = side || name.ends_with(s);
        if (name.starts_with("save.db.damaged-") && !side) out.push_back(e.path());
    }
    return out;
}

void rawSql(const std::string& path, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

struct Damage {
    const char* what;
    std::function<void(StoreFile&)> make;
};
void PrintTo(const Damage& d, std::ostream* os) { *os << d.what; }

// Overwrites the second page, the save table's, with noise.
void tramplePageTwo(StoreFile& f) {
    {
        auto s = SqliteStore::open(f.path);
        for (int i = 0; i < 50; ++i) s->saveInt("k" + std::to_string(i), i);
    }
    std::string bytes = readFile(f.path);
    ASSERT_GE(bytes.size(), 8192u);
    for (size_t i = 4096; i < 8192; ++i) bytes[i] = char(0xA5 ^ (i * 7));
    writeFile(f.path, bytes);
}

// A store opened over something that is not a healthy save file.
class ReplacedStore : public StoreFile {
protected:
    // The store must start, having moved what stood at its path aside to exactly one place.
    void openMovingAside() {
        ::testing::internal::CaptureStderr();
        store = SqliteStore::open(path);
        err = ::testing::internal::GetCapturedStderr();
        ASSERT_NE(store, nullptr) << err;
        const auto found = movedAside(dir);
        ASSERT_EQ(found.size(), 1u) << err;
        aside = found[0];
    }
    // The fresh store in its place keeps a save across a reopening.
    void expectFreshStoreKeepsSaves() {
        ASSERT_TRUE(store->saveInt("Havecoin", 12));
        store.reset();
        EXPECT_EQ(open()->loadInt("Havecoin", 0), 12);
    }

    std::unique_ptr<SqliteStore> store;
    std::string err;   // what the store said while opening
    fs::path aside;
};

class DamagedStore : public ReplacedStore, public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedStore, IsMovedAsideWithItsSideFilesAndDefaultsLoad) {
    GetParam().make(*this);
    const std::string damaged = readFile(path);
    // Side files as a crash could leave them; their bytes must survive the move.
    for (const char* side : kSides) writeFile(path + side, std::string("side file ") + side);
    ASSERT_NO_FATAL_FAILURE(openMovingAside());

    EXPECT_EQ(readFile(aside.string()), damaged);
    for (const char* side : kSides) {
        EXPECT_EQ(readFile(aside.string() + side), std::string("side file ") + side) << side;
    }
    EXPECT_NE(err.find("damaged"), std::string::npos) << err;
    EXPECT_NE(err.find(aside.string()), std::string::npos) << "the message names where it went: " << err;

    EXPECT_EQ(store->loadInt("k3", -1), -1);
    EXPECT_EQ(store->loadIntArray("FrontATK", {1, 1}), (std::vector<int>{1, 1}));
    expectFreshStoreKeepsSaves();
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, DamagedStore,
    ::testing::Values(
        Damage{"NotADatabase", [](StoreFile& f) { writeFile(f.path, std::string(4096, 'x')); }},
        Damage{"TrampledPage", tramplePageTwo},
        Damage{"ForeignDatabase",
               [](StoreFile& f) { rawSql(f.path, "CREATE TABLE scores (name TEXT, points INTEGER)"); }},
        Damage{"ForeignSaveTable", [](StoreFile& f) { rawSql(f.path, "CREATE TABLE kv (key TEXT, value)"); }}),
    [](const auto& info) { return std::string(info.param.what); });

struct Stand {
    const char* what;   // as the message names it
    std::function<void(StoreFile&)> make;
};
void PrintTo(const Stand& s, std::ostream* os) { *os << s.what; }

class NotAFile : public ReplacedStore, public ::testing::WithParamInterface<Stand> {};

// Whatever stands where the file should be is renamed, not followed or removed.
TEST_P(NotAFile, IsMovedAsideAndAFreshStoreStarts) {
    GetParam().make(*this);
    ASSERT_NO_FATAL_FAILURE(openMovingAside());

    EXPECT_NE(err.find(std::string("is ") + GetParam().what + ", not a save file"), std::string::npos) << err;
    EXPECT_NE(err.find(aside.string()), std::string::npos) << err;
    EXPECT_FALSE(fs::exists(dir / "nowhere")) << "the link's target was created";
    if (fs::is_directory(aside)) {
        EXPECT_EQ(readFile((aside / "keep.txt").string()), "kept");
    }
    expectFreshStoreKeepsSaves();
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, NotAFile,
    ::testing::Values(
        Stand{"a folder",
              [](StoreFile& f) {
                  fs::create_directory(f.path);
                  writeFile(f.path + "/keep.txt", "kept");
              }},
        Stand{"a link to nothing", [](StoreFile& f) { fs::create_symlink(f.dir / "nowhere", f.path); }},
        Stand{"a link to a folder",
              [](StoreFile& f) {
                  fs::create_directory(f.dir / "elsewhere");
                  writeFile((f.dir / "elsewhere" / "keep.txt").string(), "kept");
                  fs::create_directory_symlink(f.dir / "elsewhere", f.path);
              }},
        Stand{"something other than a file", [](StoreFile& f) { ASSERT_EQ(mkfifo(f.path.c_str(), 0644), 0); }}),
    [](const auto& info) {
        std::string name;
        for (const char* c = info.param.what; *c; ++c)
            if (std::isalpha(static_cast<unsigned char>(*c))) name += *c;
        return name;
    });

// A second running copy of the game: it starts from the saved values, and its saves stay in its
// memory instead of overwriting the first copy's.
TEST_F(StoreFile, ASecondStoreOnTheSameFileStartsFromItButKeepsNothing) {
    auto first = open();
    ASSERT_TRUE(first->saveInt("Havecoin", 5));

    ::testing::internal::CaptureStderr();
    auto second = SqliteStore::open(path);
    std::string err = ::testing::internal::GetCapturedStderr();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(err.find("another copy of the game is using " + path), std::string::npos) << err;
    EXPECT_EQ(second->loadInt("Havecoin", 0), 5);
    ASSERT_TRUE(second->saveInt("Havecoin", 9));
    EXPECT_EQ(second->loadInt("Havecoin", 0), 9);

    EXPECT_EQ(first->loadInt("Havecoin", 0), 5);
    ASSERT_TRUE(first->saveInt("Havecoin", 6));
    second.reset();
    first.reset();
    ::testing::internal::CaptureStderr();
    auto again = open();
    err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(again->loadInt("Havecoin", 0), 6);
    EXPECT_EQ(err, "") << "the file is free again once the first copy has closed it";
}

TEST_F(StoreFile, HealthyStoreIsNotMovedAside) {
    open()->saveInt("Havecoin", 3);
    auto s = open();
    EXPECT_EQ(s->loadInt("Havecoin", 0), 3);
    EXPECT_TRUE(movedAside(dir).empty());
}

// Another program holding the write lock past the busy timeout makes saves fail.
TEST_F(StoreFile, FailingSaveIsReportedReturnsFalseAndKeepsTheOldValue) {
    auto s = open();
    ASSERT_TRUE(s->saveInt("Havecoin", 1));

    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);

    ::testing::internal::CaptureStderr();
    bool saved = s->saveInt("Havecoin", 2);
    bool savedArray = s->saveIntArray("HiScore", {1, 2, 3, 4});
    std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_FALSE(saved);
    EXPECT_FALSE(savedArray);
    EXPECT_NE(err.find("\"Havecoin\""), std::string::npos) << err;
    EXPECT_NE(err.find("\"HiScore\""), std::string::npos) << err;
    EXPECT_NE(s->lastSaveError().find("locked"), std::string::npos) << s->lastSaveError();

    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_EQ(s->loadInt("Havecoin", 0), 1);
    EXPECT_EQ(s->loadIntArray("HiScore", {0}), (std::vector<int>{0}));
    // The store goes on working once the lock is gone.
    EXPECT_TRUE(s->saveInt("Havecoin", 3));
    EXPECT_EQ(s->loadInt("Havecoin", 0), 3);
}

// A folder that cannot be made (a regular file stands in its place): the game still starts.
TEST_F(StoreFile, UnopenablePathFallsBackToMemoryWithAMessage) {
    writeFile((dir / "blocker").string(), "not a folder");
    const std::string blocked = (dir / "blocker" / "save.db").string();

    ::testing::internal::CaptureStderr();
    auto s = openStoreOrMemory(blocked);
    std::string err = ::testing::internal::GetCapturedStderr();
    ASSERT_NE(s, nullptr);
    EXPECT_NE(err.find(blocked), std::string::npos) << err;
    EXPECT_NE(err.find("memory"), std::string::npos) << err;
    EXPECT_EQ(readFile((dir / "blocker").string()), "not a folder");

    EXPECT_TRUE(s->saveInt("Havecoin", 9));
    EXPECT_EQ(s->loadInt("Havecoin", 0), 9);
}

TEST_F(StoreFile, MissingFolderIsCreated) {
    const std::string nested = (dir / "a" / "b" / "save.db").string();
    openStoreOrMemory(nested)->saveInt("Havecoin", 4);
    EXPECT_EQ(SqliteStore::open(nested)->loadInt("Havecoin", 0), 4);
}

}  // namespace
}  // namespace qb::testing
