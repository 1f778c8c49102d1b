#include <string>

#include "content/art/Art.h"
#include "content/art/ArtGrid.h"
#include "content/art/DropShapes.h"

// Registers:
//   title_plate, title_logo       the title's banner, bare and with the game's name
//   panel_s, panel_m, panel_l, panel_xl   window frames in four sizes (gold trim on night blue)
//   button_pause, button_swap     round buttons; button_round_mask, the swap cooldown's cover
//   button_rect, button_small     rectangular buttons without a caption
//   gauge_back, gauge_fill        the experience gauge's trough and bar
//   slider_track, slider_knob     the volume sliders
//   icon_coin, icon_maseki        wallet icons beside labels
//   icon_lock                     a padlock over what is not yet open
//   icon_star, icon_crown         the review prompt's stars and the leaderboard's first places
namespace qb::art {

namespace {

constexpr float kUiScale = 6;
constexpr uint32_t kInk = 0xFF140E24, kGold = 0xFFE8B84A, kGoldDark = 0xFF9A6A24, kNight = 0xFF2A2F5A,
                   kNightLight = 0xFF3A4478, kWhite = 0xFFFFFFFF;

Image panel(int w, int h) {
    Image img(w, h);
    fillRoundRect(img, 0, 0, w, h, 6, kInk);
    fillRoundRect(img, 1, 1, w - 2, h - 2, 5, kGold);
    fillRoundRect(img, 3, 3, w - 6, h - 6, 3, kGoldDark);
    fillRoundRect(img, 4, 4, w - 8, h - 8, 2, kInk);
    fillRoundRect(img, 5, 5, w - 10, h - 10, 2, kNight);
    fillRect(img, 7, 5, w - 14, 1, kNightLight);
    for (int x : {1, w - 4})  // studs on the corners of the trim
        for (int y : {1, h - 4}) {
            fillRect(img, x, y, 3, 3, kInk);
            fillRect(img, x + 1, y + 1, 1, 1, 0xFFFF6A5A);
        }
    return img;
}

Image titlePlate() {
    const int w = 160, h = 56;
    Image img = panel(w, h);
    fillRoundRect(img, 5, 5, w - 10, h - 10, 2, 0xFF3A2A6A);
    fillRect(img, 5, h / 2, w - 10, h / 2 - 5, 0xFF2A2050);
    fillRect(img, 7, 6, w - 14, 1, 0xFF5A4A9A);
    const int stars[][2] = {{14, 12}, {30, 42}, {52, 10}, {104, 44}, {124, 12}, {146, 38}, {80, 47}};
    for (auto& s : stars) {
        img.at(s[0], s[1]) = kWhite;
        img.at(s[0] - 1, s[1]) = img.at(s[0] + 1, s[1]) = 0x90FFF0C0;
        img.at(s[0], s[1] - 1) = img.at(s[0], s[1] + 1) = 0x90FFF0C0;
    }
    return img;
}

Image titleLogo() {
    Image img = titlePlate();
    Image name = outlined(scaledUp(lettering("QUELLBARROW", 0xFFFFD860), 2), 0xFF3A1A0A);
    Image shade = tinted(name, 0x9A5A10, 1);
    blit(img, shade, (img.width - name.width) / 2, (img.height - name.height) / 2 + 1);
    blit(img, name, (img.width - name.width) / 2, (img.height - name.height) / 2 - 1);
    return img;
}

// A padlock for what is not yet open (stages, costumes not owned).
const Palette kLockInk{{'o', kInk}, {'m', 0xFFB8C0D0}, {'M', 0xFF7A8298}, {'y', kGold}, {'Y', kGoldDark},
                       {'k', 0xFF3A2A18}};
constexpr std::string_view kLock = R"(
...oooo...
..ommMMo..
.omo..oMo.
.omo..oMo.
.omo..oMo.
oooooooooo
oyyyyyyyYo
oyyykkyyYo
oyyykkyyYo
oyyyykyyYo
oyyyykyyYo
oYYYYYYYYo
oooooooooo
)";

Image roundButton(uint32_t light, uint32_t body, uint32_t shade) {
    Image img(24, 24);
    fillDisc(img, 12, 12, 12, kInk);
    fillDisc(img, 12, 12, 11, shade);
    fillDisc(img, 12, 11.3f, 10, body);
    fillRing(img, 12, 11.3f, 9, 10, light);
    fillDisc(img, 8.5f, 7.5f, 2.5f, 0x70FFFFFF);
    return img;
}

// Icons are drawn white on a clear canvas, then outlined so they stand off the button.
void putIcon(Image& button, const Image& icon) { blit(button, outlined(icon, kInk), -1, -1); }

Image pauseButton() {
    Image img = roundButton(0xFF9AD0FF, 0xFF3A8AD8, 0xFF1E4E8A);
    Image icon(24, 24);
    fillRect(icon, 8, 7, 3, 9, kWhite);
    fillRect(icon, 13, 7, 3, 9, kWhite);
    putIcon(img, icon);
    return img;
}

// Up and down arrows side by side: the heroes trade the front and back rows.
Image swapButton() {
    Image img = roundButton(0xFFFFD09A, 0xFFF08A2A, 0xFF9A4A10);
    Image icon(24, 24);
    fillRect(icon, 7, 9, 2, 8, kWhite);
    fillRect(icon, 15, 6, 2, 8, kWhite);
    for (int r = 0; r < 3; ++r) {
        fillRect(icon, 7 - r, 6 + r, 2 + 2 * r, 1, kWhite);   // head of the up arrow
        fillRect(icon, 15 - r, 16 - r, 2 + 2 * r, 1, kWhite);  // head of the down arrow
    }
    putIcon(img, icon);
    return img;
}

Image roundMask() {
    Image img(24, 24);
    fillDisc(img, 12, 12, 12, 0xA0000000);
    return img;
}

Image rectButton(int w, int h) {
    Image img(w, h);
    fillRoundRect(img, 0, 0, w, h, 4, kInk);
    fillRoundRect(img, 1, 1, w - 2, h - 2, 3, 0xFFC06A18);
    fillRoundRect(img, 1, 1, w - 2, h - 4, 3, 0xFFF0A030);
    fillRect(img, 3, 2, w - 6, (h - 4) / 2 - 1, 0xFFFFC058);
    fillRect(img, 4, 2, w - 8, 1, 0xFFFFE8A8);
    return img;
}

Image gaugeBack() {
    Image img(64, 8);
    fillRoundRect(img, 0, 0, 64, 8, 3, kInk);
    fillRoundRect(img, 1, 1, 62, 6, 2, 0xFF202030);
    fillRect(img, 2, 5, 60, 1, 0xFF2E2E44);
    return img;
}

Image gaugeFill() {
    Image img(62, 6);
    fillRoundRect(img, 0, 0, 62, 6, 2, 0xFF1E9A5A);
    fillRect(img, 1, 1, 60, 3, 0xFF34D07A);
    fillRect(img, 2, 1, 58, 1, 0xFF8AF8B4);
    return img;
}

const Palette kStarInk{{'o', kInk}, {'y', kGold}, {'Y', kGoldDark}, {'w', 0xFFFFF0C0}};
constexpr std::string_view kStar = R"(
.....o.....
....oyo....
....oyo....
...owyyo...
oooowyyoooo
oyywyyyyyYo
.oyyyyyyYo.
..oyyyyYo..
..oyyoyYo..
.oyYo.oYYo.
.oYo...oYo.
.oo.....oo.
)";

const Palette kCrownInk{{'o', kInk}, {'y', kGold}, {'Y', kGoldDark}, {'w', 0xFFFFF0C0}, {'r', 0xFFFF6A5A},
                        {'b', 0xFF6AB8FF}};
constexpr std::string_view kCrown = R"(
.o....o....o.
owo..owo..owo
.oyo.oyo.oyo.
.oyyoyyyoyyo.
.oyyyyyyyyyo.
.oyryybyyryo.
.oyyyyyyyyYo.
.oYYYYYYYYYo.
.ooooooooooo.
)";

Image sliderTrack() {
    Image img(64, 6);
    fillRoundRect(img, 0, 0, 64, 6, 3, kInk);
    fillRoundRect(img, 1, 1, 62, 4, 2, 0xFF5A5A78);
    fillRect(img, 2, 1, 60, 1, 0xFF8A8AA8);
    return img;
}

Image sliderKnob() {
    Image img(12, 12);
    fillDisc(img, 6, 6, 6, kInk);
    fillDisc(img, 6, 6, 5, kGoldDark);
    fillDisc(img, 6, 5.5f, 4.2f, kGold);
    fillDisc(img, 4.5f, 4, 1.5f, 0xFFFFF0C0);
    return img;
}

}  // namespace

void registerUiArt(SpriteBank& bank) {
    add(bank, "title_plate", titlePlate(), kUiScale);
    add(bank, "title_logo", titleLogo(), kUiScale);
    const struct { const char* name; int w, h; } panels[] = {
        {"panel_s", 64, 40}, {"panel_m", 120, 80}, {"panel_l", 160, 160}, {"panel_xl", 180, 240}};
    for (auto& p : panels) addPainted(bank, p.name, p.w, p.h, kUiScale, [w = p.w, h = p.h] { return panel(w, h); });
    add(bank, "button_pause", pauseButton(), kUiScale);
    add(bank, "button_swap", swapButton(), kUiScale);
    add(bank, "button_round_mask", roundMask(), kUiScale);
    add(bank, "button_rect", rectButton(64, 20), kUiScale);
    add(bank, "button_small", rectButton(36, 16), kUiScale);
    add(bank, "gauge_back", gaugeBack(), 5);
    add(bank, "gauge_fill", gaugeFill(), 5);
    add(bank, "slider_track", sliderTrack(), 5);
    add(bank, "slider_knob", sliderKnob(), 5);
    add(bank, "icon_coin", fromGrid(dropshapes::kCoinFace, dropshapes::kGold), 5);
    add(bank, "icon_maseki", fromGrid(dropshapes::kMaseki, dropshapes::kGem), 5);
    add(bank, "icon_lock", fromGrid(kLock, kLockInk), 6);
    add(bank, "icon_star", fromGrid(kStar, kStarInk), 6);
    add(bank, "icon_crown", fromGrid(kCrown, kCrownInk), 5);
}

}  // namespace qb::art
