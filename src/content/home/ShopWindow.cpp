/*
 * Builds the shop window: two rows that trade gems for coins, one gem or ten at a time, and a
 * button for the free gem below them. Every press goes to a method of the ShopManager on the
 * window. The manager also receives the labels for the coin amounts and the free gem count, since
 * the builder itself works out no prices.
 */
#include <string>

#include "content/home/HomeParts.h"
#include "platform/Widgets.h"
#include "platform/World.h"
#include "progression/ShopManager.h"

namespace qb::content::home {

namespace {
constexpr Vec2 kRow{1000, 250};
constexpr Vec2 kBuy{300, 130};

// A row offering `gems` for coins: the gems on the left, the coins they bring on the buy button.
Ref<Label> buildExchange(World& w, Object& window, ShopManager& shop, float y, int gems, const char* name,
                         void (ShopManager::*buy)(), const char* label) {
    Object& row = w.create(std::string(name) + ".Row", &window);
    row.position = {0, y, 0};
    addPicture(w, row, "panel_m", kRow);
    addIcon(w, row, "icon_maseki", {-400, 0}, 90);
    // `gems` only sets this text. What is traded is up to the method passed as `buy`, so the two
    // have to agree: 10 goes with CoinBuy10.
    addLabel(w, row, std::string(name) + ".Gems", "x" + std::to_string(gems), {-290, 0}, kTextSize, kText);
    addLabel(w, row, std::string(name) + ".Arrow", "→", {-160, 0}, kTextSize, kDim);
    // The empty key leaves out the usual caption, which makes room for the coin icon and the
    // amount.
    Object& b = addKeyButton(w, row, name, {220, 0}, "button_rect", kBuy, "", handler(shop, buy));
    addIcon(w, b, "icon_coin", {-90, 4}, 64);
    // The amount starts out empty, and the returned reference is how ShopManager can reach it.
    return Ref<Label>(addLabel(w, b, label, "", {30, 4}, kTextSize, kCaption));
}

}  // namespace

// Gems for coins at the rate of the best run, and a free gem three times a day.
Object& buildShopWindow(World& w, Object& area) {
    Object& window = addFramedWindow(w, area, "Home.ShopWindow", "Home.Tab.Shop");
    auto& shop = window.add<ShopManager>();
    addText(w, window, "Shop.ExchangeHeading", "Shop.Exchange", {0, 430}, kTextSize, kDim);
    shop.ExchangeCoinText = buildExchange(w, window, shop, 270, 1, "ShopManager.CoinBuy", &ShopManager::CoinBuy,
                                          "ShopManager.ExchangeCoinText");
    shop.ExchangeCoin10Text = buildExchange(w, window, shop, 0, 10, "ShopManager.CoinBuy10", &ShopManager::CoinBuy10,
                                            "ShopManager.ExchangeCoin10Text");
    addText(w, window, "Shop.FreeHeading", "Shop.FreeGem", {0, -200}, kTextSize, kDim);
    // No caption through the key here either: the text is added by hand, 10 right of the centre,
    // to balance the gem icon on the left.
    Object& free = addKeyButton(w, window, "ShopManager.GetRewordMaseki", {0, -360}, "button_rect", {520, 150}, "",
                                handler(shop, &ShopManager::GetRewordMaseki));
    addIcon(w, free, "icon_maseki", {-180, 4}, 80);
    addText(w, free, "Shop.Take", "Shop.Take", {10, 4}, kCaptionSize, kCaption);
    shop.CountText = Ref<Label>(addLabel(w, window, "ShopManager.CountText", "0/3", {0, -490}, kTextSize, kHeading));
    return window;
}

}  // namespace qb::content::home
