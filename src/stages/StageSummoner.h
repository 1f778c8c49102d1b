#pragma once
#include "state/GameSession.h"
#include <vector>

#include "platform/Object.h"
#include "platform/ObjectPool.h"
#include "platform/Sequence.h"
#include "stages/StageScript.h"

namespace qb {

struct Template;

// The stage script frame: cycles of formation waves, a wall before the last wave, from the second
// cycle on a chance of a mimic or a fairy, then a boss announced by the warning sign. One sequence
// runs the cycles: it waits for its boss's defeat, raises the phase and starts the next, faster
// cycle. Each stage's component gives only its StageScript.
class StageSummoner : public GameComponent {
public:
    // Scene data.
    std::vector<const Template*> MonsterObject;   // 4 used
    const Template* Mimic = nullptr;
    const Template* Fairy = nullptr;
    const Template* MagicCircle = nullptr;
    ObjectPool MagicCircleStock;
    std::vector<const Template*> stageBoss;       // 2

    // Kept by the script.
    int SummonAllCount = 0;     // cycle length A: the boss comes at count A - 1
    int summon_count_now = 0;   // formation waves started in this cycle (the wall not counted)
    float summon_time = 0;      // seconds between two steps of the wave loop
    int pop_num = 0;            // the previous wave's formation
    int SummonMimic = 0;        // the wave count of this cycle's mimic-or-fairy roll

    static constexpr int kFirstCycleLength = 12;
    static constexpr float kFastestSummonTime = 1.5f;
    static constexpr float kSpeedUp = 0.2f;          // summon_time lost per boss defeated
    static constexpr Vec3 kBossEntry{0, 1000, 0};
    static constexpr Vec3 kWarningPosi{0, 150, 0};
    static constexpr int kBossMusic = 4;             // tracks 4 and 5: the two bosses
    static constexpr int kWarningSound = 0;

    void awake() override;
    void StartSummon();
    void DefeatBoss();          // the boss of this cycle has fallen
    void nextCycleFigures();    // a boss defeat's phase, figures and speed-up
    Sequence MakeEnemy(int num);      // one formation, num indexes the stage's table
    Sequence MakeEnemyWall(int num);  // 0 from the right, 1 from the left
    void MakeEnemyMimic();
    void MakeEnemyFairy();
    void SummonEffect(Vec3 posi);
    void FindSummonEffect(float q, Vec3 posi);

protected:
    explicit StageSummoner(const StageScript& script) : summon_time(script.summonTime), script_(script) {}

private:
    Sequence cycles();
    Sequence waves(bool& bossDue);
    Sequence SummonBoss();
    Sequence afterBoss();

    Object& place(const Template* t, Vec3 posi);
    void flipMover(Object& monster);
    void newCycleRoll();
    void circleParked(const Object& circle);

    const StageScript& script_;
    Gate bossDefeated_;
};

}  // namespace qb
