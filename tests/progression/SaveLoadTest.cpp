/*
 * Checks that every saved key travels between its shared field and the store, and that each group
 * function touches its own keys and no others. One table, kSaved, pairs keys with fields and fresh
 * values, and the tests loop over it. The usual path is to alter all fields, save, reset the
 * fields, load, and compare each field as text with its altered, start or fresh value. Each
 * TestWorld brings its own store, so a new one stands for a fresh install.
 */
#include "state/SaveLoad.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <set>

#include "flow/FlowFields.h"
#include "heroes/HeroesFields.h"
#include "platform/Registry.h"
#include "progression/ProgressionFields.h"
#include "progression/AwayReward.h"
#include "services/ServicesFields.h"
#include "state/PublishedFields.h"
#include "support/TestWorld.h"

namespace qb::testing {
namespace {

// Every saved key, its shared field and what a fresh install loads (null: the clock at load).
struct Saved {
    const char* key;
    const char* field;
    // Compared as text with what toJson prints, so the spacing and brackets count.
    const char* fresh;
};

// A new save key needs a row here: the tests compare this table with SaveLoad::Keys() in both
// content and length.
const Saved kSaved[] = {
    {"FrontATK", "PlayerStatus.FrontATK", "[1, 1]"},
    {"FrontShotSpeed", "PlayerStatus.FrontShotSpeed", "[1, 1]"},
    {"FrontShotNum", "PlayerStatus.FrontShotNum", "[1, 1]"},
    {"BackATK", "PlayerStatus.BackATK", "[1, 1]"},
    {"BackShotSpeed", "PlayerStatus.BackShotSpeed", "[1, 1]"},
    {"BackShotNum", "PlayerStatus.BackShotNum", "[1, 1]"},
    {"Havecoin", "PlayerStatus.Havecoin", "0"},
    {"HaveMaseki", "PlayerStatus.HaveMaseki", "0"},
    {"OpenStage", "GameManager.OpenStage", "0"},
    {"GetTotalCoin", "GameManager.GetTotalCoin", "0"},
    {"PlayCountTotal", "GameManager.PlayCountTotal", "0"},
    {"DefeatTotalEnemyCount", "GameManager.DefeatTotalEnemyCount", "0"},
    {"GetMAXCoin", "GameManager.GetMAXCoin", "100"},
    {"HiScore", "GameManager.HiScore", "[0, 0, 0, 0]"},
    {"GetRewordCount", "ShopManager.GetRewordCount", "0"},
    {"LastShowAd", "ShopManager.LastShowAd", "0"},
    {"Buttonposi", "PauseWindow.Buttonposi", "0"},
    {"MissionProgress", "MissionManager.MissionProgressNum", "[0, 0, 0, 0]"},
    {"Language", "ChooseLanguage.Language", "0"},
    {"FirstLogin", "TitleManager.FirstLogin", "false"},
    {"Costume", "PlayerStatus.Costume", "[0, 0]"},
    {"CostumeLv", "PlayerStatus.CostumeLv", "[1, 0, 0, 0, 1, 0, 0, 0]"},
    {"AudioVolume", "AudioManager.AudioVolume", "0.5"},
    {"SEVolume", "AudioManager.SEVolume", "0.5"},
    {"ReviewReady", "HomeManager.ReviewReady", "false"},
    {"endtime", "QuitReword.endtime", nullptr},
    {"setleavingtime", "QuitReword.setleavingtime", "0"},
    {"progress", "QuitReword.progress", "0"},
    {"getcoin", "QuitReword.getcoin", "0"},
    {"setresault", "QuitReword.setresault", "false"},
    {"isGetReword", "QuitReword.isGetReword", "false"},
    {"RankingBoard0", "GooglePlay.RankingBoard0", "[]"},
    {"RankingBoard1", "GooglePlay.RankingBoard1", "[]"},
    {"RankingBoard2", "GooglePlay.RankingBoard2", "[]"},
    {"RankingBoard3", "GooglePlay.RankingBoard3", "[]"},
};

// An unregistered field records a failure and yields a stand-by entry, so the loops go on to the
// other keys instead of dereferencing null. The entry is static because a reference to it is
// returned.
const SharedFields::Entry& entry(const char* field) {
    const auto* e = SharedFields::instance().find(field);
    if (!e) ADD_FAILURE() << field << " is not registered";
    static const SharedFields::Entry missing{"", Value::Kind::Int, [] { return Value{}; }, {}, {}, {}};
    return e ? *e : missing;
}

// The field as text; date-times to the millisecond.
std::string text(const Value& v) {
    // Milliseconds are written out as a plain number, so two times that differ by a single one
    // compare as different.
    return v.kind == Value::Kind::DateTime ? std::to_string(v.time.ms) + " ms" : v.toJson();
}
std::string now(TestWorld& tw) { return std::to_string(tw.clock.utcNow().ms) + " ms"; }
std::string fieldText(const Saved& s) { return text(entry(s.field).get()); }

// A number unlike `d` within the key's valid range.
double otherThan(double d, const Range& r) {
    // Gives 7 for 0, 10 for 1 and 307 for 100 where the range allows it. With a range of 0 to 3, 0
    // gives c = 7, too large, so the maximum 3 is returned; 3 gives 16, and being the maximum
    // itself it turns into 0. d should not be negative, as c is compared with the top of the range
    // alone.
    double c = 7 + d * 3;
    return c <= r.max ? c : d == r.max ? r.min : r.max;
}

// A value unlike the field's start and its default, and valid for its key (arrays one longer, so
// "replaced whole" shows).
Value altered(const Saved& s) {
    // The result of findSaveKey is used without a null test, so every key in kSaved must be one it
    // knows.
    const Range& r = findSaveKey(s.key)->range;
    // Copying the start value carries over the kind and, for arrays, the length that the cases
    // below build on.
    Value out = entry(s.field).start;
    switch (out.kind) {
        case Value::Kind::Bool: out.number = out.number == 0; break;
        // An exact binary fraction, so it prints the same after a trip through a float; it also
        // differs from the 0.5 that both volumes load by default.
        case Value::Kind::Float: out.number = 0.125; break;
        case Value::Kind::IntArray:
            // With a wide range [1, 1] becomes [10, 10, 7]: both elements change and one is added.
            for (double& d : out.array) d = otherThan(d, r);
            out.array.push_back(otherThan(0, r));
            break;
        // The odd 123 milliseconds would be lost if the time were stored in whole seconds.
        case Value::Kind::DateTime: out.time.ms = 1'900'000'000'123; break;
        default: out.number = otherThan(out.number, r);
    }
    return out;
}

void alterAll() {
    // A refused set stops this helper but not the test that called it, which carries on with the
    // failure recorded.
    for (const Saved& s : kSaved) ASSERT_TRUE(SharedFields::instance().set(s.field, altered(s)));
}
std::string alteredText(const Saved& s) { return text(altered(s)); }
std::string startText(const Saved& s) { return text(entry(s.field).start); }
// For the date-time the clock is read when this is called, so a test must not advance it between
// loading and comparing.
std::string freshText(const Saved& s, TestWorld& tw) { return s.fresh ? s.fresh : now(tw); }

class SaveLoadTest : public ::testing::Test {
protected:
    // Together these calls must register every field named in kSaved, or entry() reports it as
    // missing.
    void SetUp() override {
        registerPublishedFields();
        registerHeroesFields();
        registerFlowFields();
        registerProgressionFields();
        registerServicesFields();
    }
};

TEST_F(SaveLoadTest, FreshInstallLoadsExactlyTheDefaults) {
    TestWorld tw;
    tw.clock.advance(3600.25);   // the date-time default is the clock at the moment of loading
    // Puts a non-default value in every field first, so a key that LoadAll skipped would keep it
    // and fail the comparison.
    alterAll();
    SaveLoad::LoadAll();
    for (const Saved& s : kSaved) EXPECT_EQ(fieldText(s), freshText(s, tw)) << s.key;
}

TEST_F(SaveLoadTest, EveryKeySavesAndLoadsBackItsField) {
    TestWorld tw;
    std::set<std::string> listed(SaveLoad::Keys().begin(), SaveLoad::Keys().end()), expected;
    for (const Saved& s : kSaved) expected.insert(s.key);
    EXPECT_EQ(listed, expected);
    // The sets above drop duplicates; comparing the counts catches a key that is listed twice.
    EXPECT_EQ(SaveLoad::Keys().size(), std::size(kSaved));

    alterAll();
    for (const std::string& key : SaveLoad::Keys()) EXPECT_TRUE(SaveLoad::SaveKey(key)) << key;
    // Wipes the altered values from the fields, so that they can only come back out of the store.
    SharedFields::instance().resetAll();
    SaveLoad::LoadAll();
    for (const Saved& s : kSaved) EXPECT_EQ(fieldText(s), alteredText(s)) << s.key;
}

// One save or load function of SaveLoad, with the keys it is expected to touch.
struct Group {
    const char* name;
    void (*run)();
    std::vector<std::string> keys;
};

// The elements are std::string, so this compares the characters of the key and not its address.
bool inGroup(const Group& g, const Saved& s) { return std::count(g.keys.begin(), g.keys.end(), s.key) > 0; }

// Only membership counts, so the order of the keys in these lists is free.
const std::vector<std::string> kStatusKeys{"FrontATK", "FrontShotNum", "FrontShotSpeed",
                                           "BackATK",  "BackShotNum",  "BackShotSpeed"};
const std::vector<std::string> kConditionKeys{"OpenStage", "GetTotalCoin", "PlayCountTotal",
                                              "DefeatTotalEnemyCount", "GetMAXCoin"};

TEST_F(SaveLoadTest, EachSaveWritesExactlyItsKeys) {
    const Group saves[] = {
        {"StatusSave", SaveLoad::StatusSave, kStatusKeys},
        {"CoinSave", SaveLoad::CoinSave, {"Havecoin"}},
        {"MasekiSave", SaveLoad::MasekiSave, {"HaveMaseki"}},
        {"ConditionSave", SaveLoad::ConditionSave, kConditionKeys},
        {"HiScoreSave", SaveLoad::HiScoreSave, {"HiScore"}},
        {"ShopSave", SaveLoad::ShopSave, {"LastShowAd", "GetRewordCount"}},
        {"ConfigSave", SaveLoad::ConfigSave, {"Buttonposi"}},
        {"MissionSave", SaveLoad::MissionSave, {"MissionProgress"}},
    };
    for (const Group& g : saves) {
        // A new world for each group, so keys written by the previous group cannot be found in the
        // store.
        TestWorld tw;
        alterAll();
        g.run();
        SharedFields::instance().resetAll();
        // Loads everything, not just the group: a key the group did not write has to come back as
        // its fresh default, which shows that nothing extra was saved.
        SaveLoad::LoadAll();
        for (const Saved& s : kSaved)
            EXPECT_EQ(fieldText(s), inGroup(g, s) ? alteredText(s) : freshText(s, tw)) << g.name << " " << s.key;
    }
}

TEST_F(SaveLoadTest, EachLoadReadsExactlyItsKeys) {
    const Group loads[] = {
        {"StatusLoad", SaveLoad::StatusLoad, kStatusKeys},
        {"CoinMasekiLoad", SaveLoad::CoinMasekiLoad, {"Havecoin", "HaveMaseki"}},
        {"ConditionLoad", SaveLoad::ConditionLoad, kConditionKeys},
        {"HiScoreLoad", SaveLoad::HiScoreLoad, {"HiScore"}},
        {"ShopLoad", SaveLoad::ShopLoad, {"LastShowAd", "GetRewordCount"}},
        {"ConfigLoad", SaveLoad::ConfigLoad, {"Buttonposi"}},
        {"MissionLoad", SaveLoad::MissionLoad, {"MissionProgress"}},
        {"LanguageLoad", SaveLoad::LanguageLoad, {"Language"}},
        {"FirstLoginLoad", SaveLoad::FirstLoginLoad, {"FirstLogin"}},
        {"CostumeLoad", SaveLoad::CostumeLoad, {"Costume"}},
        {"CostumeLvLoad", SaveLoad::CostumeLvLoad, {"CostumeLv"}},
        {"SoundLoad", SaveLoad::SoundLoad, {"AudioVolume", "SEVolume"}},
        {"ReviewReadyLoad", SaveLoad::ReviewReadyLoad, {"ReviewReady"}},
        {"LeavingLoad", SaveLoad::LeavingLoad,
         {"endtime", "setleavingtime", "progress", "getcoin", "setresault", "isGetReword"}},
        {"RankingLoad", SaveLoad::RankingLoad, {"RankingBoard0", "RankingBoard1", "RankingBoard2", "RankingBoard3"}},
    };
    // The reverse of the save test: here the store holds an altered value for every key and one
    // group is loaded. Fields outside the group must still have their start value, not the fresh
    // default, because no load ran for them.
    for (const Group& g : loads) {
        TestWorld tw;
        alterAll();
        for (const std::string& key : SaveLoad::Keys()) ASSERT_TRUE(SaveLoad::SaveKey(key)) << key;
        SharedFields::instance().resetAll();
        g.run();
        for (const Saved& s : kSaved)
            EXPECT_EQ(fieldText(s), inGroup(g, s) ? alteredText(s) : startText(s)) << g.name << " " << s.key;
    }
}

// What another version or a damaged row left under a key: the field still gets a value the game
// can index by the default's length.
TEST_F(SaveLoadTest, StoredArraysReplaceTheFieldAndOddValuesLoadTheDefault) {
    // Writes straight to the store, past SaveLoad, to plant what a normal save would not.
    struct Case {
        const char* key;
        std::function<void(KeyValueStore&)> write;
        const char* loaded;   // null: the clock at load
    };
    // A longer array is kept whole, while a shorter one is filled up from the default: [5] over
    // [1, 1] gives [5, 1], and [3] for CostumeLv keeps the default's 1 in fifth place. An empty
    // array therefore loads as the full default. A value of another type is not converted: the int
    // 1 under FirstLogin does not become true, nor does 7.5 become 7 coins.
    const Case cases[] = {
        {"HiScore", [](KeyValueStore& s) { s.saveIntArray("HiScore", {9, 8, 7, 6, 5}); }, "[9, 8, 7, 6, 5]"},
        {"FrontATK", [](KeyValueStore& s) { s.saveIntArray("FrontATK", {5}); }, "[5, 1]"},
        {"CostumeLv", [](KeyValueStore& s) { s.saveIntArray("CostumeLv", {3}); }, "[3, 0, 0, 0, 1, 0, 0, 0]"},
        {"MissionProgress", [](KeyValueStore& s) { s.saveIntArray("MissionProgress", {}); }, "[0, 0, 0, 0]"},
        {"GetMAXCoin", [](KeyValueStore& s) { s.saveFloat("GetMAXCoin", 7.5f); }, "100"},
        {"FirstLogin", [](KeyValueStore& s) { s.saveInt("FirstLogin", 1); }, "false"},
        {"AudioVolume", [](KeyValueStore& s) { s.saveInt("AudioVolume", 1); }, "0.5"},
        {"Costume", [](KeyValueStore& s) { s.saveInt("Costume", 2); }, "[0, 0]"},
        {"endtime", [](KeyValueStore& s) { s.saveInt("endtime", 5); }, nullptr},
    };
    for (const Case& c : cases) {
        TestWorld tw;
        c.write(*tw.store);
        // Comes after the write and changes fields only, so the store keeps the planted value and
        // the default has to be put there by the load.
        alterAll();
        SaveLoad::LoadAll();
        // Dereferenced without an end test, so each key used in the cases must have a row in
        // kSaved.
        const Saved& s = *std::find_if(std::begin(kSaved), std::end(kSaved),
                                       [&](const Saved& x) { return std::string(x.key) == c.key; });
        EXPECT_EQ(fieldText(s), c.loaded ? c.loaded : now(tw)) << c.key;
    }
}

// A stored value of the right type but outside what the game can use (an index past its table,
// a date at the limit of its type, a negative wallet, an infinite volume) loads as the default.
TEST_F(SaveLoadTest, ValuesOutsideTheirRangeLoadTheDefault) {
    struct Case {
        const char* key;
        std::function<void(KeyValueStore&)> write;
        const char* loaded;   // null: the clock at load
    };
    // Each value has the type its key expects, so it is the range that turns it away, not the
    // type. The cases go past either end: Costume with 4 and with -1, the volumes with infinity
    // and -0.5. A refused endtime falls back to the clock, as on a fresh install.
    const Case cases[] = {
        {"Costume", [](KeyValueStore& s) { s.saveIntArray("Costume", {0, 4}); }, "[0, 0]"},
        {"Costume", [](KeyValueStore& s) { s.saveIntArray("Costume", {-1, 0}); }, "[0, 0]"},
        {"Havecoin", [](KeyValueStore& s) { s.saveInt("Havecoin", -5); }, "0"},
        {"OpenStage", [](KeyValueStore& s) { s.saveInt("OpenStage", 4); }, "0"},
        {"Language", [](KeyValueStore& s) { s.saveInt("Language", 2); }, "0"},
        {"setleavingtime", [](KeyValueStore& s) { s.saveInt("setleavingtime", 5); }, "0"},
        {"AudioVolume", [](KeyValueStore& s) { s.saveFloat("AudioVolume", INFINITY); }, "0.5"},
        {"SEVolume", [](KeyValueStore& s) { s.saveFloat("SEVolume", -0.5f); }, "0.5"},
        {"endtime", [](KeyValueStore& s) { s.saveDateTime("endtime", {INT64_MAX}); }, nullptr},
        {"LastShowAd", [](KeyValueStore& s) { s.saveInt("LastShowAd", INT32_MAX); }, "0"},
    };
    for (const Case& c : cases) {
        // Costume appears in two cases; with a store for each, neither sees the other's value.
        TestWorld tw;
        c.write(*tw.store);
        SaveLoad::LoadAll();
        const Saved& s = *std::find_if(std::begin(kSaved), std::end(kSaved),
                                       [&](const Saved& x) { return std::string(x.key) == c.key; });
        EXPECT_EQ(fieldText(s), c.loaded ? c.loaded : now(tw)) << c.key;
    }
}

TEST_F(SaveLoadTest, WithoutAStoreNothingChangesAndSavesFail) {
    TestWorld tw;
    // Removed before the fields are altered, so the loop can tell an untouched field from one
    // reset to its default.
    tw.world.platform().store = nullptr;
    alterAll();
    SaveLoad::LoadAll();
    for (const Saved& s : kSaved) {
        EXPECT_EQ(fieldText(s), alteredText(s)) << s.key;
        EXPECT_FALSE(SaveLoad::SaveKey(s.key)) << s.key;
    }
}

TEST_F(SaveLoadTest, UnknownKeyIsNotSaved) {
    TestWorld tw;
    // One letter longer than a real key, so a match on the beginning alone would show. The last
    // check saves the real key in the same world, which proves that the refusals come from the
    // names and not from the store.
    EXPECT_FALSE(SaveLoad::SaveKey("Havecoins"));
    EXPECT_FALSE(SaveLoad::SaveKey(""));
    EXPECT_TRUE(SaveLoad::SaveKey("Havecoin"));
}

}  // namespace
}  // namespace qb::testing
