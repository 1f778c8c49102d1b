#include <cstdlib>
#include <string>

#include "app/Autoplay.h"
#include "app/Session.h"
#include "platform/Widgets.h"
#include "platform/World.h"
#include "state/GameSession.h"

// The bot at home: it looks at the screen (the wallet, the prices, the costumes and the missions
// the screen shows) and acts only through the buttons.
namespace qb::app {

namespace {

constexpr const char* kWindows[] = {"Home.StageWindow", "Home.StatusWindow", "Home.CostumeWindow",
                                    "Home.MissionWindow", "Home.ShopWindow"};
constexpr int kStatusTab = 1, kCostumeTab = 2, kMissionTab = 3, kShopTab = 4;
constexpr int kCostumes = 4;   // per hero; costume 0 is owned from the start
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

std::string costumeButton(int hero, std::string_view what, int costume = -1) {
    std::string name = "Costume[" + std::to_string(hero) + "]." + std::string(what);
    return costume < 0 ? name : name + "(" + std::to_string(costume) + ")";
}

// A price as a label shows it; -1 when it shows none ("----" at the top level).
int shownPrice(const Object* label) {
    const Label* l = label ? label->get<Label>() : nullptr;
    if (!l || l->text().empty() || l->text()[0] < '0' || l->text()[0] > '9') return -1;
    return std::atoi(l->text().c_str());
}

const Object* childNamed(const Object* o, std::string_view name) {
    if (!o) return nullptr;
    for (const Object* c : o->children())
        if (c->name() == name) return c;
    return nullptr;
}

// What hero `h`'s costume panel is worth pressing next, and its price in gems: the costume that
// adds most goes on (a bought one adds its level to both shots, the first one to the front shot
// alone); gems go to the best bought costume until its top level, then to the ones still locked.
// Of two heroes' wishes the one of lower `rank` comes first: wearing, then a hero's first bought
// costume, then the cheaper of the others.
struct CostumeWish {
    enum What { Nothing, Wear, Raise, Buy } what = Nothing;
    int costume = -1;
    int price = 0;
    int rank = 0;
    bool before(const CostumeWish& o) const { return rank != o.rank ? rank < o.rank : price < o.price; }
    const char* handler() const { return what == Wear ? "PushSetChara" : what == Raise ? "LvUP" : "GetCostume"; }
};

CostumeWish costumeWish(const World& w, const Progress& p, int h) {
    auto level = [&](int c) { return p.costumeLevels[size_t(h * kCostumes + c)]; };
    auto bonus = [&](int c) { return c == 0 ? level(0) : 2 * level(c); };
    const int worn = p.costume[size_t(h)];
    int best = worn;
    for (int c = 0; c < kCostumes; ++c)
        if (level(c) > 0 && bonus(c) > bonus(best)) best = c;
    if (best != worn) return {CostumeWish::Wear, best, 0, 0};
    int strongest = 0;
    for (int c = 1; c < kCostumes; ++c)
        if (level(c) > 0 && (strongest == 0 || level(c) > level(strongest))) strongest = c;
    if (strongest > 0) {
        const int price = shownPrice(w.find(costumeButton(h, "needtext", strongest)));
        if (price > 0) return {CostumeWish::Raise, strongest, price, 2};
    }
    for (int c = 1; c < kCostumes; ++c)
        if (level(c) == 0) {
            const int price = shownPrice(childNamed(w.find(costumeButton(h, "GetCostume", c)), "Costume.Price"));
            return price > 0 ? CostumeWish{CostumeWish::Buy, c, price, strongest == 0 ? 1 : 2} : CostumeWish{};
        }
    return {};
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

// Gems dress the heroes first, the first of the two heroes' wishes first, so both come along; the
// gems are kept while that wish costs more than they pay. Only the panel in use stays open, so
// the other hero's card can be reached.
bool Autoplay::dressUp() {
    World& w = s_.world();
    const Progress& p = qb::session(w).progress;
    int hero = -1;
    CostumeWish wish;
    for (int h = 0; h < 2; ++h) {
        const CostumeWish c = costumeWish(w, p, h);
        if (c.what != CostumeWish::Nothing && (hero < 0 || c.before(wish))) {
            hero = h;
            wish = c;
        }
    }
    savingGems_ = hero >= 0 && p.gems < wish.price;
    if (savingGems_) hero = -1;
    for (int h = 0; h < 2; ++h)
        if (h != hero && visible(w.find(costumeButton(h, "Panel"))))
            return showTab(kCostumeTab) || pressButton(costumeButton(h, "CloseCostume").c_str());
    if (hero < 0) return false;
    if (showTab(kCostumeTab)) return true;
    if (!visible(w.find(costumeButton(hero, "Panel")))) return pressButton(costumeButton(hero, "OpenCostume").c_str());
    if (!pressButton(costumeButton(hero, wish.handler(), wish.costume).c_str())) return false;
    if (wish.what == CostumeWish::Buy) costumesBought_.emplace_back(hero, wish.costume);
    if (wish.what == CostumeWish::Raise) ++costumeLevels_[hero];
    return true;
}

// Gems not kept for a costume become coins ten at a time; coins buy the cheapest level on offer.
bool Autoplay::spend() {
    const Progress& p = qb::session(s_.world()).progress;
    if (p.gems >= 10 && !savingGems_) {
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
    // The review asked for after a new stage opens covers the screen: the bot answers later.
    if (pressButton("ReviewPrompt.Later")) return;
    if (awayReward() || collect() || dressUp() || spend()) return;
    if (showTab(0)) return;
    if (pressButton(("StageClick[" + std::to_string(stage_) + "].Click").c_str())) wait_ = 30;
}

Json Autoplay::homeReport() const {
    Json bought = Json::array(), costumeLevels = Json::array();
    for (auto [hero, costume] : costumesBought_) {
        Json pair = Json::array();
        pair.items = {Json::num(hero), Json::num(costume)};
        bought.items.push_back(pair);
    }
    for (int n : costumeLevels_) costumeLevels.items.push_back(Json::num(n));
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
        .add("gem_trades", Json::num(gemTrades_))
        .add("costumes_bought", bought)
        .add("costume_levels_bought", costumeLevels);
}

}  // namespace qb::app
