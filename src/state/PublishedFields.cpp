/*
 * Ties members of GameSession to published names, and some of them also to save keys, through one
 * table that is built once and then shared. Each row carries its value kind, its accepted range
 * and accessors that take a session, so a row holds no state of its own. registerPublishedFields
 * wraps the rows into registry entries that act on the current world's session, while findSaveKey
 * finds a row by its key. Rows come in two sorts: values that can be read and set, and object
 * lists that can be counted and cleared. The range is data for whoever calls Range::holds; the
 * setters built here do not consult it.
 */
#include "state/PublishedFields.h"

#include <climits>
#include <cmath>
#include <type_traits>

#include "platform/Registry.h"
#include "state/GameSession.h"

namespace qb {

namespace {

// A double holds INT_MAX exactly, so the upper bound is sharp: 2147483647 passes and 2147483648
// does not.
constexpr double kAny = INT_MAX;                       // counts and totals: any non-negative int
constexpr Range kCount{0, kAny};
constexpr Range kLevel{0, 1'000'000};                  // upgrade and hero levels
constexpr Range kFlag{0, 1};
constexpr Range kUnit{0, 1};                           // volumes
// The top index 3 matches the four entries of Progress::highScores and the four boards; a further
// stage would need all of these to grow together.
constexpr Range kStageIndex{0, 3};
// 2000-01-01 to 3000-01-01: a date beyond these is damage, not a plan.
constexpr Range kDate{946684800000.0, 32503680000000.0};

// A row of the table. `Access` is a stateless lambda giving the field in a session; its type
// gives the field's type.
template <class Access>
PublishedField field(std::string_view name, std::string_view saveKey, Access, Range range) {
    using T = std::remove_reference_t<decltype(Access{}(std::declval<GameSession&>()))>;
    // The row starts as a count without accessors, and one of the two branches below completes it.
    // An object list keeps the Count kind and a null set, and registerPublishedFields tells the
    // two sorts of row apart by that null.
    PublishedField f{name, saveKey, Value::Kind::Count, range, nullptr, nullptr, nullptr};
    // An ObjectPool, or a container whose first element has alive(), is treated as a list of
    // objects. A std::vector<int> has front(), but an int has no alive(), so it goes to the value
    // branch; a plain int already fails at front().
    if constexpr (std::is_same_v<T, ObjectPool> || requires(T t) { t.front().alive(); }) {
        // Access is rebuilt from its type inside the lambda, which works because it captures
        // nothing, so no accessor has to be stored. size() counts entries, not living objects: in
        // bossBullets a dead bullet still counts until the list is emptied.
        f.get = [](GameSession& s) { return Value::ofCount(Access{}(s).size()); };
        // For a vector of handles this drops the entries without calling destroy() on the objects,
        // unlike BattleLists::destroyBossBullets.
        f.clear = [](GameSession& s) { Access{}(s).clear(); };
    } else {
        // The kind comes from a default value of the member's type, so the table need not state
        // it. A member of a new type can be added once valueOf and assignValue both handle that
        // type.
        f.kind = valueOf(T{}).kind;
        f.get = [](GameSession& s) { return valueOf(Access{}(s)); };
        // Access returns a reference, so the assignment lands in the session itself. The row's
        // range is not tested on the way; a caller with a doubtful value has to ask Range::holds
        // beforehand.
        f.set = [](GameSession& s, const Value& v) { assignValue(Access{}(s), v); };
    }
    return f;
}

// The explicit auto& return is essential: with plain deduction the lambda would return a copy, and
// set would change that copy instead of the session. Each use also creates a distinct lambda type,
// which gives every row its own instantiation of field().
#define AT(path) [](GameSession& s) -> auto& { return s.path; }

// An empty save key marks a row that findSaveKey cannot find. Key and published name need not
// agree: MissionManager.MissionProgressNum is kept under "MissionProgress", while the row
// published as MissionManager.MissionProgress has no key. For an array the range applies to each
// element, so Costume with {0, 3} limits both heroes; the highest costume of hero 1 is then entry
// 4 * 1 + 3 = 7, the last of the eight costumeLevels. LastShowAd tops out at 9999 * 10000 + 12 *
// 100 + 31 = 99991231, the last day with a four-digit year, and its low end admits the starting 0.
std::vector<PublishedField> makeTable() {
    // published name                       save key                 where it lives                 range
    std::vector<PublishedField> t{
        field("GameManager.GetCoin",           "",                      AT(run.coins),                 kCount),
        field("GameManager.GetScore",          "",                      AT(run.score),                 kCount),
        field("GameManager.GetMaseki",         "",                      AT(run.gems),                  kCount),
        field("GameManager.DefeatEnemyCount",  "",                      AT(run.kills),                 kCount),
        field("GameManager.Phase",             "",                      AT(run.phase),                 kCount),
        field("GameManager.Gamestate",         "",                      AT(run.state),                 {0, 3}),
        field("GameManager.StageNum",          "",                      AT(run.stage),                 kStageIndex),
        field("GameManager.OpenStage",         "OpenStage",             AT(progress.openStage),        kStageIndex),
        field("GameManager.GetTotalCoin",      "GetTotalCoin",          AT(progress.totalCoins),       kCount),
        field("GameManager.PlayCountTotal",    "PlayCountTotal",        AT(progress.runsPlayed),       kCount),
        field("GameManager.DefeatTotalEnemyCount", "DefeatTotalEnemyCount", AT(progress.totalKills),   kCount),
        field("GameManager.GetMAXCoin",        "GetMAXCoin",            AT(progress.bestRunCoins),     kCount),
        field("GameManager.HiScore",           "HiScore",               AT(progress.highScores),       kCount),
        field("GameManager.BossBulletList",    "",                      AT(battle.bossBullets),        kCount),

        field("StageManager.MonsterList",      "",                      AT(battle.monsters),           kCount),
        field("ExpCoinManager.DropExpList",    "",                      AT(battle.expDrops),           kCount),
        field("ExpCoinManager.DropCoinList",   "",                      AT(battle.coinDrops),          kCount),
        field("ExpCoinManager.DropMasekiList", "",                      AT(battle.gemDrops),           kCount),
        field("ExpCoinManager.ScoreList",      "",                      AT(battle.scorePopups),        kCount),
        field("HitEffectManager.HitList",      "",                      AT(battle.sparks[0]),          kCount),
        field("HitEffectManager.HitList1",     "",                      AT(battle.sparks[1]),          kCount),
        field("HitEffectManager.HitList2",     "",                      AT(battle.sparks[2]),          kCount),
        field("DeathEffectManager.EffectList", "",                      AT(battle.explosions),         kCount),
        field("StageManager.enemyHP",          "",                      AT(figures.enemyHp),           kCount),
        field("StageManager.enemyScore",       "",                      AT(figures.enemyScore),        kCount),
        field("StageManager.enemyCoin",        "",                      AT(figures.enemyCoin),         kCount),
        field("StageManager.enemyEXP",         "",                      AT(figures.enemyExp),          kCount),
        field("StageManager.bossHP",           "",                      AT(figures.bossHp),            kCount),
        field("StageManager.bossScore",        "",                      AT(figures.bossScore),         kCount),
        field("StageManager.bossCoin",         "",                      AT(figures.bossCoin),          kCount),
        field("StageManager.bossEXP",          "",                      AT(figures.bossExp),           kCount),
        field("StageManager.BaseEnemyHP",      "",                      AT(figures.baseEnemyHp),       kCount),
        field("StageManager.BaseEnemyScore",   "",                      AT(figures.baseEnemyScore),    kCount),
        field("StageManager.BaseEnemyCoin",    "",                      AT(figures.baseEnemyCoin),     kCount),
        field("StageManager.BaseEnemyEXP",     "",                      AT(figures.baseEnemyExp),      kCount),
        field("StageManager.BaseBossyHP",      "",                      AT(figures.baseBossHp),        kCount),
        field("StageManager.BaseBossScore",    "",                      AT(figures.baseBossScore),     kCount),
        field("StageManager.BaseBossyCoin",    "",                      AT(figures.baseBossCoin),      kCount),
        field("StageManager.BaseBossyEXP",     "",                      AT(figures.baseBossExp),       kCount),

        field("PlayerStatus.FrontATK",         "FrontATK",              AT(progress.frontAttack),      kLevel),
        field("PlayerStatus.FrontShotNum",     "FrontShotNum",          AT(progress.frontShots),       kLevel),
        field("PlayerStatus.FrontShotSpeed",   "FrontShotSpeed",        AT(progress.frontSpeed),       kLevel),
        field("PlayerStatus.BackATK",          "BackATK",               AT(progress.backAttack),       kLevel),
        field("PlayerStatus.BackShotNum",      "BackShotNum",           AT(progress.backShots),        kLevel),
        field("PlayerStatus.BackShotSpeed",    "BackShotSpeed",         AT(progress.backSpeed),        kLevel),
        field("PlayerStatus.PlayerLv",         "",                      AT(heroes.level),              kLevel),
        field("PlayerStatus.PlayerEXP",        "",                      AT(heroes.exp),                kCount),
        field("PlayerStatus.NeedEXP",          "",                      AT(heroes.expToLevel),         kCount),
        field("PlayerStatus.PlayerAlive",      "",                      AT(heroes.alive),              kFlag),
        field("PlayerStatus.Costume",          "Costume",               AT(progress.costume),          {0, 3}),
        field("PlayerStatus.CostumeLv",        "CostumeLv",             AT(progress.costumeLevels),    kLevel),
        field("PlayerStatus.CostumeFrontATK",  "",                      AT(heroes.costumeFrontAttack), kCount),
        field("PlayerStatus.CostumeBackATK",   "",                      AT(heroes.costumeBackAttack),  kCount),
        field("PlayerStatus.Havecoin",         "Havecoin",              AT(progress.coins),            kCount),
        field("PlayerStatus.HaveMaseki",       "HaveMaseki",            AT(progress.gems),             kCount),
        field("PlayerController.PlayerFrontPosition", "",               AT(heroes.frontRowY),          {-1344, 1344}),
        field("PlayerController.PlayerBackPosition",  "",               AT(heroes.backRowY),           {-1344, 1344}),
        field("TotchChange.nowFrontChara",     "",                      AT(heroes.front),              kFlag),
        field("TotchChange.TwoAlive",          "",                      AT(heroes.bothStanding),       kFlag),
        field("PlayerAnimation.nowDeathAnimation", "",                  AT(heroes.fallShowing),        kFlag),

        field("PauseWindow.Buttonposi",        "Buttonposi",            AT(settings.swapButtonSide),   kFlag),
        field("TitleManager.FirstLogin",       "FirstLogin",            AT(settings.languageChosen),   kFlag),
        field("ChooseLanguage.Language",       "Language",              AT(settings.language),         kFlag),
        field("AudioManager.AudioVolume",      "AudioVolume",           AT(settings.musicVolume),      kUnit),
        field("AudioManager.SEVolume",         "SEVolume",              AT(settings.effectVolume),     kUnit),

        field("ResaultWindow.isGetReword",     "",                      AT(windows.resultBonus),       {0, 2}),
        field("ResaultWindow.isReword",        "",                      AT(windows.resultBonusOpen),   kFlag),
        field("ResaultWindow.GetRewordCoin",   "",                      AT(windows.resultBonusCoins),  kCount),
        field("AdsReword.type",                "",                      AT(windows.bonusKind),         {0, 2}),
        field("Tutrial.TutorialType",          "",                      AT(windows.tutorialKind),      kCount),
        field("Tutrial.nowNum",                "",                      AT(windows.tutorialPage),      kCount),

        field("ShopManager.ExchangeCoin",      "",                      AT(progress.shop.coinsPerGem), kCount),
        field("ShopManager.ExchangeCoin10",    "",                      AT(progress.shop.coinsPerTenGems), kCount),
        field("ShopManager.GetRewordCount",    "GetRewordCount",        AT(progress.shop.freeGemsTaken), kCount),
        field("ShopManager.LastShowAd",        "LastShowAd",            AT(progress.shop.freeGemDay),  {0, 99991231}),
        field("MissionManager.MissionProgressNum", "MissionProgress",   AT(progress.missionRewardsTaken), kLevel),
        field("MissionManager.MissionProgress", "",                     AT(progress.missionReady),     kFlag),
        field("MissionManager.Mission0Condition", "",                   AT(progress.playMissionStep),  kCount),
        field("MissionManager.Mission1Condition", "",                   AT(progress.stageMissionTargets), kCount),
        field("MissionManager.Mission2Condition", "",                   AT(progress.killMissionTargets), kCount),
        field("MissionManager.Mission3Condition", "",                   AT(progress.coinMissionTargets), kCount),
        field("StatusUpButton.NeedCoin",       "",                      AT(progress.upgradePrices),    kCount),
        field("HomeManager.ReviewReady",       "ReviewReady",           AT(progress.reviewDue),        kFlag),
        field("GooglePlay.RankingBoard0",     "RankingBoard0",         AT(progress.boards[0]),        kCount),
        field("GooglePlay.RankingBoard1",     "RankingBoard1",         AT(progress.boards[1]),        kCount),
        field("GooglePlay.RankingBoard2",     "RankingBoard2",         AT(progress.boards[2]),        kCount),
        field("GooglePlay.RankingBoard3",     "RankingBoard3",         AT(progress.boards[3]),        kCount),
        field("QuitReword.endtime",            "endtime",               AT(progress.away.readyAt),     kDate),
        field("QuitReword.setleavingtime",     "setleavingtime",        AT(progress.away.duration),    {0, 4}),
        field("QuitReword.progress",           "progress",              AT(progress.away.status),      {0, 2}),
        field("QuitReword.getcoin",            "getcoin",               AT(progress.away.amount),      kCount),
        field("QuitReword.setresault",         "setresault",            AT(progress.away.amountDrawn), kFlag),
        field("QuitReword.isGetReword",        "isGetReword",           AT(progress.away.doubled),     kFlag),
    };
    // field() has no parameter for this flag, so it is set on the finished row, picked out by its
    // save key. Changing that key in the table means changing it here too, or the flag is silently
    // lost.
    for (PublishedField& f : t)
        if (f.saveKey == "endtime") f.startsNow = true;   // absent means due now
    // The table must be complete at this point, because publishedFields hands it out as const.
    return t;
}

#undef AT

}  // namespace

// Both ends are inclusive, and NaN and the infinities are refused whatever the bounds are.
bool Range::holds(const Value& v) const {
    auto in = [this](double d) { return std::isfinite(d) && d >= min && d <= max; };
    switch (v.kind) {
        // Moments are compared in milliseconds. The conversion to double loses nothing near these
        // bounds, since integers are exact up to 2^53, about 9.0e15, and the upper limit of kDate
        // is about 3.3e13.
        case Value::Kind::DateTime: return in(double(v.time.ms));
        case Value::Kind::IntArray:
        case Value::Kind::BoolArray:
        case Value::Kind::FloatArray:
            // One bad element refuses the whole array: with {0, 3}, the array 0, 4 fails at the 4.
            // An empty array passes, and the length is not looked at, so code that indexes the
            // result must check the size separately.
            for (double d : v.array)
                if (!in(d)) return false;
            return true;
        // The remaining kinds are judged by v.number; a kind that keeps its data elsewhere needs a
        // case of its own above.
        default: return in(v.number);
    }
}

// The defaults are read from a newly built session, so the member initializers in the state
// structs are their single source: GameManager.GetMAXCoin starts at 100 because bestRunCoins does.
// Each call builds a whole GameSession, mission ladders included, and leaves the live one
// untouched.
Value PublishedField::start() const {
    GameSession fresh;
    return get(fresh);
}

// The table is built on the first call and does not change afterwards. Its rows therefore keep
// their addresses, which the pointers from findSaveKey and the references captured in
// registerPublishedFields depend on.
const std::vector<PublishedField>& publishedFields() {
    static const std::vector<PublishedField> table = makeTable();
    return table;
}

// This is a linear scan that gives null for an unknown key. Rows without a key are passed over, so
// asking for an empty key finds nothing instead of the first unsaved row; if two rows shared a
// key, the earlier one would win.
const PublishedField* findSaveKey(std::string_view key) {
    for (const PublishedField& f : publishedFields())
        if (!f.saveKey.empty() && f.saveKey == key) return &f;
    return nullptr;
}

void registerPublishedFields() {
    // Without a world there is no session: reads give the start value, writes do nothing.
    auto here = []() -> GameSession* {
        // The world is looked up at each access, not at registration, so the entries can be
        // registered before a world exists and later follow whichever one is current. Where there
        // is a world, even a read creates its session if it has none yet.
        World* w = World::currentOrNull();
        return w ? &session(*w) : nullptr;
    };
    auto& registry = SharedFields::instance();
    for (const PublishedField& f : publishedFields()) {
        // f is captured by reference, which is sound because it refers to a row of the static
        // table and not to a loop copy. The lambda here is a local of this function and is
        // captured by value. The name is copied into a string of the entry's own.
        SharedFields::Entry e{std::string(f.name), f.kind, [&f, here] {
                                  GameSession* s = here();
                                  return s ? f.get(*s) : f.start();
                              }, {}, {}, {}};
        // Value rows receive set and a start value, list rows receive clear alone, so a reader of
        // the registry can tell from the empty members what an entry supports.
        if (f.set) {
            e.set = [&f, here](const Value& v) {
                if (GameSession* s = here()) f.set(*s, v);
            };
            // Taken once at registration, whereas a read without a world works the start value out
            // anew each time.
            e.start = f.start();
        } else {
            e.clear = [&f, here] {
                if (GameSession* s = here()) f.clear(*s);
            };
        }
        // The entry is moved because it is rebuilt for the next row and not used again in this
        // pass.
        registry.add(std::move(e));
    }
}

}  // namespace qb
