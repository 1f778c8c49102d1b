/*
 * Builds the missions window: a frame that carries a MissionManager and holds one row per mission.
 * The labels and state overlays of a row go into the manager's arrays under the mission's number,
 * and the row's button calls GetReword with that same number. The mark for a waiting reward is
 * handed to the same manager but lives on the tab button.
 */
#include <string>

#include "content/home/HomeParts.h"
#include "platform/Widgets.h"
#include "platform/World.h"
#include "progression/MissionManager.h"

namespace qb::content::home {

namespace {
constexpr float kFirstRowY = 330, kRowStep = 250;
constexpr Vec2 kRow{1020, 220};
constexpr Vec2 kCollect{280, 120};
// Indexed by mission number, so it needs an entry for each of MissionManager::kMissions, in the
// manager's order.
constexpr const char* kTitles[] = {"Mission.Runs", "Mission.Stages", "Mission.Kills", "Mission.Coins"};
}  // namespace

// Four rows: what is counted, how far it is, and the collect button; a red mark on the tab while
// a reward waits.
Object& buildMissionWindow(World& w, Object& area, Object& badgeParent) {
    Object& window = addFramedWindow(w, area, "Home.MissionWindow", "Home.Tab.Mission");
    auto& missions = window.add<MissionManager>();
    for (int m = 0; m < MissionManager::kMissions; ++m) {
        Object& row = w.create(indexed("MissionManager.Row", m), &window);
        // A step of 250 with rows 220 high leaves 30 between them: mission 0 is at 330, mission 3
        // at 330 - 750 = -420.
        row.position = {0, kFirstRowY - m * kRowStep, 0};
        addPicture(w, row, "panel_m", kRow);
        addText(w, row, "Mission.Title", kTitles[m], {-180, 45}, kTextSize, kText);
        addIcon(w, row, "icon_maseki", {-440, -45}, 52);
        addLabel(w, row, "Mission.Prize", "+1", {-370, -45}, kSmallSize, kHeading);
        missions.ConditionText[size_t(m)] =
            Ref<Label>(addLabel(w, row, indexed("MissionManager.ConditionText", m), "", {-120, -45}, kTextSize, kHeading));
        Object& collect = addPushButton(w, row, indexed("MissionManager.GetReword", m), {330, 0}, kCollect,
                                        handler(missions, &MissionManager::GetReword, m));
        // The button has two faces of the same size in the same place, this one and the waiting
        // one. Neither is hidden here; both are handed to the manager below.
        Object& ready = w.create(indexed("MissionManager.GetText", m), &collect);
        addPicture(w, ready, "button_rect", kCollect);
        addText(w, ready, "Mission.Collect", "Mission.Collect", {0, 4}, kCaptionSize, kCaption);
        Object& waiting = w.create(indexed("MissionManager.NotGetText", m), &collect);
        addPanel(waiting, kCollect, Color::rgb(0x1a1830, 230));
        addText(w, waiting, "Mission.NotYet", "Mission.NotYet", {0, 0}, kSmallSize, kDim);
        // This cover belongs to the row, not to the button, so it lies over the title and the
        // figures too. It stays 15 inside each edge of the row: 990 by 190.
        Object& done = w.create(indexed("MissionManager.Mask", m), &row);
        addPanel(done, {kRow.x - 30, kRow.y - 30}, Color::rgb(0x000000, 180));
        addText(w, done, "Mission.Done", "Mission.Done", {0, 0}, kTextSize, Color::rgb(0xf0c060));
        missions.GetText[size_t(m)] = ObjRef(ready);
        missions.NotGetText[size_t(m)] = ObjRef(waiting);
        missions.Mask[size_t(m)] = ObjRef(done);
    }
    // As a child of the tab button, the mark does not depend on the missions window being shown.
    // It sits near the tab's upper right corner.
    Object& push = w.create("MissionManager.Push", &badgeParent);
    push.position = {90, 50, 0};
    addPanel(push, {44, 44}, Color::rgb(0xe03030));
    addLabel(w, push, "MissionManager.PushMark", "!", {0, 2}, 40, Color::rgb(0xffffff));
    missions.Push = ObjRef(push);
    return window;
}

}  // namespace qb::content::home
