/*
 * Builds the two heroes' sprites from character grids: each letter takes its colour from a
 * palette, so one set of shapes yields four costumes by swapping colours and adding small accents.
 * girl() and mage() supply the parts, and figure() stacks them into one picture. onFrame() sets
 * that picture on the shared canvas for walking, and deathFrames() reworks it into the falling
 * frames, while portrait() starts from a grid of its own. registerHeroArt() has to run before
 * registerHomeArt(), which looks up some of the walking sprites by name.
 */
#include <string>
#include <vector>

#include "content/art/Art.h"
#include "content/art/ArtGrid.h"
#include "content/art/HeroShapes.h"

// Registers, for hero N (0, 1) and costume C (0-3):
//   heroN_cC_walkF   F 0-3, the walking loop
//   heroN_cC_deathF  F 0-2: hit flash, kneeling, lying and fading
//   portraitN_cC     the battle corner's portrait
// and front_marker, the arrow over the front hero.
namespace qb::art {

namespace {

using namespace heroshapes;

constexpr int kFrame = 24;             // every walking and death frame shares one canvas
// A figure is 17 body rows plus 5 leg rows, 22 in all. kBodyRows is both the row where the legs
// are pasted on and the row where the kneeling frame cuts them off, so a body grid of another
// height needs it changed too.
constexpr int kFigureW = 18, kFigureH = 22, kBodyRows = 17;
constexpr float kFigureScale = 5;      // 120 units; the walking loop shows heroes at 1.5 times that
constexpr float kPortraitScale = 7;
// These three tables are read with the same frame number and must stay in step. Frames 1 and 3
// hold equal values in all three, so they give the same picture.
constexpr int kWalkLegs[4] = {1, 0, 2, 0};  // left step, pass, right step, pass
constexpr int kWalkRise[4] = {0, 1, 0, 1};  // the body lifts a pixel as the feet pass
constexpr int kWalkSway[4] = {1, 0, -1, 0};  // hair swings against the stride

// x and y place the grid's top-left pixel on the picture it is drawn over. The view does not own
// its text, so it must point at something that outlives it, as the grid constants do.
struct Accent { std::string_view grid; int x = 0, y = 0; };

struct Costume {
    // A complete palette, not just the changes: body, legs, accents and portrait all take their
    // colours from it.
    Palette palette;
    std::vector<Accent> figure;    // drawn over the walking figure
    std::vector<Accent> portrait;  // drawn over the portrait
};

struct Hero {
    std::string_view body;
    const std::string_view* legs;  // standing, left forward, right forward
    std::vector<Accent> behind, inFront;
    std::vector<Accent> swaying;   // drawn last, shifted sideways with the stride
    std::string_view portrait;
    uint32_t plate;                // the portrait's background
    // registerHeroArt reads entries 0 to 3 without a check, so each hero needs at least four.
    std::vector<Costume> costumes;
};

const Palette kSkin{{'o', 0xFF2B1B26}, {'s', 0xFFF7CDA8}, {'S', 0xFFDB9C7C}, {'k', 0xFF3A2830},
                    {'y', 0xFFF2C94C}, {'w', 0xFFF4EEE4}, {'i', 0xFF3B2A50}, {'W', 0xFFFFFFFF},
                    {'p', 0xFFF29A9A}};

Hero girl() {
    Palette red = kSkin.with({{'h', 0xFF8C4A2B}, {'H', 0xFFC47E44}, {'d', 0xFF5C2C1C}, {'b', 0xFFFFD24A},
                              {'B', 0xFFC8922A}, {'r', 0xFFD6303C}, {'R', 0xFFF26552}, {'q', 0xFF94202E},
                              {'l', 0xFF3A3050}, {'g', 0xFF4E4E5E}, {'G', 0xFF9A9AB0}, {'m', 0xFFEEF2FA},
                              {'n', 0xFF9AA6BC}, {'v', 0xFFD6303C}, {'V', 0xFF94202E}});
    // Starts from red and lists just the letters that differ. Hair is not among them, so the
    // knight keeps the brown.
    Palette knight = red.with({{'r', 0xFFE6EAF2}, {'R', 0xFFFFFFFF}, {'q', 0xFFA2AAC0}, {'b', 0xFF4A90E8},
                               {'B', 0xFF2A5AB0}, {'l', 0xFF2A3A6A}, {'v', 0xFF3A7AE0}, {'V', 0xFF22489A}});
    Palette shinobi = red.with({{'r', 0xFF3E3656}, {'R', 0xFF5E5280}, {'q', 0xFF26203A}, {'h', 0xFF2A2430},
                                {'H', 0xFF4A4058}, {'d', 0xFF16121C}, {'b', 0xFFE23A4A}, {'B', 0xFF9A1E2C},
                                {'w', 0xFF8A8098}, {'l', 0xFF1E1A28}, {'v', 0xFFE23A4A}, {'V', 0xFF9A1E2C}});
    Palette idol = red.with({{'r', 0xFFF07AAE}, {'R', 0xFFFFA8CC}, {'q', 0xFFC04A84}, {'h', 0xFFE8B850},
                             {'H', 0xFFFFE28C}, {'d', 0xFFB07C30}, {'l', 0xFFF0E8F4}, {'k', 0xFFC04A84},
                             {'v', 0xFFFF9AD0}, {'V', 0xFFE04A9A}, {'y', 0xFFFFF07A}});
    // The sword's 7 rows start at row 15 and end on row 21, the figure's last; the gun's 4 columns
    // start at 14 and end on 17, the last column. Neither has room to move further out.
    return {kGirlBody, kGirlLegs, {}, {{kGirlSword, 0, 15}, {kGirlGun, 14, 2}}, {{kPonytail, 7, 7}},
            kGirlPortrait, 0xFF5A2436,
            {{red, {}, {}},
             {knight, {{kCape, 1, 9}}, {{kTiara, 6, 0}}},
             {shinobi, {{kScarf, 2, 8}}, {{kMask, 3, 12}}},
             {idol, {{kFlower, 6, 2}}, {{kFlower, 13, 0}}}}};
}

Hero mage() {
    Palette blue = kSkin.with({{'o', 0xFF1E1A30}, {'a', 0xFF2F5FD0}, {'A', 0xFF6A98F8}, {'z', 0xFF1C357E},
                               {'h', 0xFF3A2E48}, {'H', 0xFF5A4C6E}, {'d', 0xFF241C30}, {'c', 0xFF3A6AD8},
                               {'C', 0xFF74A2F4}, {'x', 0xFF22408E}, {'t', 0xFF9A6A3A}, {'T', 0xFF6A4426},
                               {'e', 0xFF7FF0FF}, {'E', 0xFFFFFFFF}, {'l', 0xFF3A3050}, {'v', 0xFFFF8A3A},
                               {'L', 0xFF9AE86A}});
    Palette druid = blue.with({{'a', 0xFF3E9A4A}, {'A', 0xFF72CC6A}, {'z', 0xFF24602E}, {'c', 0xFF4AA856},
                               {'C', 0xFF86D67A}, {'x', 0xFF2A6A34}, {'e', 0xFFD8FF6A}, {'y', 0xFFE0B040},
                               {'L', 0xFFF2E05A}});
    Palette warlock = blue.with({{'a', 0xFF4A2A6E}, {'A', 0xFF7A4AA8}, {'z', 0xFF2A163E}, {'c', 0xFF3A2250},
                                 {'C', 0xFF64428A}, {'x', 0xFF20122E}, {'e', 0xFFFF6AD8}, {'y', 0xFFE8E070},
                                 {'w', 0xFFB89AD8}});
    Palette priest = blue.with({{'a', 0xFFF2F0F8}, {'A', 0xFFFFFFFF}, {'z', 0xFFB8B4CC}, {'c', 0xFFF0EEF6},
                                {'C', 0xFFFFFFFF}, {'x', 0xFFB0AAC6}, {'y', 0xFFF2B83C}, {'e', 0xFFFFE070},
                                {'w', 0xFFF2C94C}});
    // The staff's shaft falls on column 15, the same column as the hand in body rows 10 and 11.
    // Being drawn behind, it disappears under the hand and looks gripped.
    return {kMageBody, kMageLegs, {{kMageStaff, 13, 0}}, {}, {}, kMagePortrait, 0xFF243A6A,
            {{blue, {}, {}},
             {druid, {{kLeaf, 11, 4}}, {{kLeaf, 14, 3}}},
             {warlock, {{kMoonCharm, 9, 0}}, {{kMoonCharm, 12, 0}}},
             {priest, {{kSunEmblem, 6, 12}}, {{kSunEmblem, 7, 15}}}}};
}

void draw(Image& img, const std::vector<Accent>& accents, const Palette& p, int dx = 0) {
    for (auto& a : accents) blit(img, fromGrid(a.grid, p), a.x + dx, a.y);
}

// Paints from back to front, so each step may cover the ones before it. The costume comes after
// the hand-held things, which lets the knight's cape lie over the sword's hilt.
Image figure(const Hero& h, const Costume& c, int legs, int sway) {
    Image img(kFigureW, kFigureH);
    draw(img, h.behind, c.palette);
    blit(img, fromGrid(h.body, c.palette), 0, 0);
    blit(img, fromGrid(h.legs[legs], c.palette), 0, kBodyRows);
    draw(img, h.inFront, c.palette);
    draw(img, c.figure, c.palette);
    // Only these parts take the sway: the ponytail at column 7 is drawn at 8, 7, 6 and 7 over the
    // four frames. Coming last, it hangs over a cape or scarf.
    draw(img, h.swaying, c.palette, sway);
    return img;
}

Image onFrame(const Image& img, int x, int y) {
    Image out(kFrame, kFrame);
    blit(out, img, x, y);
    return out;
}

// The three death frames: the flash of the hit, the knees giving way, the hero lying and fading.
std::vector<Image> deathFrames(const Image& standing, const Palette& p) {
    // The place of a resting figure on the canvas: x = (24 - 18) / 2 = 3 and y = 24 - 22 = 2, so
    // its feet touch the bottom row.
    const int x = (kFrame - kFigureW) / 2, y = kFrame - kFigureH;
    Image flash = outlined(tinted(standing, 0xFFF4F4, 0.4f), 0xA0FF4058);
    // Keeps the 17 body rows and drops the legs. Lowered by 3 they fill rows 5 to 21, and the two
    // kneeling rows follow at 22 and 23 without a gap.
    Image knees = onFrame(tinted(cropped(standing, 0, 0, kFigureW, kBodyRows), 0xFFE0E0, 0.2f), x, y + 3);
    blit(knees, fromGrid(kKneel, p), x, kFrame - 2);
    Image lying = faded(tinted(rotated90(standing), 0x40405A, 0.35f), 0.8f);
    // The quarter turn swaps the sides, so the lying hero is 22 wide and 18 high and lands at (1,
    // 6). That is why this place is worked out from the turned image and not from x and y.
    return {onFrame(flash, x - 1, y - 2), knees, onFrame(lying, (kFrame - lying.width) / 2, kFrame - lying.height)};
}

Image portrait(const Hero& h, const Costume& c) {
    Image face = fromGrid(h.portrait, c.palette);
    // Accents go on before the face is set into the card, so their offsets count from the face's
    // corner and leave out the card's one-pixel border.
    draw(face, c.portrait, c.palette);
    Image card(face.width + 2, face.height + 2, 0xFF1A1424);
    fillRect(card, 1, 1, face.width, face.height, h.plate);
    blit(card, face, 1, 1);
    return card;
}

const Palette kMarker{{'o', 0xFF2B1B26}, {'y', 0xFFFFE066}, {'Y', 0xFFE0A020}, {'w', 0xFFFFFFFF}};
constexpr std::string_view kFrontMarker = R"(
ooooooooo
owyyyyyYo
.oyyyyYo.
..oyyYo..
...oYo...
....o....
)";

}  // namespace

void registerHeroArt(SpriteBank& bank) {
    const Hero heroes[2] = {girl(), mage()};
    for (int n = 0; n < 2; ++n)
        for (int c = 0; c < 4; ++c) {
            const Hero& h = heroes[n];
            const Costume& look = h.costumes[size_t(c)];
            std::string prefix = "hero" + std::to_string(n) + "_c" + std::to_string(c);
            for (int f = 0; f < 4; ++f) {
                Image walk = figure(h, look, kWalkLegs[f], kWalkSway[f]);
                // The rise is subtracted from y: the figure starts at row 2 on a step and at row 1
                // on a pass, still inside the canvas.
                add(bank, prefix + "_walk" + std::to_string(f),
                    onFrame(walk, (kFrame - kFigureW) / 2, kFrame - kFigureH - kWalkRise[f]), kFigureScale);
            }
            // Dying starts from the standing legs with no sway, in the costume's own colours, so
            // the fall matches what the hero was wearing.
            auto death = deathFrames(figure(h, look, 0, 0), look.palette);
            for (size_t f = 0; f < death.size(); ++f)
                add(bank, prefix + "_death" + std::to_string(f), std::move(death[f]), kFigureScale);
            add(bank, "portrait" + std::to_string(n) + "_c" + std::to_string(c), portrait(h, look), kPortraitScale);
        }
    add(bank, "front_marker", fromGrid(kFrontMarker, kMarker), 5);
}

}  // namespace qb::art
