/*
 * Moves values between the current world's key-value store and its session, with the published
 * field table giving each key its type, default, range and accessors. A load fetches a key with
 * its default, checks the range and sets the session field; a save reads the field and writes it
 * by kind. The named groups do nothing without a world that has a store. Snapshot and Restore work
 * on the store passed in and leave the session alone.
 */
#include "state/SaveLoad.h"

#include <initializer_list>
#include <iostream>

#include "platform/World.h"
#include "state/GameSession.h"
#include "state/PublishedFields.h"

namespace qb {

namespace {

// Drops fractions toward zero, so {1, 2.7} becomes {1, 2}; each number must fit an int.
std::vector<int> ints(const std::vector<double>& a) { return {a.begin(), a.end()}; }

// The stored value of a key, typed as its field; the default where nothing (or another type)
// is stored.
Value fetch(KeyValueStore& s, const PublishedField& f, const Value& def) {
    const std::string_view k = f.saveKey;
    switch (f.kind) {
        case Value::Kind::Int: return Value::ofInt(s.loadInt(k, int(def.number)));
        case Value::Kind::Bool: return Value::ofBool(s.loadBool(k, def.number != 0));
        case Value::Kind::Float: return Value::ofFloat(s.loadFloat(k, float(def.number)));
        case Value::Kind::IntArray: return valueOf(s.loadIntArray(k, ints(def.array)));
        case Value::Kind::DateTime: return Value::ofTime(s.loadDateTime(k, def.time));
        default: return def;
    }
}

bool store(KeyValueStore& s, const PublishedField& f, const Value& v) {
    const std::string_view k = f.saveKey;
    // The field's kind picks which part of the value is read: an Int uses number, a DateTime uses
    // time. A kind without a case is not written and gives false.
    switch (f.kind) {
        case Value::Kind::Int: return s.saveInt(k, int(v.number));
        case Value::Kind::Bool: return s.saveBool(k, v.number != 0);
        case Value::Kind::Float: return s.saveFloat(k, float(v.number));
        case Value::Kind::IntArray: return s.saveIntArray(k, ints(v.array));
        case Value::Kind::DateTime: return s.saveDateTime(k, v.time);
        default: return false;
    }
}

void loadKey(World& w, const PublishedField& f) {
    Value def = f.start();
    // The table cannot hold the moment of loading, so the clock is read before the fetch; the same
    // time serves if the range check fails.
    if (f.startsNow) def = Value::ofTime(w.clock().utcNow());
    Value v = fetch(*w.store(), f, def);
    // With a range of 0 to 10, a stored 12 is logged and the default set instead; this leaves the
    // 12 in the store.
    if (!f.range.holds(v)) {
        std::cerr << "save store: \"" << f.saveKey << "\" holds " << v.toJson()
                  << ", outside its range; the default is used\n";
        v = def;
    }
    f.set(session(w), v);
}

using Names = std::initializer_list<std::string_view>;

World* worldWithStore() {
    World* w = World::currentOrNull();
    return w && w->store() ? w : nullptr;
}

// Each name must be a save key in the table, since the lookup's result is dereferenced unchecked.
void load(Names names) {
    if (World* w = worldWithStore())
        for (std::string_view n : names) loadKey(*w, *findSaveKey(n));
}

bool saveKey(World& w, const PublishedField& f) { return store(*w.store(), f, f.get(session(w))); }

// Results are dropped, so a key that cannot be written does not stop the ones after it.
void save(Names names) {
    if (World* w = worldWithStore())
        for (std::string_view n : names) saveKey(*w, *findSaveKey(n));
}

// The arrays behind these lists last for the whole program; a list written inside a call below
// lasts until that call ends.
const Names kStatus{"FrontATK", "FrontShotNum", "FrontShotSpeed", "BackATK", "BackShotNum", "BackShotSpeed"};
const Names kCondition{"OpenStage", "GetTotalCoin", "PlayCountTotal", "DefeatTotalEnemyCount", "GetMAXCoin"};
const Names kShop{"LastShowAd", "GetRewordCount"};
const Names kLeaving{"endtime", "setleavingtime", "progress", "getcoin", "setresault", "isGetReword"};

}  // namespace

// A new saved field must also join a group called here: Keys and Snapshot pick it up from the
// table, but this load does not.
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
    RankingLoad();
}

void SaveLoad::StatusLoad() { load(kStatus); }
void SaveLoad::StatusSave() { save(kStatus); }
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
void SaveLoad::RankingLoad() { load({"RankingBoard0", "RankingBoard1", "RankingBoard2", "RankingBoard3"}); }

bool SaveLoad::SaveKey(std::string_view key) {
    const PublishedField* f = findSaveKey(key);
    World* w = worldWithStore();
    // The key comes from the caller, so it may be unknown; both pointers are tested before either
    // is dereferenced.
    return f && w && saveKey(*w, *f);
}

const std::vector<std::string>& SaveLoad::Keys() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (const PublishedField& f : publishedFields())
            if (!f.saveKey.empty()) out.emplace_back(f.saveKey);
        return out;
    }();
    return names;
}

std::vector<SavedValue> SaveLoad::Snapshot(KeyValueStore* store, DateTime now) {
    std::vector<SavedValue> values;
    for (const PublishedField& f : publishedFields()) {
        if (f.saveKey.empty()) continue;
        Value def = f.start();
        // Without a store no load runs and a session keeps its start values, so now is not applied
        // here even to a startsNow field.
        if (!store) {
            values.push_back({f.saveKey, def});
            continue;
        }
        if (f.startsNow) def = Value::ofTime(now);
        values.push_back({f.saveKey, fetch(*store, f, def)});
    }
    return values;
}

bool SaveLoad::Restore(KeyValueStore& s, const std::vector<SavedValue>& values) {
    for (const SavedValue& v : values) {
        const PublishedField* f = findSaveKey(v.key);
        // Stops at the first unknown key or failed write; the values before it stay written.
        if (!f || !store(s, *f, v.value)) return false;
    }
    return true;
}

}  // namespace qb
