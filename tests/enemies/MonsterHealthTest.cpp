/*
 * Follows the health component through its kinds (monster, boss, summoned monster, chest) from the
 * values it takes at creation to what its death leaves behind. Damage is the one way in: it lowers
 * HP and the gauge, and the hit that reaches 0 sets off sounds, explosions, score, drops and
 * removal, at once or over several frames depending on the kind. The tests read the results from
 * the shared run and battle state, so where they call run() decides which effects must already be
 * visible.
 */
#include <algorithm>
#include <string_view>

#include "support/Game.h"
#include "drops/CoinDrop.h"
#include "drops/DropMaker.h"
#include "effects/DeathEffectManager.h"
#include "enemies/Health.h"
#include "platform/Registry.h"
#include "support/BattleWorld.h"

namespace qb::testing {
namespace {

// Values are taken from the stage figures at creation: enemy HP 3, score 1, coin 1, exp 1;
// boss HP 350, score 50, coin 5, exp 2 (set by the field).
TEST_F(EnemyField, CreationTakesTheStageFiguresOfItsKind) {
    struct Case {
        const char* path;
        int hp, score, coin, exp;
    };
    const Case cases[] = {
        {"Enemy/Stage0/Monster0", 3, 1, 1, 1},
        {"Enemy/Stage0/Fairy", 3, 1, 1, 1},
        {"Enemy/Stage0/Mimic", 15, 5, 1, 1},   // five times the HP and score, ordinary drops
        {"Enemy/Stage0/Boss00", 350, 50, 5, 2},
    };
    for (const Case& c : cases) {
        const Health& hp = *place(c.path, {0, 300, 0}).get<Health>();
        EXPECT_EQ(hp.HP, c.hp) << c.path;
        EXPECT_EQ(hp.SCORE, c.score) << c.path;
        EXPECT_EQ(hp.COIN, c.coin) << c.path;
        EXPECT_EQ(hp.EXP, c.exp) << c.path;
        EXPECT_TRUE(hp.Alive);
        // Fatal on purpose, because the next two lines go through the gauge. It must start full,
        // with maximum and value both at the HP just taken.
        ASSERT_TRUE(hp.slider.alive()) << c.path;
        EXPECT_EQ(hp.slider->maxValue, float(c.hp));
        EXPECT_EQ(hp.slider->value, float(c.hp));
    }
    // The first monster took its 3 at creation; reading the figure live would give 100 here.
    qb::testing::game().figures.enemyHp = 100;   // later figures never reach monsters already out
    EXPECT_EQ(named("Monster")[0]->get<Health>()->HP, 3);
}

// Every kind of health reads under its own published class name, as the driver finds "Class.field"
// on the live component; a field one kind publishes is not read under another kind's name.
TEST_F(EnemyField, EachKindReadsUnderItsPublishedName) {
    struct Case {
        const char* path;
        const char* published;
        const char* field;
        double value;   // second stage: enemy HP 3, mimic score 5, boss coin 5
    };
    const Case cases[] = {
        {"Enemy/Stage0/Monster0", "MonsterHP", "HP", 3},
        {"Enemy/Stage0/Mimic", "MonsterHP", "SCORE", 5},
        {"Enemy/Stage0/Boss00", "MonsterHP", "COIN", 5},
        {"Enemy/Summon/Cactus", "SummonMonsterHP", "HP", 3},
        {"Enemy/Chest/Coin", "ObjectHP", "HP", 4},
        {"Enemy/Chest/Gem", "ObjectHP", "COIN", 5},
        {"Enemy/Object/Thorn", "ObjectMove", "HP", 10},
        {"Enemy/Object/Thorn", "ObjectMove", "Alive", 1},
    };
    // Stages count from 0, so this is the second one. It doubles the hits a chest takes, from 2 to
    // 4 for the coin chest and from 5 to 10 for the thorn, while the monster figures stay as the
    // field set them.
    qb::testing::game().run.stage = 1;
    for (const Case& c : cases) {
        Object& o = w.instantiate(w.templ(c.path), &canvas(), {0, 300, 0});
        run(0.02);
        const Health& hp = *o.get<Health>();
        EXPECT_STREQ(hp.className(), c.published) << c.path;
        // The lookup yields a pointer to a getter, or null for a name that was not published. The
        // getter reads the live component and gives every value as a number, so the flag Alive
        // compares as 1.
        const auto* get = InstanceFields::instance().find(c.published, c.field);
        ASSERT_NE(get, nullptr) << c.published << "." << c.field;
        EXPECT_EQ((*get)(hp).number, c.value) << c.path << " " << c.field;
        o.destroy();
    }
    // Health has these members whatever its kind, so only the published table can keep them from
    // being read under these names.
    for (const char* unpublished : {"SummonMonsterHP.COIN", "SummonMonsterHP.SCORE", "ObjectHP.EXP", "ObjectMove.SCORE"}) {
        const std::string_view name = unpublished;
        // For "ObjectHP.EXP" the dot is at 8: the class is the first 8 characters and the field
        // starts at 9.
        const size_t dot = name.find('.');
        EXPECT_EQ(InstanceFields::instance().find(name.substr(0, dot), name.substr(dot + 1)), nullptr) << name;
    }
}

TEST_F(EnemyField, HitsWearDownTheGaugeAndPlayTheHitSound) {
    Health& hp = *place("Enemy/Stage0/Monster0", {0, 300, 0}).get<Health>();
    hp.Damage(2);
    EXPECT_EQ(hp.HP, 1);
    EXPECT_EQ(hp.slider->value, 1);
    EXPECT_TRUE(hp.Alive);
    // battleSounds() empties the queue as it reads, so each call reports only what played since
    // the one before.
    EXPECT_EQ(battleSounds(), std::vector<int>{2});
    EXPECT_EQ(qb::testing::game().run.kills, 0);
}

// The killing hit: HP floors at 0, the monster counts itself, explodes, scores, drops and is gone
// in the same frame; a second bullet in that frame finds it dead and changes nothing.
struct KillCase {
    const char* name;
    const char* path;
    size_t coins, orbs;
    int score;
    float spread;   // the farthest a coin lands from the monster, per axis
};

// gtest finds this overload by argument type and prints the case name in its messages instead of
// the raw bytes of the struct.
void PrintTo(const KillCase& c, std::ostream* os) { *os << c.name; }

class Kill : public EnemyField, public ::testing::WithParamInterface<KillCase> {};

TEST_P(Kill, ScoresDropsAndRemovesInTheSameFrame) {
    const KillCase& c = GetParam();
    Object& m = place(c.path, {100, 200, 0});
    ObjRef ref(m);
    Health& hp = *m.get<Health>();
    // No frame runs from here to the end of the test, so whatever is checked below was done inside
    // the Damage calls themselves.
    hp.Damage(1000);
    EXPECT_EQ(hp.HP, 0);
    EXPECT_FALSE(hp.Alive);
    EXPECT_FALSE(ref.alive());
    EXPECT_FALSE(listed(m));
    // The order counts: the hit sound first, then the explosion. Reading them also clears the
    // queue, so the empty check after the next hit speaks for that hit alone.
    EXPECT_EQ(battleSounds(), (std::vector<int>{2, 6}));
    hp.Damage(5);
    EXPECT_TRUE(battleSounds().empty());
    EXPECT_EQ(qb::testing::game().run.kills, 1);
    EXPECT_EQ(qb::testing::game().run.score, c.score);
    EXPECT_EQ(qb::testing::game().battle.coinDrops.size(), c.coins);
    EXPECT_EQ(qb::testing::game().battle.expDrops.size(), c.orbs);
    EXPECT_EQ(qb::testing::game().battle.scorePopups.size(), 1u);
    // Must be fatal, since the next line indexes the list.
    ASSERT_EQ(qb::testing::game().battle.explosions.size(), 1u);
    EXPECT_EQ(qb::testing::game().battle.explosions[0]->position, (Vec3{100, 200, 0}));
    for (const ObjRef& coin : qb::testing::game().battle.coinDrops) {
        EXPECT_LE(std::abs(coin->position.x - 100), c.spread);
        EXPECT_LE(std::abs(coin->position.y - 200), c.spread);
    }
}

// The mimic's score of 5 is the enemy score of 1 times five. The last argument turns the case name
// into the end of the test name, which gtest accepts only with letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Monsters, Kill,
                         ::testing::Values(KillCase{"Monster", "Enemy/Stage0/Monster0", 2, 1, 1, 50},
                                           KillCase{"Mimic", "Enemy/Stage0/Mimic", 5, 1, 5, 150}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EnemyField, BossDiesOverTenExplosionsThenDropsTenCoinsAndFourOrbs) {
    Object& boss = place("Enemy/Stage0/Boss00", {0, 1000, 0});
    qb::testing::game().battle.monsters.clear();   // bosses are never listed
    ObjRef ref(boss);
    run(4);   // entered and into its first attack
    // Without a shot in the air, the later checks that the boss's bullets vanish would pass
    // without proving anything.
    ASSERT_FALSE(qb::testing::game().battle.bossBullets.empty());
    // The death empties the boss's bullet list, so the handles are copied first; through them each
    // shot can still be asked whether it is gone.
    std::vector<ObjRef> shots(qb::testing::game().battle.bossBullets.begin(), qb::testing::game().battle.bossBullets.end());

    boss.get<Health>()->Damage(10000);
    EXPECT_EQ(boss.get<Health>()->HP, 0);
    EXPECT_EQ(boss.get<Health>()->slider->value, 0);
    EXPECT_TRUE(qb::testing::game().battle.bossBullets.empty());
    for (const ObjRef& s : shots) EXPECT_FALSE(s.alive());
    // The kill counts with the fatal hit, while score and drops wait for the last explosion: still
    // 0 points after 1.2 s, 50 after 1.4 s.
    EXPECT_EQ(qb::testing::game().run.kills, 1);
    run(1.2);
    ASSERT_TRUE(ref.alive());   // shrunk to nothing, still exploding
    EXPECT_EQ(boss.scale, (Vec3{0, 0, 0}));
    EXPECT_EQ(qb::testing::game().run.score, 0);
    EXPECT_TRUE(qb::testing::game().battle.bossBullets.empty());   // no further shot

    run(0.2);
    EXPECT_FALSE(ref.alive());
    EXPECT_EQ(qb::testing::game().run.score, 50);
    EXPECT_EQ(qb::testing::game().battle.coinDrops.size(), 10u);
    EXPECT_EQ(qb::testing::game().battle.expDrops.size(), 4u);
    // This is the first read in the test, so it also holds the sounds of the fight before the hit.
    // Only the explosion sound is counted, one for each of the ten.
    std::vector<int> sounds = battleSounds();
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), 6), 10);
}

TEST_F(EnemyField, SummonedMonsterDiesWithoutScoreOrCount) {
    Object& o = w.create("Summoned", &canvas());
    o.position = {50, 300, 0};
    o.setTag("SummonMonster");
    auto& hp = o.add<Health>(Health::kSummoned);
    // HP is read only after one frame has passed; it then equals the enemy figure of 3.
    run(0.02);
    ASSERT_EQ(hp.HP, 3);
    hp.Damage(2);
    EXPECT_EQ(hp.HP, 1);
    hp.Damage(7);
    EXPECT_EQ(hp.HP, 0);
    EXPECT_FALSE(ObjRef(o).alive());
    EXPECT_EQ(qb::testing::game().battle.explosions.size(), 1u);
    EXPECT_EQ(qb::testing::game().run.kills, 0);
    EXPECT_EQ(qb::testing::game().run.score, 0);
    EXPECT_TRUE(qb::testing::game().battle.coinDrops.empty());
    // An ordinary monster would have left the hit and explosion sounds here; a summoned one plays
    // neither.
    EXPECT_TRUE(battleSounds().empty());
}

// Out of 100 equally likely draws: a monster leaves the coin chest on 6; the mimic and bosses the
// gem chest on 6 and the coin chest on 15 more.
TEST_F(EnemyField, ChestOddsDependOnTheKindOfMonster) {
    struct Case {
        const char* path;
        int coinLo, coinHi, gemLo, gemHi;   // chests out of 1000 kills
    };
    // Wide bounds absorb the chance in the draws: 6 in 100 gives about 60 chests in 1000 kills
    // with a standard deviation near 7.5, and 15 in 100 gives about 150 with one near 11. Both
    // ranges reach more than three deviations either way. The plain monster's gem range is exactly
    // 0, as it must never leave one.
    const Case cases[] = {
        {"Enemy/Stage0/Monster0", 35, 85, 0, 0},
        {"Enemy/Stage0/Mimic", 110, 190, 35, 85},
    };
    // Differs from the field's usual 1, so a coin chest holding 3 shows that it took the current
    // figure.
    qb::testing::game().figures.enemyCoin = 3;
    for (const Case& c : cases) {
        int coinChests = 0, gemChests = 0;
        for (int i = 0; i < 1000; ++i) {
            Object& m = place(c.path, {-40, 250, 0});
            m.get<Health>()->Damage(1000);
            // The chest is looked up before any frame runs, so it has not begun to fall and stands
            // exactly where the monster died.
            for (Object* chest : named("Chest")) {
                EXPECT_EQ(chest->position, (Vec3{-40, 250, 0}));
                const Health& box = *chest->get<Health>();
                (box.isBossTresure ? gemChests : coinChests) += 1;
                if (!box.isBossTresure) {
                    EXPECT_EQ(box.COIN, 3);
                }
                // Left in place, this chest would be counted again after the next kill.
                chest->destroy();
            }
        }
        EXPECT_GE(coinChests, c.coinLo) << c.path;
        EXPECT_LE(coinChests, c.coinHi) << c.path;
        EXPECT_GE(gemChests, c.gemLo) << c.path;
        EXPECT_LE(gemChests, c.gemHi) << c.path;
    }
}

TEST_F(EnemyField, ChestFallsThenOpensOnItsSecondHitInTheFirstStage) {
    Object& chest = w.instantiate(w.templ("Enemy/Chest/Coin"), &canvas());
    chest.position = {200, 0, 0};
    ObjRef ref(chest);
    Health& box = *chest.get<Health>();
    // A value set by hand, so that it can be recognised in the coins: each of the three carries
    // the full 4, they don't share it.
    box.COIN = 4;
    run(0.2);   // 10 physics steps
    // 60 down in 10 steps is 6 a step, or 300 a second.
    EXPECT_NEAR(chest.position.y, -60, 1e-3);
    box.Damage(1);
    EXPECT_TRUE(box.Alive);
    box.Damage(1);
    EXPECT_FALSE(box.Alive);
    const Vec3 opened = chest.position;
    run(0.1);   // opening: it stands still, further hits do nothing
    box.Damage(1);
    EXPECT_EQ(chest.position, opened);
    EXPECT_TRUE(qb::testing::game().battle.coinDrops.empty());
    run(0.1);
    EXPECT_FALSE(ref.alive());
    ASSERT_EQ(qb::testing::game().battle.coinDrops.size(), 3u);
    for (const ObjRef& coin : qb::testing::game().battle.coinDrops) {
        EXPECT_LE(std::abs(coin->position.x - opened.x), 20);
        EXPECT_LE(coin->position.y, opened.y + 20);   // placed within 20, falling since
        EXPECT_EQ(coin->get<CoinDrop>()->CoinNum, 4);
    }
}

TEST_F(EnemyField, GemChestDropsOneGemAndAFallenChestRestsAboveTheField) {
    Object& gem = w.instantiate(w.templ("Enemy/Chest/Gem"), &canvas());
    gem.position = {0, 300, 0};
    gem.get<Health>()->Damage(2);
    run(0.2);
    EXPECT_FALSE(ObjRef(gem).alive());
    EXPECT_EQ(qb::testing::game().battle.gemDrops.size(), 1u);
    EXPECT_TRUE(qb::testing::game().battle.coinDrops.empty());

    Object& lost = w.instantiate(w.templ("Enemy/Chest/Coin"), &canvas());
    // Starts below the field, so the first frame already moves it to its resting place. A second
    // later it would be 300 lower if it still fell; it is kept there, not destroyed.
    lost.position = {100, -1200, 0};
    run(0.02);
    EXPECT_EQ(lost.position, (Vec3{0, 3000, 0}));
    run(1);
    EXPECT_EQ(lost.position, (Vec3{0, 3000, 0}));
    EXPECT_TRUE(ObjRef(lost).alive());
}

}  // namespace
}  // namespace qb::testing
