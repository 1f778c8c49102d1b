#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/Clock.h"

namespace qb {

// The typed key/value save store. A load returns the default when the key is absent or was
// stored with another type; an int array shorter than its default is completed from the default.
// A save is durable once it returns true; a failed save is reported on stderr and returns false.
class KeyValueStore {
public:
    virtual ~KeyValueStore() = default;
    virtual bool saveInt(std::string_view key, int value) = 0;
    virtual bool saveBool(std::string_view key, bool value) = 0;
    virtual bool saveFloat(std::string_view key, float value) = 0;
    virtual bool saveIntArray(std::string_view key, const std::vector<int>& value) = 0;
    virtual bool saveDateTime(std::string_view key, DateTime value) = 0;

    virtual int loadInt(std::string_view key, int def) = 0;
    virtual bool loadBool(std::string_view key, bool def) = 0;
    virtual float loadFloat(std::string_view key, float def) = 0;
    virtual std::vector<int> loadIntArray(std::string_view key, const std::vector<int>& def) = 0;
    virtual DateTime loadDateTime(std::string_view key, DateTime def) = 0;

    // Why the last save that returned false failed, for the caller's own message.
    virtual std::string lastSaveError() const = 0;
};

}  // namespace qb
