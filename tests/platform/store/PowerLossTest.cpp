#include <gtest/gtest.h>

#include <map>
#include <optional>

#include "platform/store/PowerLossVfs.h"
#include "platform/store/SqliteStore.h"
#include "platform/store/StoreFile.h"

namespace qb::testing {
namespace {

// A store folder with the power-loss layer under every SQLite file it opens.
class PowerLoss : public StoreFile {
public:
    // The n-th save of a run: small ints over eight keys, and every fifth an array long enough
    // to spill over its page.
    static std::pair<std::string, Stored> nth(int n) {
        if (n % 5 == 0) return {"a" + std::to_string(n % 3), std::vector<int>(700, n)};
        return {"k" + std::to_string(n % 8), n};
    }
    static Stored blank(const Stored& like) {
        return std::holds_alternative<int>(like) ? Stored{0} : Stored{std::vector<int>{}};
    }

    struct Run {
        std::map<std::string, Stored> held;   // what each key must hold after the cut
        std::optional<std::pair<std::string, Stored>> inFlight;   // the save the cut failed
        long opsAfterOpen = 0;
    };

    // Opens the store and saves `saves` values until one fails; the store is closed on return.
    Run saveUntilCut(int saves) {
        Run run;
        auto store = SqliteStore::open(path);
        run.opsAfterOpen = vfs.ops();
        if (!store) return run;
        for (int n = 1; n <= saves; ++n) {
            auto [key, value] = nth(n);
            if (!save(*store, key, value)) {
                run.inFlight = {key, value};
                break;
            }
            run.held[key] = value;
        }
        return run;
    }

    // Reopens after the power is back; counts a failed save found whole in `inFlightKept`.
    void expectEverySaveThatReturned(const Run& run, long cut) {
        ::testing::internal::CaptureStderr();
        auto store = SqliteStore::open(path);
        std::string err = ::testing::internal::GetCapturedStderr();
        ASSERT_NE(store, nullptr) << "cut at op " << cut << ": " << err;
        EXPECT_EQ(err, "") << "cut at op " << cut << ": the file must not be damaged";
        for (const auto& [key, value] : run.held) {
            Stored got = load(*store, key, blank(value));
            if (run.inFlight && run.inFlight->first == key && got == run.inFlight->second) {
                ++inFlightKept;
                continue;
            }
            EXPECT_EQ(got, value) << "cut at op " << cut << ": " << key << " lost its last returned save";
        }
    }

    void freshFolder() {
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }

    PowerLossVfs vfs;
    int inFlightKept = 0;
};

// Every write, truncation and sync of a fresh store's open and first 40 saves, in turn.
TEST_F(PowerLoss, CutAtEachStepOfTheFirstSavesKeepsEverySaveThatReturned) {
    constexpr int kSaves = 40;
    const long before = vfs.ops();
    saveUntilCut(kSaves);
    const long steps = vfs.ops() - before;
    ASSERT_GT(steps, kSaves) << "each save writes and syncs at least once";

    int cutsDuringSaves = 0;
    for (long cut = 1; cut <= steps; ++cut) {
        freshFolder();
        vfs.cutPowerAt(cut);
        Run run = saveUntilCut(kSaves);
        ASSERT_TRUE(vfs.powerIsOff()) << "cut " << cut << " never came";
        vfs.restorePower();
        if (run.inFlight) ++cutsDuringSaves;
        expectEverySaveThatReturned(run, cut);
    }
    EXPECT_GT(cutsDuringSaves, kSaves) << "most cuts must land inside saves";
    std::cout << steps << " cut points, " << cutsDuringSaves << " inside saves, " << inFlightKept
              << " failed saves found whole\n";
}

// The log is copied into the file every thousand pages or so: cut at every step of the first copy
// and of the saves that start the log over after it.
TEST_F(PowerLoss, CutDuringTheCopyOfTheLogIntoTheFileKeepsEverySaveThatReturned) {
    constexpr int kSaves = 600;
    const long before = vfs.ops();
    Run dry = saveUntilCut(kSaves);
    ASSERT_FALSE(dry.inFlight);
    std::vector<long> copy;   // the first copy's steps on the file, counted from the open
    for (long op : vfs.opsOn(path))
        if (op > dry.opsAfterOpen && (copy.empty() || op - before == copy.back() + 1)) copy.push_back(op - before);
    ASSERT_FALSE(copy.empty()) << "no save copied the log into the file";

    for (long cut = copy.front() - 3; cut <= copy.back() + 20; ++cut) {
        freshFolder();
        vfs.cutPowerAt(cut);
        Run run = saveUntilCut(kSaves);
        ASSERT_TRUE(run.inFlight) << "cut " << cut << " fell outside the saves";
        vfs.restorePower();
        expectEverySaveThatReturned(run, cut);
        EXPECT_GT(run.held.size(), 8u);
    }
}

// The layer itself: a cut keeps what was synced and drops what was written after.
TEST_F(PowerLoss, DropsWritesNotYetSyncedAndKeepsSyncedOnes) {
    auto sql = [&](const char* text) {
        sqlite3* db = nullptr;
        EXPECT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
        std::string out;
        auto add = [](void* o, int, char** values, char**) {
            *static_cast<std::string*>(o) += std::string(values[0] ? values[0] : "NULL") + ";";
            return 0;
        };
        EXPECT_EQ(sqlite3_exec(db, text, add, &out, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
        sqlite3_close(db);
        return out;
    };
    sql("PRAGMA synchronous=FULL; CREATE TABLE t(x); INSERT INTO t VALUES (1)");
    sql("PRAGMA synchronous=OFF; INSERT INTO t VALUES (2); UPDATE t SET x = 10 WHERE x = 1");
    ASSERT_EQ(sql("SELECT x FROM t ORDER BY x"), "2;10;") << "before the cut the writes are there";
    vfs.restorePower();
    EXPECT_EQ(sql("SELECT x FROM t ORDER BY x"), "1;");
    EXPECT_EQ(sql("PRAGMA integrity_check"), "ok;");
}

// A full disk: the save says so, the store goes on loading and saving once there is room, and the
// values saved before are intact after a reopen.
class DiskFull : public PowerLoss, public ::testing::WithParamInterface<int64_t> {};

TEST_P(DiskFull, TheSaveFailsWithTheReasonAndEarlierSavesStay) {
    auto store = SqliteStore::open(path);
    ASSERT_NE(store, nullptr);
    ASSERT_TRUE(store->saveInt("GetCoin", 120));
    ASSERT_TRUE(store->saveIntArray("FrontATK", {3, 2, 1}));

    vfs.limitSpace(GetParam());
    bool failed = false;
    int saved = 0;
    for (int n = 0; n < 50 && !failed; ++n) {
        failed = !store->saveIntArray("Big" + std::to_string(n), std::vector<int>(2000, n));
        saved += !failed;
    }
    ASSERT_TRUE(failed) << "the budget of " << GetParam() << " bytes never ran out";
    EXPECT_NE(store->lastSaveError().find("full"), std::string::npos) << store->lastSaveError();

    // The program goes on: what was saved still loads, and saves work again once there is room.
    EXPECT_EQ(store->loadInt("GetCoin", 0), 120);
    EXPECT_FALSE(store->saveInt("GetCoin", 121));
    EXPECT_EQ(store->loadInt("GetCoin", 0), 120);
    vfs.limitSpace(-1);
    ASSERT_TRUE(store->saveInt("Later", 7)) << store->lastSaveError();
    store.reset();

    ::testing::internal::CaptureStderr();
    store = SqliteStore::open(path);
    std::string err = ::testing::internal::GetCapturedStderr();
    ASSERT_NE(store, nullptr) << err;
    EXPECT_EQ(err, "");
    EXPECT_EQ(store->loadInt("GetCoin", 0), 120);
    EXPECT_EQ(store->loadIntArray("FrontATK", {}), (std::vector<int>{3, 2, 1}));
    EXPECT_EQ(store->loadInt("Later", 0), 7);
    for (int n = 0; n < saved; ++n)
        EXPECT_EQ(store->loadIntArray("Big" + std::to_string(n), {}), std::vector<int>(2000, n)) << n;
}

// From no room at all to room for several of the big saves.
INSTANTIATE_TEST_SUITE_P(Budgets, DiskFull, ::testing::Values(0, 100, 4096, 10000, 40000));

}  // namespace
}  // namespace qb::testing
