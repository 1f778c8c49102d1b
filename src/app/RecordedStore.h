#pragma once
#include <memory>
#include <optional>
#include <string>

#include "platform/Store.h"
#include "replay/Recording.h"

namespace qb::app {

// A store in memory holding the saved values a recording starts from; null with `error` set.
std::unique_ptr<KeyValueStore> storeFor(const replay::Recording& r, std::string& error);

// A replay file read and its store made, the recording's time zone in force; what is wrong said
// on stderr, and nothing returned, when the file cannot be played.
struct OpenedReplay {
    replay::Recording recording;
    std::unique_ptr<KeyValueStore> store;
};
std::optional<OpenedReplay> openReplay(const std::string& path);

}  // namespace qb::app
