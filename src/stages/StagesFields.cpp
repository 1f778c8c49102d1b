/*
 * Makes six script members of the four stage classes readable by class and field name. The members
 * all live in StageSummoner, so one helper serves every stage and the registrations differ just in
 * the class name.
 */
#include "stages/StagesFields.h"

#include "platform/Registry.h"
#include "stages/FirstStageSummoner.h"
#include "stages/FourthStageSummoner.h"
#include "stages/SecondStageSummoner.h"
#include "stages/ThirdStageSummoner.h"

namespace qb {
namespace {

// The kept fields of one stage script class, read through the shared frame.
void addScriptFields(std::string_view cls) {
    auto& f = InstanceFields::instance();
    // The auto parameter lets one lambda take pointers to int, float and ObjectPool members, so
    // toValue must accept all three. The static_cast is unchecked and holds only while cls names a
    // class derived from StageSummoner.
    auto add = [&](std::string_view field, auto member) {
        f.add(cls, field, [member](const Component& c) {
            return InstanceFields::toValue(static_cast<const StageSummoner&>(c).*member);
        });
    };
    add("SummonAllCount", &StageSummoner::SummonAllCount);
    add("summon_count_now", &StageSummoner::summon_count_now);
    add("summon_time", &StageSummoner::summon_time);
    add("pop_num", &StageSummoner::pop_num);
    add("SummonMimic", &StageSummoner::SummonMimic);
    add("MagicCircleStock", &StageSummoner::MagicCircleStock);
}

}  // namespace

void registerStagesFields() {
    addScriptFields(FirstStageSummoner::kClassName);
    addScriptFields(SecondStageSummoner::kClassName);
    addScriptFields(ThirdStageSummoner::kClassName);
    addScriptFields(FourthStageSummoner::kClassName);
}

}  // namespace qb
