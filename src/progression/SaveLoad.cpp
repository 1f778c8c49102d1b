/*
 * Ties each saved value's key name to the static field that holds it, its default and the typed
 * calls that read and write it. One table, built on first use, holds these entries, and the public
 * methods work by looking names up in it. A load overwrites the field with the stored value or the
 * default, and a save writes the field's present value. Both act on the current world's store, and
 * without a world or a store they leave fields and storage alone.
 */
#include "progression/SaveLoad.h"

#include <functional>
#include <initializer_list>
#include <type_traits>

#include "flow/GameManager.h"
#include "flow/PauseWindow.h"
#include "flow/TitleManager.h"
#include "heroes/PlayerStatus.h"
#include "platform/World.h"
#include "progression/HomeManager.h"
#include "progression/MissionManager.h"
#include "progression/QuitReword.h"
#include "progression/ShopManager.h"
#include "services/AudioManager.h"
#include "services/ChooseLanguage.h"

namespace qb {

namespace {

// The overload is picked by the field's static type, so a bool field is stored as a bool and not
// as an int. A field of a new type needs both a store and a fetch overload before key() will
// compile for it.
bool store(KeyValueStore& s, std::string_view k, int v) { return s.saveInt(k, v); }
bool store(KeyValueStore& s, std::string_view k, bool v) { return s.saveBool(k, v); }
bool store(KeyValueStore& s, std::string_view k, float v) { return s.saveFloat(k, v); }
bool store(KeyValueStore& s, std::string_view k, const std::vector<int>& v) { return s.saveIntArray(k, v); }
bool store(KeyValueStore& s, std::string_view k, DateTime v) { return s.saveDateTime(k, v); }

// Here the type of `def` picks the overload, which is why key() converts each default to the
// field's own type first.
int fetch(KeyValueStore& s, std::string_view k, int def) { return s.loadInt(k, def); }
bool fetch(KeyValueStore& s, std::string_view k, bool def) { return s.loadBool(k, def); }
float fetch(KeyValueStore& s, std::string_view k, float def) { return s.loadFloat(k, def); }
std::vector<int> fetch(KeyValueStore& s, std::string_view k, const std::vector<int>& def) {
    return s.loadIntArray(k, def);
}
DateTime fetch(KeyValueStore& s, std::string_view k, DateTime def) { return s.loadDateTime(k, def); }

// `name` is only a view, so it must point at text that lives as long as the table, as string
// literals do.
struct SavedKey {
    std::string_view name;
    std::function<void(KeyValueStore&)> load;
    std::function<bool(KeyValueStore&)> save;
};

// `def` is the value itself, or a function giving it at the moment of loading.
template <class T, class Default>
SavedKey key(std::string_view name, T& field, Default def) {
    // The default is worked out on each load, not when the table is built. For "endtime" this
    // gives the time of that load, where a plain value would freeze the time of the first table
    // access.
    auto fallback = [def] {
        if constexpr (std::is_invocable_v<Default>) return T(def());
        else return T(def);
    };
    // The field is captured by reference, so it must outlive the table; static members do. The
    // default is captured by value, so the entry keeps its own copy.
    return {name, [name, &field, fallback](KeyValueStore& s) { field = fetch(s, name, fallback()); },
            [name, &field](KeyValueStore& s) { return store(s, name, field); }};
}

// Runs only as a default inside a load, and load() has by then found a current world, so one
// exists here.
DateTime utcNow() { return World::current().clock().utcNow(); }

const std::vector<SavedKey>& savedKeys() {
    using P = PlayerStatus;
    using G = GameManager;
    using Q = QuitReword;
    // These locals are copied into the entries, so the table does not depend on them after this
    // function returns.
    const std::vector<int> perHero{1, 1}, perStage{0, 0, 0, 0}, perMission{0, 0, 0, 0};
    // Built once, on the first call, and never changed afterwards, so the pointers find() hands
    // out stay valid.
    static const std::vector<SavedKey> keys{
        key("FrontATK", P::FrontATK, perHero),
        key("FrontShotSpeed", P::FrontShotSpeed, perHero),
        key("FrontShotNum", P::FrontShotNum, perHero),
        key("BackATK", P::BackATK, perHero),
        key("BackShotSpeed", P::BackShotSpeed, perHero),
        key("BackShotNum", P::BackShotNum, perHero),
        key("Havecoin", P::Havecoin, 0),
        key("HaveMaseki", P::HaveMaseki, 0),
        key("OpenStage", G::OpenStage, 0),
        key("GetTotalCoin", G::GetTotalCoin, 0),
        key("PlayCountTotal", G::PlayCountTotal, 0),
        key("DefeatTotalEnemyCount", G::DefeatTotalEnemyCount, 0),
        key("GetMAXCoin", G::GetMAXCoin, 100),
        key("HiScore", G::HiScore, perStage),
        key("GetRewordCount", ShopManager::GetRewordCount, 0),
        key("LastShowAd", ShopManager::LastShowAd, 0),
        key("Buttonposi", PauseWindow::Buttonposi, 0),
        key("MissionProgress", MissionManager::MissionProgressNum, perMission),
        key("Language", ChooseLanguage::Language, 0),
        key("FirstLogin", TitleManager::FirstLogin, false),
        key("Costume", P::Costume, std::vector<int>{0, 0}),
        // Each hero owns its first costume at level 1 from the start.
        key("CostumeLv", P::CostumeLv, std::vector<int>{1, 0, 0, 0, 1, 0, 0, 0}),
        key("AudioVolume", AudioManager::AudioVolume, 0.5f),
        key("SEVolume", AudioManager::SEVolume, 0.5f),
        key("ReviewReady", HomeManager::ReviewReady, false),
        // Absent means due now: a reward running without a saved end is ready at once.
        key("endtime", Q::endtime, utcNow),
        key("setleavingtime", Q::setleavingtime, 0),
        key("progress", Q::progress, 0),
        key("getcoin", Q::getcoin, 0),
        key("setresault", Q::setresault, false),
        key("isGetReword", Q::isGetReword, false),
    };
    return keys;
}

// Matches the exact name, including case, by a walk through the table; an unknown name gives null.
const SavedKey* find(std::string_view name) {
    for (const SavedKey& k : savedKeys())
        if (k.name == name) return &k;
    return nullptr;
}

// Looked up afresh for each operation, so a change of world takes effect at the next load or save.
KeyValueStore* currentStore() {
    World* w = World::currentOrNull();
    return w ? w->store() : nullptr;
}

using Names = std::initializer_list<std::string_view>;

// Each name must be in savedKeys(), since the result of find() is used without a test. Names from
// outside go through SaveKey, which does test it.
void load(Names names) {
    if (KeyValueStore* s = currentStore())
        for (std::string_view n : names) find(n)->load(*s);
}

// The result for each key is dropped here; SaveKey is the way to learn whether a write succeeded.
void save(Names names) {
    if (KeyValueStore* s = currentStore())
        for (std::string_view n : names) find(n)->save(*s);
}

// A name in these lists must match its table entry letter for letter. The order within a list only
// sets the order of the store calls.
const Names kStatus{"FrontATK", "FrontShotNum", "FrontShotSpeed", "BackATK", "BackShotNum", "BackShotSpeed"};
const Names kCondition{"OpenStage", "GetTotalCoin", "PlayCountTotal", "DefeatTotalEnemyCount", "GetMAXCoin"};
const Names kShop{"LastShowAd", "GetRewordCount"};
const Names kLeaving{"endtime", "setleavingtime", "progress", "getcoin", "setresault", "isGetReword"};

}  // namespace

// The groups below together cover each table entry exactly once. A key added to the table must
// also join a group called here, or LoadAll will leave its field untouched.
void SaveLoad::LoadAll() {
    StatusLoad();
    CoinMasekiLoad();
    ConditionLoad();
    HiScoreLoad();
    ShopLoad();
    ConfigLoad();
    MissionLoad();
    LanguageLoad();
    FirstLoginLoad();
    CostumeLoad();
    CostumeLvLoad();
    SoundLoad();
    ReviewReadyLoad();
    LeavingLoad();
}

void SaveLoad::StatusLoad() { load(kStatus); }
void SaveLoad::StatusSave() { save(kStatus); }
// Coins and gems load together but save apart, so a change to both needs both saves.
void SaveLoad::CoinMasekiLoad() { load({"Havecoin", "HaveMaseki"}); }
void SaveLoad::CoinSave() { save({"Havecoin"}); }
void SaveLoad::MasekiSave() { save({"HaveMaseki"}); }
void SaveLoad::ConditionLoad() { load(kCondition); }
void SaveLoad::ConditionSave() { save(kCondition); }
void SaveLoad::HiScoreLoad() { load({"HiScore"}); }
void SaveLoad::HiScoreSave() { save({"HiScore"}); }
void SaveLoad::ShopLoad() { load(kShop); }
void SaveLoad::ShopSave() { save(kShop); }
void SaveLoad::ConfigLoad() { load({"Buttonposi"}); }
void SaveLoad::ConfigSave() { save({"Buttonposi"}); }
void SaveLoad::MissionLoad() { load({"MissionProgress"}); }
void SaveLoad::MissionSave() { save({"MissionProgress"}); }
void SaveLoad::LanguageLoad() { load({"Language"}); }
void SaveLoad::FirstLoginLoad() { load({"FirstLogin"}); }
void SaveLoad::CostumeLoad() { load({"Costume"}); }
void SaveLoad::CostumeLvLoad() { load({"CostumeLv"}); }
void SaveLoad::SoundLoad() { load({"AudioVolume", "SEVolume"}); }
void SaveLoad::ReviewReadyLoad() { load({"ReviewReady"}); }
void SaveLoad::LeavingLoad() { load(kLeaving); }

// True only when the name is known, a store exists and the store reports success. The tests run in
// that order, so neither pointer is followed while null.
bool SaveLoad::SaveKey(std::string_view key) {
    const SavedKey* k = find(key);
    KeyValueStore* s = currentStore();
    return k && s && k->save(*s);
}

// The names are copied once into strings, in table order, and the returned reference stays valid
// for later calls.
const std::vector<std::string>& SaveLoad::Keys() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (const SavedKey& k : savedKeys()) out.emplace_back(k.name);
        return out;
    }();
    return names;
}

}  // namespace qb
