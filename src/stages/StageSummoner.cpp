/*
 * Runs the battle loop that the stage scripts share. cycles repeats the waves, the boss, the wait
 * for its defeat and the pause after it, until both heroes have fallen. waves starts each
 * formation and the wall as sequences of their own, so their spawning can overlap the wait for the
 * next wave. summon_count_now, SummonAllCount and summon_time carry the pace from one cycle to the
 * next. Wave monsters pass through place, which lists them in the battle state, and their
 * summoning circles are reused from a stock.
 */
#include "stages/StageSummoner.h"

#include <array>

#include "enemies/MoveOnly.h"
#include "effects/SummonEffectAnimation.h"
#include "stages/StageManager.h"
#include "heroes/HeroLevels.h"
#include "platform/World.h"
#include "services/MusicPlayer.h"
#include "services/SoundEffects.h"

namespace qb {
namespace {

constexpr double kCircleLead = 0.1;   // a circle shows this long before its monster
constexpr double kRowPause = 0.3;     // after a row, a chain row or a pair
constexpr double kStepPause = 0.2;    // after each monster of a pass, and once more after the pass
// Size of the row buffer in MakeEnemy, so perGroup of a Rows formation must not exceed it.
constexpr int kMaxPerGroup = 8;

constexpr int kWallCount = 9;
constexpr float kWallY = 400, kWallStartX = 650, kWallStepX = 150;
constexpr double kWallStep = 0.1;

constexpr Vec3 kMimicPosi{0, 200, 0};
constexpr float kFairyX = 500, kFairyLowY = 200, kFairyHighY = 500;
// The mimic-or-fairy roll: [0, 101), a mimic at or below 19, a fairy at or above 81.
constexpr int kSpecialRollEnd = 101, kMimicAtMost = 19, kFairyAtLeast = 81;
constexpr int kMimicWaveFrom = 2, kMimicWaveEnd = 6;

// Ten steps turn the sign by 10 * 36 = 360 and grow it from 0 to 1, in 10 * 0.02 = 0.2 s.
constexpr int kWarningSteps = 10;
constexpr float kWarningTurn = 36, kWarningGrow = 0.1f;
constexpr double kWarningStep = 0.02, kWarningHold = 1.5, kMusicGap = 2;
constexpr float kWarningEndScale = 1.1f;
constexpr double kAfterBossQuiet = 1, kAfterBossMusic = 4;

Random& rng() { return World::current().random(); }

Vec3 at3(Vec2 p) { return {p.x, p.y, 0}; }

}  // namespace

void StageSummoner::StartSummon() {
    game().figures.startStage(script_.stage);
    // The counters and the roll must be set before the sequence starts, because waves reads them.
    summon_count_now = script_.startCount;
    newCycleRoll();
    SummonAllCount = kFirstCycleLength;
    startSequence("summon", cycles());
}

// A boss's defeat reaches every stage script of the scene; only the running cycle waits for it.
void StageSummoner::awake() { game().events.bossDefeated.connect(*this, &StageSummoner::DefeatBoss); }

void StageSummoner::DefeatBoss() { bossDefeated_.open(); }

void StageSummoner::newCycleRoll() { SummonMimic = rng().integer(kMimicWaveFrom, kMimicWaveEnd); }

// Cycle after cycle until both heroes have fallen: the waves, the boss, and after its defeat the
// next, faster cycle.
Sequence StageSummoner::cycles() {
    for (;;) {
        // Filled in by waves through a reference; it lives in this coroutine's frame, which waits
        // while waves runs.
        bool bossDue = false;
        co_await waves(bossDue);
        if (!bossDue) co_return;
        co_await SummonBoss();
        // DefeatBoss opens this when the battle's bossDefeated event arrives.
        co_await bossDefeated_;
        co_await afterBoss();
    }
}

// Sends one formation per count. With SummonAllCount at 10, counts 0 to 8 send formations, count 8
// sends the wall first, and count 9 reports the boss as due.
Sequence StageSummoner::waves(bool& bossDue) {
    for (;;) {
        const int A = SummonAllCount;
        if (summon_count_now > A) co_return;
        // Tested once per wave, so a fall during the wait ends the loop only after that wait.
        if (!game().heroes.alive[0] && !game().heroes.alive[1]) co_return;
        const int c = summon_count_now % A;
        if (c == A - 1) {
            bossDue = true;
            co_return;
        }
        if (c == A - 2) {
            startSequence("MakeEnemyWall", MakeEnemyWall(rng().below(2)));
            // Gives the wall an interval of its own before the cycle's last formation.
            co_await wait(summon_time);
        }
        const int count = int(script_.formations.size());
        int num;
        // Redraws until the formation differs from the previous one, so a script needs at least
        // two.
        do num = rng().below(count);
        while (num == pop_num);
        pop_num = num;
        startSequence("MakeEnemy", MakeEnemy(pop_num));
        // The first argument grows with phase and stage: phase 2 on stage index 3 passes 2 * 4 =
        // 8.
        game().figures.raiseEnemyHp(game().run.phase * (script_.stage + 1), game().run.stage);
        summon_count_now += 1;
        // The count meets SummonMimic at most once in a cycle, which limits the cycle to one roll.
        if (game().run.phase > 1 && summon_count_now == SummonMimic) {
            // 0 to 19 give a mimic and 81 to 100 a fairy, 20 chances in 101 each; 20 to 80 give
            // nothing.
            const int r = rng().below(kSpecialRollEnd);
            if (r <= kMimicAtMost) MakeEnemyMimic();
            else if (r >= kFairyAtLeast) MakeEnemyFairy();
        }
        co_await wait(summon_time);
    }
}

// Creates a monster on the battle canvas and lists it in battle.monsters. The template must not be
// null.
Object& StageSummoner::place(const Template* t, Vec3 posi) {
    Object& o = world().instantiate(*t, game().battle.canvas.get(), posi);
    game().battle.monsters.push_back(ObjRef(o));
    return o;
}

// Reverses the sideways speed; a second call undoes the first, and a monster without MoveOnly
// stays as it is.
void StageSummoner::flipMover(Object& monster) {
    if (auto* m = monster.get<MoveOnly>()) m->MoveSpeedX = -m->MoveSpeedX;
}

// Each position is worked out once and kept for both circle and monster: at may draw random
// numbers, so a second call could put the monster away from its circle.
Sequence StageSummoner::MakeEnemy(int num) {
    const Formation& f = script_.formations[size_t(num)];
    const Template* t = MonsterObject[size_t(f.monster)];
    // Captures f and t by reference; both live in the coroutine's frame, so they outlast the
    // waits.
    auto monster = [&](Vec2 p) {
        Object& o = place(t, at3(p));
        if (f.flip) flipMover(o);
        return ObjRef(o);
    };
    for (int n = 0; n < f.groups; ++n) {
        switch (f.kind) {
            case Formation::Kind::Rows: {
                // Holds the whole row, since all its circles come before the wait and all its
                // monsters after it.
                std::array<Vec2, kMaxPerGroup> row;
                for (int i = 0; i < f.perGroup; ++i) {
                    row[size_t(i)] = f.at(n, i, rng());
                    SummonEffect(at3(row[size_t(i)]));
                }
                co_await wait(kCircleLead);
                for (int i = 0; i < f.perGroup; ++i) monster(row[size_t(i)]);
                co_await wait(kRowPause);
                break;
            }
            case Formation::Kind::Chain:
                for (int i = 0; i < f.perGroup; ++i) {
                    const Vec2 p = f.at(n, i, rng());
                    SummonEffect(at3(p));
                    co_await wait(kCircleLead);
                    monster(p);
                }
                co_await wait(kRowPause);
                break;
            case Formation::Kind::Steps:
                for (int i = 0; i < f.perGroup; ++i) {
                    const Vec2 p = f.at(n, i, rng());
                    SummonEffect(at3(p));
                    co_await wait(kCircleLead);
                    monster(p);
                    co_await wait(kStepPause);
                }
                // Comes on top of the last monster's own pause: a pass of three takes 3 * (0.1 +
                // 0.2) + 0.2 = 1.1 s.
                co_await wait(kStepPause);
                break;
            case Formation::Kind::Pairs: {
                const Vec2 left = f.at(n, 0, rng());
                const Vec2 right = f.at(n, 1, rng());
                SummonEffect(at3(left));
                co_await wait(kCircleLead);
                // This flip adds to the one from f.flip, so with that flag set the two cancel and
                // only the right monster ends up reversed.
                if (Object* o = monster(left).get()) flipMover(*o);
                monster(right);
                co_await wait(kRowPause);
                break;
            }
            case Formation::Kind::Singles:
                for (int i = 0; i < f.perGroup; ++i) {
                    const Vec2 p = f.at(n, i, rng());
                    SummonEffect(at3(p));
                    co_await wait(kCircleLead);
                    monster(p);
                    // Eight singles with a pause of 0.1 take 8 * (0.1 + 0.1) = 1.6 s.
                    co_await wait(f.pause);
                }
                break;
        }
    }
}

Sequence StageSummoner::MakeEnemyWall(int num) {
    const Template* t = MonsterObject[size_t(script_.wallMonster)];
    const float side = num == 0 ? 1.0f : -1.0f;   // wall 0 runs from the right, wall 1 from the left
    for (int i = 0; i < kWallCount; ++i) {
        // Wall 0 stands at x 650, 500 and so on down to 650 - 8 * 150 = -550; wall 1 mirrors it
        // from -650 to 550.
        place(t, {side * (kWallStartX - kWallStepX * float(i)), kWallY, 0});
        co_await wait(kWallStep);
    }
}

void StageSummoner::MakeEnemyMimic() { place(Mimic, kMimicPosi); }

void StageSummoner::MakeEnemyFairy() {
    const int s = rng().below(2);
    const float y = rng().real(kFairyLowY, kFairyHighY);
    if (s == 0) {
        place(Fairy, {kFairyX, y, 0});
        return;
    }
    // From the left the fairy is mirrored and its speed reversed; from the right it keeps what its
    // template set.
    Object& fairy = place(Fairy, {-kFairyX, y, 0});
    fairy.mirror = true;
    flipMover(fairy);
}

// The boss enters after 2 + 0.2 + 1.5 = 3.7 s of waiting. The sign is looked up again after each
// wait, so the timing holds even when there is no sign or it has gone.
Sequence StageSummoner::SummonBoss() {
    MusicPlayer::endBGM();
    co_await wait(kMusicGap);
    ObjRef sign;
    if (game().battle.bossWarning) {
        Object& o = world().instantiate(*game().battle.bossWarning, game().battle.uiCanvas.get(), kWarningPosi);
        // Zero is the starting point for the growth steps below.
        o.scale = {0, 0, 0};
        sign = o;
    }
    SoundEffects::battlese(kWarningSound);
    for (int k = 0; k < kWarningSteps; ++k) {
        if (Object* o = sign.get()) {
            o->rotation += kWarningTurn;
            o->scale += Vec3(kWarningGrow, kWarningGrow, kWarningGrow);
        }
        co_await wait(kWarningStep);
    }
    if (Object* o = sign.get())
        world().tweens().scaleTo(*o, {kWarningEndScale, kWarningEndScale, o->scale.z}, kWarningHold);
    co_await wait(kWarningHold);
    if (Object* o = sign.get()) o->destroy();
    // One draw picks both the boss and its track, so stageBoss needs a template at 0 and at 1.
    const int b = rng().below(2);
    world().instantiate(*stageBoss[size_t(b)], game().battle.canvas.get(), kBossEntry);
    MusicPlayer::SetBGM(b + kBossMusic);
}

void StageSummoner::nextCycleFigures() {
    summon_count_now = 0;
    game().run.phase += 1;
    game().figures.raiseBoss(script_.stage);
    // The step can land below the fastest time; the next line lifts it back to that limit.
    if (summon_time >= kFastestSummonTime) summon_time -= kSpeedUp;
    if (summon_time < kFastestSummonTime) summon_time = kFastestSummonTime;
}

Sequence StageSummoner::afterBoss() {
    MusicPlayer::endBGM();
    // Runs before the waits, so the new phase is already in place for the parity test below.
    nextCycleFigures();
    co_await wait(kAfterBossQuiet);
    MusicPlayer::SetBGM(game().run.stage);
    co_await wait(kAfterBossMusic);
    // Reaching phase 2 or 4 lengthens the cycle by one count; reaching 3 does not.
    if (game().run.phase % 2 == 0) SummonAllCount += 1;
    newCycleRoll();
    MusicPlayer::SetBGM(game().run.stage);   // restarts the stage track from its beginning
}

void StageSummoner::SummonEffect(Vec3 posi) { FindSummonEffect(0, posi); }

// Restarts a parked circle if the stock has one and builds a new one otherwise, so the stock grows
// only when no circle is free.
void StageSummoner::FindSummonEffect(float q, Vec3 posi) {
    // A circle parks itself when its animation ends; until then it is not free.
    auto parked = [](const Object& o) { return o.position.y >= SummonEffectAnimation::kParkY; };
    if (Object* c = MagicCircleStock.take(parked)) {
        // A parked circle lies at kParkY or above, so it has to be moved before it can show at the
        // new place.
        c->position = posi;
        c->rotation = q;
        if (auto* a = c->get<SummonEffectAnimation>()) a->ReStart();
        MagicCircleStock.settle(*c, parked);
        return;
    }
    Object& c = world().instantiate(*MagicCircle, game().battle.canvas.get(), posi, q);
    MagicCircleStock.add(c);
    // Connected only when the circle is built; connecting on reuse would add the same handler
    // again.
    if (auto* a = c.get<SummonEffectAnimation>()) a->parked.connect(*this, &StageSummoner::circleParked);
    MagicCircleStock.settle(c, parked);
}

// Gives the circle back to the stock once its animation has parked it, ready for a later
// FindSummonEffect.
void StageSummoner::circleParked(const Object& circle) { MagicCircleStock.release(circle); }

}  // namespace qb
