#include <string>

#include "app/Autoplay.h"
#include "app/Session.h"
#include "platform/World.h"
#include "state/GameSession.h"

// The bot at home: it looks at the screen (the wallet, the prices and the missions the screen
// shows) and acts only through the buttons.
namespace qb::app {

namespace {

constexpr const char* kWindows[] = {"Home.StageWindow", "Home.StatusWindow", "Home.CostumeWindow",
                                    "Home.MissionWindow", "Home.ShopWindow"};
constexpr int kStatusTab = 1, kMissionTab = 3, kShopTab = 4;
constexpr int kShortestTrip = 0;   // 30 minutes: back before the next visit or the one after
// The upgrade panel's six lines per hero as its buttons and its level labels name them; slot
// 6 * hero + line, as the prices the panel shows.
constexpr int kLines = 6, kSlots = 2 * kLines;
constexpr const char* kHandlers[] = {"AtkUP", "AtkSpeedUP", "AtkNumUP", "MtkUP", "MtkSpeedUP", "MtkNumUP"};
constexpr const char* kLineNames[] = {"FrontATK", "FrontShotSpeed", "FrontShotNum",
                                      "BackATK",  "BackShotSpeed",  "BackShotNum"};

bool visible(const Object* o) {
    for (; o; o = o->parent())
        if (o->scale.x == 0 || o->scale.y == 0) return false;
    return true;
}

}  // namespace

bool Autoplay::showTab(int window) {
    Object* o = s_.world().find(kWindows[window]);
    if (!o || o->position.x == 0) return false;
    return pressButton(("UIController.OpenWindow(" + std::to_string(window) + ")").c_str());
}


// A ready reward is doubled, then collected; an idle one is sent on the shortest trip.
bool Autoplay::awayReward() {
    World& w = s_.world();
    const AwayRewardState& away = qb::session(w).progress.away;
    if (visible(w.find("QuitReword.Getwindow"))) {
        if (away.status != 2) return false;   // collected: the window closes by itself
        if (!away.doubled) return pressButton("QuitReword.RewordGetButton");
        awayCoins_ += 2 * away.amount;
        return pressButton("QuitReword.GetButton");
    }
    if (visible(w.find("QuitReword.leavingwindow")))
        return pressButton(("QuitReword.SetButton(" + std::to_string(kShortestTrip) + ")").c_str());
    if (away.status == 1 || visible(w.find("QuitReword.QuitPanel"))) return false;
    return pressButton("QuitReword.OpenWindow");
}

bool Autoplay::collect() {
    const Progress& p = qb::session(s_.world()).progress;
    for (int m = 0; m < 4; ++m)
        if (p.missionReady[size_t(m)] == 1) {
            if (showTab(kMissionTab)) return true;
            ++missionGems_;
            return pressButton(("MissionManager.GetReword(" + std::to_string(m) + ")").c_str());
        }
    if (p.shop.freeGemsTaken < 3) {
        if (showTab(kShopTab)) return true;
        ++freeGems_;
        return pressButton("ShopManager.GetRewordMaseki");
    }
    return false;
}

// Gems become coins ten at a time; coins buy the cheapest level on offer.
bool Autoplay::spend() {
    const Progress& p = qb::session(s_.world()).progress;
    if (p.gems >= 10) {
        if (showTab(kShopTab)) return true;
        ++gemTrades_;
        return pressButton("ShopManager.CoinBuy10");
    }
    int best = -1;
    for (int slot = 0; slot < kSlots; ++slot) {
        const int price = p.upgradePrices[size_t(slot)];
        if (price > 0 && price <= p.coins && (best < 0 || price < p.upgradePrices[size_t(best)])) best = slot;
    }
    if (best < 0) return false;
    if (showTab(kStatusTab)) return true;
    const int hero = best / kLines, line = best % kLines;
    ++bought_[kLineNames[line]];
    return pressButton(("StatusUpButton." + std::string(kHandlers[line]) + "(" + std::to_string(hero) + ")").c_str());
}

void Autoplay::playHome() {
    if (awayReward() || collect() || spend()) return;
    if (showTab(0)) return;
    if (pressButton(("StageClick[" + std::to_string(stage_) + "].Click").c_str())) wait_ = 30;
}

Json Autoplay::homeReport() const {
    Json levels = Json::object();
    for (int line = 0; line < kLines; ++line) {
        auto it = bought_.find(kLineNames[line]);
        levels.add(kLineNames[line], Json::num(it == bought_.end() ? 0 : it->second));
    }
    return Json::object()
        .add("levels_bought", levels)
        .add("away_coins", Json::num(awayCoins_))
        .add("mission_gems", Json::num(missionGems_))
        .add("free_gems", Json::num(freeGems_))
        .add("gem_trades", Json::num(gemTrades_));
}

}  // namespace qb::app
