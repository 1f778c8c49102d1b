/*
 * Runs SqliteStore on real database files and checks what it gives back after a reopen, from a
 * second connection, from a copy of the files and from rows written by hand. The Stored variant
 * with save and load lets one loop cover all the value types, and printed turns values into text
 * so that type and exact value are compared together. A load that finds no usable value must
 * return the caller's default, so most tests use defaults that differ from what was stored.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <charconv>
#include <climits>

#include "platform/store/SqliteStore.h"
#include "platform/store/StoreFile.h"

namespace qb::testing {
namespace {

// Exact text of a value with its type: equal texts mean equal values (floats to the bit, -0 too).
std::string printed(const Stored& v) {
    return std::visit(
        [](const auto& x) -> std::string {
            using T = std::decay_t<decltype(x)>;
            // Arrays and dates need branches of their own because std::to_string takes neither.
            if constexpr (std::is_same_v<T, std::vector<int>>) {
                std::string s = "int[] [";
                for (int i : x) s += std::to_string(i) + " ";
                return s + "]";
            } else if constexpr (std::is_same_v<T, DateTime>) {
                return "datetime " + std::to_string(x.ms);
            } else if constexpr (std::is_same_v<T, float>) {
                char buf[32];
                // Without a precision, to_chars writes the shortest text that reads back as the
                // same float, so neighbouring floats print differently and negative zero keeps its
                // sign.
                auto end = std::to_chars(buf, buf + sizeof buf, x).ptr;
                return "float " + std::string(buf, end);
            } else {
                // The prefix keeps true apart from the int 1, since both become the text 1.
                return (std::is_same_v<T, bool> ? "bool " : "int ") + std::to_string(x);
            }
        },
        v);
}

// One (key, value, different default) per row; every type and its extremes.
struct RoundTrip {
    std::string key;
    Stored value;
    // Differs from value so that a load falling back to it is noticed. The empty array is the
    // exception: a longer default would fill it up, so its default is empty as well.
    Stored def;
};

// 1e-45f rounds to the smallest float above zero. The last key holds a quote and SQL text, so it
// comes back only if the key reaches SQLite as plain data.
const std::vector<RoundTrip> kRoundTrips = {
    {"int max", INT_MAX, 0},
    {"int min", INT_MIN, 0},
    {"int minus one", -1, 0},
    {"bool true", true, false},
    {"bool false", false, true},
    {"float tenth", 0.1f, 0.5f},
    {"float largest", 3.4028235e38f, 0.5f},
    {"float subnormal", 1e-45f, 0.5f},
    {"float negative zero", -0.0f, 0.5f},
    {"int array extremes", std::vector<int>{INT_MIN, -1, 0, INT_MAX}, std::vector<int>{}},
    {"int array empty", std::vector<int>{}, std::vector<int>{}},
    {"date before the epoch", DateTime{-1}, DateTime{42}},
    {"date in 2100 with ms", DateTime{4102444800123}, DateTime{42}},
    {"it's; DROP TABLE kv; --", 3, 0},
};

TEST_F(StoreFile, EveryTypeRoundTripsAcrossReopening) {
    {
        // The inner block ends this store's life before the next open, so the loads below cannot
        // be answered from its memory.
        auto s = open();
        for (const RoundTrip& r : kRoundTrips) EXPECT_TRUE(save(*s, r.key, r.value)) << r.key;
    }
    auto s = open();
    // Loading starts after all the saves, so a row that overwrote another would show up here.
    for (const RoundTrip& r : kRoundTrips) {
        EXPECT_EQ(printed(load(*s, r.key, r.def)), printed(r.value)) << r.key;
    }
}

// Nothing is saved in this test; the value column goes unused and each load must return its own
// def exactly.
TEST_F(StoreFile, AbsentKeyLoadsTheDefault) {
    auto s = open();
    for (const RoundTrip& r : kRoundTrips) EXPECT_EQ(printed(load(*s, r.key, r.def)), printed(r.def)) << r.key;
}

// Committed when save returns: a second connection sees it while the first is still open.
TEST_F(StoreFile, SaveIsCommittedWhenItReturns) {
    auto writer = open();
    ASSERT_TRUE(writer->saveIntArray("HiScore", {10, 20, 30, 40}));
    ASSERT_TRUE(writer->saveInt("Havecoin", 5));
    // The second save to the same key must win, so the reader expects 6 and not 5.
    ASSERT_TRUE(writer->saveInt("Havecoin", 6));
    auto reader = open();
    EXPECT_EQ(reader->loadIntArray("HiScore", {}), (std::vector<int>{10, 20, 30, 40}));
    EXPECT_EQ(reader->loadInt("Havecoin", 0), 6);
}

// The program killed right after a save: the files as they are on disk at that moment (the log
// not yet folded into the main file) still hold it.
TEST_F(StoreFile, SaveSurvivesTheProgramBeingKilled) {
    // Must stay open while the files are copied: when the last connection closes, SQLite normally
    // folds the log into the main file and deletes it.
    auto s = open();
    ASSERT_TRUE(s->saveInt("Havecoin", 250));
    ASSERT_TRUE(s->saveIntArray("CostumeLv", {2, 0, 0, 0, 1, 0, 0, 0}));
    const std::string snapshot = (dir / "killed.db").string();
    // SQLite finds the log by the database's name plus the suffix, so the copies keep the
    // suffixes.
    for (const char* suffix : {"", "-wal", "-shm"})
        if (std::filesystem::exists(path + suffix)) std::filesystem::copy_file(path + suffix, snapshot + suffix);
    // Without the log in the copy, the loads below would prove nothing about saves still waiting
    // there.
    ASSERT_TRUE(std::filesystem::exists(snapshot + "-wal")) << "the saves are still in the log";

    auto after = SqliteStore::open(snapshot);
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(after->loadInt("Havecoin", 0), 250);
    EXPECT_EQ(after->loadIntArray("CostumeLv", {}), (std::vector<int>{2, 0, 0, 0, 1, 0, 0, 0}));
}

// A save replaces the value whole, type included: the old type then loads as the default.
TEST_F(StoreFile, ValueOfAnotherTypeLoadsTheDefault) {
    // Both lists name the types in the same order, so equal indexes mean equal types.
    const std::vector<Stored> values = {7, true, 2.5f, std::vector<int>{4, 5}, DateTime{99}};
    const std::vector<Stored> defaults = {-3, false, -1.5f, std::vector<int>{8}, DateTime{-7}};
    auto s = open();
    for (size_t stored = 0; stored < values.size(); ++stored) {
        ASSERT_TRUE(save(*s, "key", values[stored]));
        for (size_t asked = 0; asked < defaults.size(); ++asked) {
            // All 25 pairs are tried. With the int 7 stored, asking for an int gives 7, while
            // asking for a bool gives the default false.
            Stored want = asked == stored ? values[stored] : defaults[asked];
            EXPECT_EQ(printed(load(*s, "key", defaults[asked])), printed(want))
                << "stored as type " << stored << ", loaded as type " << asked;
        }
    }
}

// Rows no save of this store writes (an older or foreign writer) load as the default too.
TEST_F(StoreFile, MalformedRowsLoadTheDefault) {
    // Creates the file and its kv table for the INSERT below; the returned store is dropped at
    // once.
    open();
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    // One of the last fields supplies the value: text if set, else blob, else number. blobSize is
    // explicit because the blob contains zero bytes, which would end a C string early.
    struct Row { const char* key; const char* tag; sqlite3_int64 number; const char* text; const char* blob; int blobSize; };
    const Row rows[] = {
        {"int as text", "int", 0, "12", nullptr, 0},
        {"int beyond 32 bits", "int", sqlite3_int64(1) << 40, nullptr, nullptr, 0},
        {"float as integer", "float", 3, nullptr, nullptr, 0},
        {"array of odd length", "int[]", 0, nullptr, "\1\0\0\0\2", 5},
        {"unknown tag", "long", 5, nullptr, nullptr, 0},
    };
    sqlite3_stmt* st = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "INSERT INTO kv (key, type, value) VALUES (?1, ?2, ?3)", -1, &st, nullptr),
              SQLITE_OK);
    for (const Row& r : rows) {
        // SQLITE_STATIC tells SQLite not to copy the text, which is fine here because the literals
        // outlive the statement.
        sqlite3_bind_text(st, 1, r.key, -1, SQLITE_STATIC);
        sqlite3_bind_text(st, 2, r.tag, -1, SQLITE_STATIC);
        if (r.text) sqlite3_bind_text(st, 3, r.text, -1, SQLITE_STATIC);
        else if (r.blob) sqlite3_bind_blob(st, 3, r.blob, r.blobSize, SQLITE_STATIC);
        else sqlite3_bind_int64(st, 3, r.number);
        ASSERT_EQ(sqlite3_step(st), SQLITE_DONE) << r.key;
        // A statement must be reset before it can be bound and run again; each round binds all
        // three parameters anew.
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
    sqlite3_close(db);

    auto s = open();
    ::testing::internal::CaptureStderr();
    // Each default differs from the number in the row, so a value that was wrongly converted would
    // be noticed.
    EXPECT_EQ(s->loadInt("int as text", -1), -1);
    EXPECT_EQ(s->loadInt("int beyond 32 bits", -1), -1);
    EXPECT_EQ(s->loadFloat("float as integer", -1), -1);
    EXPECT_EQ(s->loadIntArray("array of odd length", {9, 9}), (std::vector<int>{9, 9}));
    EXPECT_EQ(s->loadInt("unknown tag", -1), -1);
    std::string err = ::testing::internal::GetCapturedStderr();
    // Falling back must not be silent: stderr has to name the key of each bad row.
    for (const Row& r : rows) EXPECT_NE(err.find(r.key), std::string::npos) << "no message names " << r.key;
}

TEST_F(StoreFile, ShortArrayIsCompletedFromTheDefault) {
    // Stored items keep their places and the default supplies only the positions after them: {5}
    // with default {1, 1} loads as {5, 1}.
    struct Case { std::vector<int> stored, def, loaded; };
    const Case cases[] = {
        {{5}, {1, 1}, {5, 1}},
        {{}, {1, 1}, {1, 1}},
        {{3}, {1, 0, 0, 0, 1, 0, 0, 0}, {3, 0, 0, 0, 1, 0, 0, 0}},
        {{7, 8}, {1, 1}, {7, 8}},
        {{1, 2, 3}, {0, 0}, {1, 2, 3}},   // longer than the default: kept whole
    };
    auto s = open();
    // The key is reused, so the empty array in the second case must also wipe out the 5 saved by
    // the first.
    for (const Case& c : cases) {
        ASSERT_TRUE(s->saveIntArray("arr", c.stored));
        EXPECT_EQ(s->loadIntArray("arr", c.def), c.loaded) << "stored " << printed(c.stored);
    }
}

}  // namespace
}  // namespace qb::testing
