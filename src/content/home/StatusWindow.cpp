/*
 * Builds the upgrade window: a column per hero with the portrait, the name and the upgrade rows. A
 * press on a row calls the matching method of the one StatusUpgrades component with the hero's
 * number. The level and price labels of both columns share that component's flat arrays, where a
 * slot number made of hero and line tells them apart.
 */
#include <string>

#include "content/home/HomeParts.h"
#include "platform/Widgets.h"
#include "platform/World.h"
#include "progression/StatusUpgrades.h"

namespace qb::content::home {

namespace {
constexpr float kColumnX = 276, kHeroY = 470, kFirstRowY = 300, kRowStep = 148;
constexpr Vec2 kRow{530, 136};
constexpr const char* kHandlers[] = {"AtkUP", "AtkSpeedUP", "AtkNumUP", "MtkUP", "MtkSpeedUP", "MtkNumUP"};
constexpr const char* kLineNames[] = {"Status.FrontATK", "Status.FrontSpeed", "Status.FrontNum",
                                      "Status.BackATK",  "Status.BackSpeed",  "Status.BackNum"};
constexpr void (StatusUpgrades::*kRaise[])(int) = {&StatusUpgrades::AtkUP, &StatusUpgrades::AtkSpeedUP,
                                                   &StatusUpgrades::AtkNumUP, &StatusUpgrades::MtkUP,
                                                   &StatusUpgrades::MtkSpeedUP, &StatusUpgrades::MtkNumUP};
}  // namespace

// Two columns, one per hero, of six upgrade rows; a row is its own buy button.
Object& buildStatusWindow(World& w, Object& area) {
    Object& window = addFramedWindow(w, area, "Home.StatusWindow", "Home.Tab.Status");
    auto& status = window.add<StatusUpgrades>();
    for (int h = 0; h < 2; ++h) {
        // Columns are centred at -276 and 276. With rows 530 wide, the inner edges lie at -11 and
        // 11.
        const float x = (h == 0 ? -1.0f : 1.0f) * kColumnX;
        addWornPortrait(w, window, indexed("Status.Portrait", h), h, {x - 200, kHeroY}, 100);
        addText(w, window, "Status.Hero", h == 0 ? "Status.Hero0" : "Status.Hero1", {x + 50, kHeroY}, kTextSize,
                kHeading);
        for (int line = 0; line < StatusUpgrades::kLines; ++line) {
            const int slot = h * StatusUpgrades::kLines + line;
            const std::string name = std::string("StatusUpButton.") + kHandlers[line] + "(" + std::to_string(h) + ")";
            // The row is the button itself, and the handler binds both the method for this line
            // and the hero. Rows run from y = 300 down to 300 - 5 * 148 = -440, with 12 between
            // them.
            Object& row = addPushButton(w, window, name, {x, kFirstRowY - line * kRowStep}, kRow,
                                        handler(status, kRaise[line], h));
            // The two panel pictures set the front lines apart from the back lines.
            addPicture(w, row, line < 3 ? "panel_m" : "panel_s", kRow);
            addText(w, row, name + ".Name", kLineNames[line], {-90, 30}, kSmallSize, kText);
            Label& lv = addLabel(w, row, indexed("StatusUpButton.LvText", slot), "Lv1", {180, 30}, kSmallSize, kHeading);
            addIcon(w, row, "icon_coin", {-180, -32}, 48);
            Label& price = addLabel(w, row, indexed("StatusUpButton.NeedMoneyText", slot), "", {0, -32}, kSmallSize,
                                    Color::rgb(0xffe890));
            // Stored by slot, not by line; otherwise the second hero's labels would replace the
            // first's.
            status.LvText[size_t(slot)] = Ref<Label>(lv);
            status.NeedMoneyText[size_t(slot)] = Ref<Label>(price);
        }
    }
    return window;
}

}  // namespace qb::content::home
