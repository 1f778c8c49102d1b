#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <random>
#include <thread>

#include "platform/store/SqliteStore.h"
#include "platform/store/StoreFile.h"

namespace qb::testing {
namespace {

constexpr int kKeys = 64;

std::string keyOf(int n) { return "k" + std::to_string(n % kKeys); }

// How many kills: QB_KILLS from the environment (scripts/durability.sh asks for 1,000), else 30.
int killCount() {
    const char* text = std::getenv("QB_KILLS");
    if (!text || !*text) return 30;
    char* end = nullptr;
    long n = std::strtol(text, &end, 10);
    if (*end != '\0' || n < 1 || n > 100000) {
        ADD_FAILURE() << "QB_KILLS must be a whole number from 1 to 100000, not \"" << text << "\"";
        return 30;
    }
    return int(n);
}

// The child: saves n, n+1, ... each to its key and writes each n to `report` once the save has
// returned. Never returns.
[[noreturn]] void saveForever(const std::string& path, int n, int report) {
    auto store = SqliteStore::open(path);
    if (!store) ::_exit(3);
    for (;; ++n) {
        if (!store->saveInt(keyOf(n), n)) ::_exit(4);
        if (::write(report, &n, sizeof n) != sizeof n) ::_exit(5);
    }
}

class KillDuringSaves : public StoreFile {};

// A save that returned before the kill is on disk; the one in flight is either whole or absent;
// the file is never damaged (the store would move a damaged one aside and say so).
TEST_F(KillDuringSaves, EverySaveThatReturnedSurvivesAndTheFileStaysWhole) {
    const int kills = killCount();
    std::mt19937 rng(20261225);
    // Kills land from the start of the child (inside the open and its checks) to well into the saves.
    std::uniform_int_distribution<int> delayUs(0, 25000);
    std::array<int, kKeys> held{};   // the value each key must hold: 0 = never saved
    int last = 0;                    // the highest save known to be on disk
    long confirmed = 0, inFlightKept = 0, losses = 0;

    for (int kill = 0; kill < kills && losses == 0; ++kill) {
        int pipeEnds[2];
        ASSERT_EQ(::pipe(pipeEnds), 0);
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipeEnds[0]);
            saveForever(path, last + 1, pipeEnds[1]);
        }
        ::close(pipeEnds[1]);
        std::this_thread::sleep_for(std::chrono::microseconds(delayUs(rng)));
        ASSERT_EQ(::kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child stopped by itself with " << WEXITSTATUS(status);

        int reported = last;
        for (int n; ::read(pipeEnds[0], &n, sizeof n) == sizeof n;) {
            ASSERT_EQ(n, reported + 1) << "saves are reported in order";
            held[n % kKeys] = reported = n;
            ++confirmed;
        }
        ::close(pipeEnds[0]);

        ::testing::internal::CaptureStderr();
        {
            auto store = SqliteStore::open(path);
            std::string err = ::testing::internal::GetCapturedStderr();
            ASSERT_NE(store, nullptr) << err;
            ASSERT_EQ(err, "") << "after kill " << kill + 1;
            const int inFlight = reported + 1;
            for (int k = 0; k < kKeys; ++k) {
                int got = store->loadInt("k" + std::to_string(k), 0);
                if (got == held[k]) continue;
                if (k == inFlight % kKeys && got == inFlight) {
                    held[k] = reported = inFlight;
                    ++inFlightKept;
                    continue;
                }
                ++losses;
                ADD_FAILURE() << "kill " << kill + 1 << ": k" << k << " holds " << got << ", the last save to it that "
                              << "returned was " << held[k];
            }
        }
        last = reported;
    }
    std::cout << "kills " << kills << ", saves confirmed " << confirmed << ", saves in flight found whole "
              << inFlightKept << ", losses " << losses << '\n';
    RecordProperty("saves_confirmed", int(confirmed));
    EXPECT_GT(confirmed, 0) << "no kill landed after a save";
}

}  // namespace
}  // namespace qb::testing
