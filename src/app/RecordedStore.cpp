/*
 * Turns a replay file into something that can be played: the recording is read, a store in memory
 * is filled with its saved values, and its UTC offset is put in force. A step that fails leaves
 * its reason in one shared error string, which openReplay prints before returning nothing, so a
 * caller just tests the result.
 */
#include "app/RecordedStore.h"

#include <iostream>

#include "app/Limits.h"
#include "platform/store/SqliteStore.h"
#include "replay/LocalZone.h"
#include "replay/ReplayFile.h"

namespace qb::app {

static_assert(replay::kEarliestClockMs == kEarliestClock.ms && replay::kLatestClockMs == kLatestClock.ms,
              "a replay starts wherever the driver's clock may");

std::unique_ptr<KeyValueStore> storeFor(const replay::Recording& r, std::string& error) {
    auto store = SqliteStore::openInMemory();
    if (!store) {
        error = "no store in memory to replay into";
        return nullptr;
    }
    if (!SaveLoad::Restore(*store, r.saved)) {
        error = "the recording's saved values do not fit the store: " + store->lastSaveError();
        return nullptr;
    }
    return store;
}

std::optional<OpenedReplay> openReplay(const std::string& path) {
    std::string error;
    auto recording = replay::readRecording(path, error);
    auto store = recording ? storeFor(*recording, error) : nullptr;
    if (!store) {
        std::cerr << "quellbarrow: " << error << "\n";
        return std::nullopt;
    }
    // Reached only when both steps worked, so a refused recording leaves the zone unchanged.
    replay::useUtcOffset(recording->utcOffsetMinutes);
    return OpenedReplay{std::move(*recording), std::move(store)};
}

}  // namespace qb::app
