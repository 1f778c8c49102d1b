/*
 * Draws the hourglass icon and the seven tutorial pages. Each page starts as the same empty frame
 * from page(), and put() then places small pictures on it by their centres, later ones covering
 * earlier ones. The heroes are not drawn here but fetched from the bank by name, so
 * registerHeroArt() must have filled it first.
 */
#include <string>

#include "content/art/Art.h"
#include "content/art/ArtGrid.h"
#include "content/art/DropShapes.h"

// Registers:
//   icon_clock                    the away reward's hourglass
//   tutorial_page0 .. 6           the seven tutorial pages: drag, swap, upgrades, costumes,
//                                 the battle's drag, swap and drops
namespace qb::art {

namespace {

constexpr uint32_t kInk = 0xFF140E24, kNight = 0xFF2A2F5A, kNightLight = 0xFF3A4478, kGold = 0xFFE8B84A;

const Palette kSand{{'o', kInk}, {'w', 0xFFD8C8A8}, {'W', 0xFF9A8A70}, {'s', 0xFFF0C060}, {'g', 0xFFB8E0FF},
                    {'G', 0xFF7AA0C8}};
constexpr std::string_view kHourglass = R"(
ooooooooooo
owwwwwwwwWo
.oggggggGo.
.ogsssssGo.
..ogsssGo..
...ogsGo...
....oso....
...ogsGo...
..oggsgGo..
.oggsssgGo.
.ogsssssGo.
owwwwwwwwWo
ooooooooooo
)";

const Palette kHandInk{{'o', kInk}, {'h', 0xFFFFD8B0}, {'H', 0xFFD89A70}, {'c', 0xFF5A8AD8}};
constexpr std::string_view kHand = R"(
....oo......
...ohho.....
...ohHo.....
...ohHo.....
...ohHooo...
...ohHhhhoo.
.ooohHhHhHho
ohhohhhhhhHo
ohhhhhhhhhHo
.ohhhhhhhhHo
..ohhhhhhHo.
...ohhhhHo..
...occcccco.
...occcccco.
)";

const Palette kArrowInk{{'o', kInk}, {'y', 0xFFFFE066}, {'Y', 0xFFE0A020}};
constexpr std::string_view kArrowRight = R"(
....oo...
....oyo..
ooooyyyo.
oyyyyyyyo
oYYYYYYYo
ooooYYYo.
....oYo..
....oo...
)";
constexpr std::string_view kArrowUp = R"(
...oo...
..oyyo..
.oyyyyo.
oyyyyyYo
oooyYooo
..oyYo..
..oyYo..
..oooo..
)";

// A page: a framed night-blue scene with its pictures placed on it.
Image page() {
    // Three nested rectangles leave a one-pixel ink edge and a one-pixel gold edge. The radius
    // shrinks by one with each inset so the corners follow one another. The lighter floor begins
    // at row 30.
    Image img(64, 44);
    fillRoundRect(img, 0, 0, 64, 44, 4, kInk);
    fillRoundRect(img, 1, 1, 62, 42, 3, kGold);
    fillRoundRect(img, 2, 2, 60, 40, 2, kNight);
    fillRect(img, 2, 30, 60, 12, kNightLight);
    return img;
}

// Halves are rounded down, so an odd-sized picture reaches equally far both ways: the 9-pixel
// arrow at cx 32 covers columns 28 to 36. An even one sits half a pixel to the left.
void put(Image& dst, const Image& src, int cx, int cy) { blit(dst, src, cx - src.width / 2, cy - src.height / 2); }

// A name the bank doesn't know gives a 1 by 1 image instead of an error, so a page with a misspelt
// or unregistered hero still builds, just without the figure.
Image hero(SpriteBank& bank, const char* name) {
    Sprite s = bank.find(name);
    return s.valid() ? bank.image(s.id) : Image(1, 1);
}

}  // namespace

void registerHomeArt(SpriteBank& bank) {
    add(bank, "icon_clock", fromGrid(kHourglass, kSand), 6);
    const Image right = fromGrid(kArrowRight, kArrowInk), left = mirrored(right);
    // Two quarter turns make a half turn, so the down arrow comes out right whichever way
    // rotated90 turns.
    const Image up = fromGrid(kArrowUp, kArrowInk), down = rotated90(rotated90(up));
    const Image hand = fromGrid(kHand, kHandInk);
    // dropshapes::kGold is a palette, while the plain kGold above is a single colour; the
    // qualifier keeps them apart.
    const Image coin = fromGrid(dropshapes::kCoinFace, dropshapes::kGold);
    const Image gem = fromGrid(dropshapes::kMaseki, dropshapes::kGem);
    const Image hero0 = hero(bank, "hero0_c0_walk0"), hero1 = hero(bank, "hero1_c0_walk0");

    Image drag = page();   // drag anywhere: both heroes follow the finger sideways
    put(drag, hero0, 32, 20);
    put(drag, left, 14, 22);
    put(drag, right, 50, 22);
    // Placed last so that the finger covers the hero's lower edge.
    put(drag, hand, 40, 34);
    Image swap = page();   // the swap button trades the front and back heroes
    // The 24-pixel hero canvases centred on 20 and 44 cover columns 8 to 31 and 32 to 55, meeting
    // without overlap. Their feet end on row 29, just above the floor.
    put(swap, hero0, 20, 18);
    put(swap, hero1, 44, 18);
    put(swap, right, 32, 12);
    put(swap, left, 32, 26);
    Image upgrade = page();   // coins buy levels
    put(upgrade, coin, 18, 22);
    put(upgrade, right, 32, 22);
    put(upgrade, up, 46, 22);
    Image costume = page();   // gems buy costumes that add attack
    put(costume, gem, 16, 22);
    put(costume, right, 30, 22);
    put(costume, hero(bank, "hero0_c2_walk0"), 46, 20);
    // Taken from the finished drag page, so this must stay below its last put().
    Image battleDrag = drag;
    put(battleDrag, down, 32, 7);
    Image battleSwap = swap;
    Image drops = page();   // what falls from the defeated
    put(drops, coin, 18, 14);
    put(drops, gem, 32, 14);
    put(drops, down, 46, 14);
    put(drops, hero0, 32, 30);
    // The position in this array becomes the number in the sprite's name, and the loop's 7 must
    // match its length.
    const Image pages[] = {drag, swap, upgrade, costume, battleDrag, battleSwap, drops};
    for (int i = 0; i < 7; ++i) add(bank, "tutorial_page" + std::to_string(i), pages[i], 5);
}

}  // namespace qb::art
