#include <string>

#include "content/art/Art.h"
#include "content/art/ArtGrid.h"
#include "content/art/DropShapes.h"

// Registers drop_coin_0 to drop_coin_3 (a gold coin turning: face, three-quarter, edge, three-quarter),
// drop_exp (a green glowing orb) and drop_maseki (a magenta gem). Each reads about 50 units across.
namespace qb::art {

namespace {

using namespace dropshapes;

constexpr std::string_view kCoinTurned = R"(
...oooo...
..oWyyDo..
..oWyyDo..
..oyTyDo..
..oyTyDo..
..oyTyDo..
..oyTyDo..
..oyyyDo..
..ooDDoo..
...oooo...
)";
constexpr std::string_view kCoinEdge = R"(
....oo....
...oyDo...
...oWDo...
...oyDo...
...oyDo...
...oyDo...
...oyDo...
...oyDo...
...oyDo...
....oo....
)";

constexpr float kDropScale = 5;

Image expOrb() {
    Image img(12, 12);
    fillDisc(img, 6, 6, 6, 0x5070FFA0);   // glow
    fillDisc(img, 6, 6, 4.6f, 0xFF0E5A3A);  // outline
    fillDisc(img, 6, 6, 3.8f, 0xFF34D07A);
    fillDisc(img, 5.4f, 5.4f, 2.6f, 0xFF8AF8B4);
    fillRect(img, 4, 4, 2, 1, 0xFFFFFFFF);
    fillRect(img, 4, 5, 1, 1, 0xFFFFFFFF);
    return img;
}

}  // namespace

void registerDropArt(SpriteBank& bank) {
    Image turned = fromGrid(kCoinTurned, kGold);
    add(bank, "drop_coin_0", fromGrid(kCoinFace, kGold), kDropScale);
    add(bank, "drop_coin_1", turned, kDropScale);
    add(bank, "drop_coin_2", fromGrid(kCoinEdge, kGold), kDropScale);
    add(bank, "drop_coin_3", mirrored(turned), kDropScale);
    add(bank, "drop_exp", expOrb(), 4);
    add(bank, "drop_maseki", fromGrid(kMaseki, kGem), kDropScale);
}

}  // namespace qb::art
