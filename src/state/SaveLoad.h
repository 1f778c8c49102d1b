#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/ValueOf.h"

namespace qb {

class KeyValueStore;

// A saved key and what the store holds for it, typed as its field.
struct SavedValue {
    std::string_view key;   // the table's own spelling
    Value value;
};

// Moves saved values between the world's store and the shared fields that hold them live.
// LoadAll runs once at program start; afterwards every change is saved key by key at once.
// Without a store (no world, or none given to it) every operation does nothing.
class SaveLoad {
public:
    SaveLoad() = delete;

    static void LoadAll();

    static void StatusLoad();
    static void StatusSave();
    static void CoinMasekiLoad();
    static void CoinSave();
    static void MasekiSave();
    static void ConditionLoad();
    static void ConditionSave();
    static void HiScoreLoad();
    static void HiScoreSave();
    static void ShopLoad();
    static void ShopSave();
    static void ConfigLoad();
    static void ConfigSave();
    static void MissionLoad();
    static void MissionSave();
    static void LanguageLoad();
    static void FirstLoginLoad();
    static void CostumeLoad();
    static void CostumeLvLoad();
    static void SoundLoad();
    static void ReviewReadyLoad();
    static void LeavingLoad();
    static void RankingLoad();

    // Saves one key from its shared field, as the handler that changes it does. False for an
    // unknown key, without a store, or when the store could not save.
    static bool SaveKey(std::string_view key);
    static const std::vector<std::string>& Keys();   // every saved key

    // What `store` holds for every saved key as a load at `now` would fetch it, before the range
    // check (null store: what a session without one keeps): the saved state a run starts from.
    static std::vector<SavedValue> Snapshot(KeyValueStore* store, DateTime now);
    // Writes each value into `store` under its key; false when the store refused one.
    static bool Restore(KeyValueStore& store, const std::vector<SavedValue>& values);
};

}  // namespace qb
