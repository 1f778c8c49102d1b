// Taking an object from a pool of N whose first three quarters are in use (a busy fight's spark,
// drop or bullet pool); each take is followed by the object parking again.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/ObjectPool.h"
#include "platform/World.h"

namespace {

constexpr float kParkY = 1500;
bool parked(const qb::Object& o) { return o.position.y >= kParkY; }

struct Pool {
    qb::World world;
    qb::ObjectPool pool;

    explicit Pool(int n) {
        for (int i = 0; i < n; ++i) {
            qb::Object& o = world.create("Pooled");
            pool.add(o);
            if (i >= n * 3 / 4) {
                o.position.y = kParkY;
                pool.release(o);
            }
        }
    }
};

void BM_PoolTakeFromFreeList(benchmark::State& state) {
    Pool p(int(state.range(0)));
    for (auto _ : state) {
        qb::Object* o = p.pool.take(parked);
        benchmark::DoNotOptimize(o);
        p.pool.release(*o);
    }
}
BENCHMARK(BM_PoolTakeFromFreeList)->Arg(32)->Arg(128)->Arg(512);

}  // namespace
