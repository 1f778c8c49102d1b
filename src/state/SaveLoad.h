#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace qb {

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
};

}  // namespace qb
