#pragma once
#include <memory>
#include <optional>
#include <string>

#include "app/Options.h"
#include "platform/Store.h"
#include "replay/Recording.h"

namespace qb::app {

// A store in memory holding the saved values a recording starts from; null with `error` set.
std::unique_ptr<KeyValueStore> storeFor(const replay::Recording& r, std::string& error);

// `--replay FILE` without a window: plays the run back, prints its summary, and returns 0, 1
// on a desync ("replay desync at second N" on stderr) or 2 when the file cannot be played.
int replayHeadless(const Options& o);

}  // namespace qb::app
