/*
 * Gives store tests a throwaway folder, whole-file reads and writes, and one save and load pair
 * for mixed value types. The fixture sets up the folder and path, a test may open stores on that
 * path several times, and TearDown deletes the folder. The free functions look at the type held in
 * a Stored and call the store's matching typed method.
 */
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <variant>
#include <vector>

#include "platform/store/SqliteStore.h"

namespace qb::testing {

// A fresh folder per test holding the store file "save.db".
class StoreFile : public ::testing::Test {
public:
    void SetUp() override {
        static int serial = 0;
        // The process id keeps test programs running side by side apart; serial separates the
        // tests within one process.
        dir = std::filesystem::path(::testing::TempDir()) /
              ("qb-store-" + std::to_string(::getpid()) + "-" + std::to_string(++serial));
        // Clears what an earlier process with the same id may have left.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        path = (dir / "save.db").string();
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    std::unique_ptr<SqliteStore> open() {
        auto s = SqliteStore::open(path);
        EXPECT_NE(s, nullptr) << "store at " << path;
        return s;
    }

    std::filesystem::path dir;
    std::string path;
};

inline std::string readFile(const std::string& file) {
    // A file that cannot be opened reads as an empty string, with no failure recorded.
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

inline void writeFile(const std::string& file, const std::string& bytes) {
    // The temporary stream closes at the end of this statement, so the next one can read the bytes
    // back.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// Any of the five value types, so tables of cases can mix them.
using Stored = std::variant<int, bool, float, std::vector<int>, DateTime>;

inline bool save(KeyValueStore& s, const std::string& key, const Stored& v) {
    return std::visit(
        [&](const auto& x) {
            using T = std::decay_t<decltype(x)>;
            // The exact type decides, so a bool or a float never converts silently to int.
            if constexpr (std::is_same_v<T, int>) return s.saveInt(key, x);
            else if constexpr (std::is_same_v<T, bool>) return s.saveBool(key, x);
            else if constexpr (std::is_same_v<T, float>) return s.saveFloat(key, x);
            else if constexpr (std::is_same_v<T, DateTime>) return s.saveDateTime(key, x);
            else return s.saveIntArray(key, x);
        },
        v);
}

// Loads `key` as the type of `def`.
inline Stored load(KeyValueStore& s, const std::string& key, const Stored& def) {
    return std::visit(
        [&](const auto& d) -> Stored {
            using T = std::decay_t<decltype(d)>;
            if constexpr (std::is_same_v<T, int>) return s.loadInt(key, d);
            else if constexpr (std::is_same_v<T, bool>) return s.loadBool(key, d);
            else if constexpr (std::is_same_v<T, float>) return s.loadFloat(key, d);
            else if constexpr (std::is_same_v<T, DateTime>) return s.loadDateTime(key, d);
            else return s.loadIntArray(key, d);
        },
        def);
}

}  // namespace qb::testing
