#pragma once
#include <memory>
#include <string>

#include "platform/Store.h"
#include "replay/Recording.h"

namespace qb::app {

// A store in memory holding the saved values a recording starts from; null with `error` set.
std::unique_ptr<KeyValueStore> storeFor(const replay::Recording& r, std::string& error);

}  // namespace qb::app
