#pragma once
#include <memory>

#include "platform/Store.h"

namespace qb {

// The save store with each good save copied to the browser's persistent storage: the store's
// file lives on a folder that the page mirrors into IndexedDB, which it does only when told.
class SyncedStore final : public KeyValueStore {
public:
    explicit SyncedStore(std::unique_ptr<KeyValueStore> store) : store_(std::move(store)) {}

    bool saveInt(std::string_view key, int value) override { return synced(store_->saveInt(key, value)); }
    bool saveBool(std::string_view key, bool value) override { return synced(store_->saveBool(key, value)); }
    bool saveFloat(std::string_view key, float value) override { return synced(store_->saveFloat(key, value)); }
    bool saveIntArray(std::string_view key, const std::vector<int>& value) override {
        return synced(store_->saveIntArray(key, value));
    }
    bool saveDateTime(std::string_view key, DateTime value) override { return synced(store_->saveDateTime(key, value)); }

    int loadInt(std::string_view key, int def) override { return store_->loadInt(key, def); }
    bool loadBool(std::string_view key, bool def) override { return store_->loadBool(key, def); }
    float loadFloat(std::string_view key, float def) override { return store_->loadFloat(key, def); }
    std::vector<int> loadIntArray(std::string_view key, const std::vector<int>& def) override {
        return store_->loadIntArray(key, def);
    }
    DateTime loadDateTime(std::string_view key, DateTime def) override { return store_->loadDateTime(key, def); }
    std::string lastSaveError() const override { return store_->lastSaveError(); }

private:
    bool synced(bool saved);
    std::unique_ptr<KeyValueStore> store_;
};

}  // namespace qb
