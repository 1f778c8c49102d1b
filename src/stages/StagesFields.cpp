#include "stages/StagesFields.h"

#include "platform/Registry.h"
#include "stages/StageSummon0.h"

namespace qb {
namespace {

// The kept fields of one stage script class, read through the shared frame.
void addScriptFields(std::string_view cls) {
    auto& f = InstanceFields::instance();
    auto add = [&](std::string_view field, auto member) {
        f.add(cls, field, [member](const Component& c) {
            return InstanceFields::toValue(static_cast<const StageSummon&>(c).*member);
        });
    };
    add("SummonAllCount", &StageSummon::SummonAllCount);
    add("summon_count_now", &StageSummon::summon_count_now);
    add("summon_time", &StageSummon::summon_time);
    add("pop_num", &StageSummon::pop_num);
    add("SummonMimic", &StageSummon::SummonMimic);
    add("MagicCircleStock", &StageSummon::MagicCircleStock);
}

}  // namespace

void registerStagesFields() {
    static bool done = false;
    if (done) return;
    done = true;
    addScriptFields(StageSummon0::kClassName);
}

}  // namespace qb
