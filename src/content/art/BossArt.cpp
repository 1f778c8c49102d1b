/*
 * Draws eight large creatures as text grids and registers two pictures of each in the sprite bank.
 * A grid holds the left half of a figure, with its right edge on the mirror axis, and each letter
 * is looked up in the palette that follows that grid, so the same letter means different colours
 * in different bosses. The data comes in two forms: a grid with one row number, or a grid with -1,
 * a start row and a short second grid holding the rows that change. registerBossArt walks the
 * table of pointers, has paint::creatureFrame make frames 0 and 1 from the same data, and builds
 * each sprite name from the table position.
 */
#include <string>
#include <string_view>

#include "content/art/Art.h"
#include "content/art/ArtGrid.h"
#include "content/art/Paint.h"

// The eight bosses, two per stage: "bossB_F" (B = 2 x stage + which of the stage's two, F 0-1).
namespace qb::art {
namespace {

// Shared by both frames of every boss, so a change here resizes all of them together. A row of 22
// columns comes to 22 x 11 = 242 units, which is half a figure before mirroring.
constexpr float kUnitsPerPixel = 11;
// Handed to creatureFrame for every picture instead of being drawn in the grids, so no palette
// needs an entry for it.
constexpr uint32_t kOutline = 0xFF120C18;
// Used for 'k' by the slime, the wyrm and the phoenix. The other five palettes give 'k' a dark
// tone of their own, so changing this value leaves them as they are.
constexpr uint32_t kEye = 0xFF16121E;
// Not tied to one letter: it is 'w' for the slime, the dragon and the demon, but 't', the teeth,
// for the yeti, whose 'w' is a slightly blue fur tone.
constexpr uint32_t kWhite = 0xFFFFFFFF;

// A boss is a creature drawn large: its left half mirrored, a breath for its second frame.
using Boss = paint::Creature;

// ---- stage 0: the forest ----

const Boss kKingSlime{R"(
......................
.............y...y...y
.............yy.yyy.yy
.............yyyyyyyyy
.............yyjyyyyjj
...........aaooooooooo
.........aabbbbbbbbbbb
.......aabbccccccccccc
......abbccccccccccccc
.....abccdddcccccccccc
....abccdddccccccccccc
....abcdddcccccccccccc
...abccddccccccccccccc
...abcddcccckkkkcccccc
..abccdcccckkwwkkccccc
..abccccccckkwkkkccccc
..abccccccckkkkkkccccc
.abbcccccccckkkkcccccc
.abbcccccccccccccccccc
.abbcccpppcccccccccccc
abbbccccccccrccccccccc
abbbcccccccccrrrrrrrrr
abbbcccccccccrxxxxxxxx
abbbbccccccccrxxxxxttt
abbbbbccccccccrrrxxttt
abbbbbbccccccccccrrrrr
abbbbbbbcccccccccccccc
abbbbbbbbbbccccccccccc
aabbbbbbbbbbbbbbbbbbbb
.aabbbbbbbbbbbbbbbbbbb
..aaabbbbbbbbbbbbbbbbb
.....aaaaaabbbbbbbbbbb
..........aaaaaaaaaaaa
)",
    {{'a', 0xFF1E6B3C}, {'b', 0xFF3CA552}, {'c', 0xFF7ED96A}, {'d', 0xFFE2FFD2}, {'k', kEye},
     {'w', kWhite}, {'p', 0xFFFF9AB0}, {'r', 0xFF9E2E3E}, {'x', 0xFF3A0C18}, {'t', 0xFFFF6A8A},
     {'y', 0xFFFFD23A}, {'o', 0xFFC88A12}, {'j', 0xFFE8283A}},
    13};

// The seven rows of the second grid line up with rows 14 to 20 of the first, counting from zero.
// Eyes and mouth keep their places: the 'g' pupils are in row 15 in both, and the mouth starts in
// row 19. The side branch sits one row higher, its tip moving from row 15 to row 14. Row 20 has to
// be part of the patch although the branch no longer reaches it, because its blank columns stand
// where the first grid has the underside of the branch. Adding a row above the eyes means raising
// the 14 too.
const Boss kTreant{R"(
...........lllllllllll
........llllmmmmmmmmmm
......llmmmmmnnmmmmmmm
....llmmmnnnmmmmmmrmmm
...lmmmnnnmmmmmmmmmmmm
..lmmnnmmmmmlmmmnnmmmm
.lmmmmmmmmlllmmnnnmmmm
.lmmrmmmmmmmmmmmmmmmmm
lmmmmmmmnnmmmmmlmmmmmm
lmmmmmmnnnmmmlllmmmmmm
llmmmmmmmmmmlllaaaaaaa
.llllmmmllllaabbbbbbbb
..lll.llll.abbbcbbbbbb
..........abbcbbbbbbbb
..........abcbkkkkbbbb
...a......abcbkggkbbbb
...ab.....abbbkkkkbbbb
....ab....abcbbbbbbbbb
.a...abaaabbcbbbbbbbbb
..abbbbbbbbbbbbkkkkkkk
...aaaaaabbcbbkkkkkkkk
..........abcbbkkwkkwk
..........abbcbbkkkkkk
..........abcbbbbbbbbb
..........abbcbbcbbbbb
..........abcbbbcbbbbb
..........abbcbbbcbbbb
.........abbcbbbbcbbbb
........abbbcbbbbbcbbb
......aabbbbabbbbbbcbb
....aabbbba.aabbbbbbbb
..aabba.....aaabbbbbbb
.aaa........aaaabbbbbb
............aaaaaaaaaa
)",
    {{'l', 0xFF1E5A28}, {'m', 0xFF3A8A3A}, {'n', 0xFF6CC04A}, {'r', 0xFFE0403A}, {'a', 0xFF3A2414},
     {'b', 0xFF6E4A2A}, {'c', 0xFF9A7048}, {'k', 0xFF140C08}, {'g', 0xFFFFD23A}, {'w', 0xFFD8C8A0}},
    -1, 14, R"(
...a......abcbkkkkbbbb
...ab.....abcbkggkbbbb
....ab....abbbkkkkbbbb
ab..abaaaaabcbbbbbbbbb
....abbbbbbbcbbbbbbbbb
......aaaabbbbbkkkkkkk
..........abcbkkkkkkkk
)"};

// ---- stage 1: the desert ----

const Boss kSandWyrm{R"(
.................aaaaa
.............aaaaccccc
..........aaaccccccccc
.........aayyycccccccc
.......aabbyyybbbbbbbb
......aacccyykcccccccc
.....aaccccccccccdcccc
....aacccccccccdddcccc
...aabbbbbbbbbbbrrrrrr
...accccccccccrrrrtttt
..aaccccccccrrrttttttx
..accccccccrrrttxxttxx
..abbbbbbbrrrtttxxxxxx
..acccccccrrtttttxxxxx
..accccccrrttxxxxxxxoo
..accccccrrtttxxxxooyy
..aaaaaaarrttttxxxooyy
..abbbbbbrrtttxxxxooyy
..aabbbbbrrttxxxxxxxoo
...abbbbbbrrtttttxxxxx
...aaaaaaarrrtttxxxxxx
....aabbbbbrrrttxxttxx
.....aabbbbbrrrttttttx
......aabbbbbbrrrrtttt
.......aaaaaaaaarrrrrr
.........aabbbbbbbbbbb
..........aaabbbbbbbbb
.............aaaabbbbb
.....acccccccccccaaaaa
.....abbbbbbbbbbbbbbbb
.....aaaaaaaaaaaaaaaaa
.......acccccccccccccc
.......abbbbbbbbbbbbbb
.......aaaaaaaaaaaaaaa
.........acccccccccccc
.........abbbbbbbbbbbb
.........aaaaaaaaaaaaa
)",
    {{'a', 0xFF5A3418}, {'b', 0xFFB07838}, {'c', 0xFFD8A860}, {'d', 0xFFF0D090}, {'x', 0xFF2A0A0A},
     {'r', 0xFFB83040}, {'t', 0xFFF4EEDC}, {'k', kEye}, {'y', 0xFFFF8020}, {'o', 0xFFC85020}},
    -1, 6, R"(
.....aaccccccccccdcrrr
....aacccccccccrrrrrrr
...aabbbbbbbbrrrrttttt
...acccccccrrrrttttttx
..aaccccccrrrtttxtttxx
..accccccrrrtttxxxxxxx
..abbbbbbrrtttttxxxxxx
..acccccrrrttttxxxxxxo
..acccccrrttxxxxxxxooo
..acccccrrtttxxxxxooyy
..aaaaaarrttttxxxxooyy
..abbbbbrrtttxxxxxooyy
..aabbbbrrttxxxxxxxooo
...abbbbrrrttttxxxxxxo
...aaaaaarrtttttxxxxxx
....aabbbrrrtttxxxxxxx
.....aabbbrrrtttxtttxx
......aabbbrrrrttttttx
.......aaaaaarrrrttttt
.........aabbbbrrrrrrr
..........aaabbbbbbrrr
)"};

// Only the eyes are meant to change between the frames. The start row 11 is the eye row counted
// from zero, where "keeyyek" becomes "kyyyyyk", and row 12 swaps the dark lower lid for a second
// glowing row. The upper lid in row 10 is outside the patch and stays. Patch rows are written at
// full width, so they carry the headdress columns as well as the eye.
const Boss kPharaoh{R"(
................oooooo
............oooguguguu
.........ooguguguguggh
......oguguguguguggghh
....ouguguguguguggggrr
....ouguguguguguggghgr
...ouguguguguguggghhgg
.ougugugugugoooooooooo
ouuuuuuuuuoggggggggggg
ogggggggggoggghhhhhhhh
ouuuuuuuuuogkkkkkggggg
ogggggggggokeeyyekgggg
ouuuuuuuuuogkkkkkggggg
ogggggggggoggggggggoog
ouuuuuuuuuogggggggggoh
ogggggggggoggggggggggh
ouuuuuuuuuogggggggggoo
ogggggggggogggggrrrrrr
ouuuuuuuuuogggggoooooo
ogggggggggoogggggggggg
ouuuuuuuuuuooooggggooo
ogggggggggggoooooogggo
ouuuuuuuuuuuuuuuuoogug
ogggggggggggggggggoogg
ouuuuuuuuuuuuuuuuuoogu
.ogggggggggggggggggoog
.ouuuuuuuuuuuuuuuuuuoo
..orrrrrrrrrrrrrrrrrrr
..ohhhhhhhhhhhhhhhhhhh
..ovvvvvvvvvvvvvvvvvvv
...ogggggggggggggggggg
....orrrrrrrrrrrrrrrrr
.....ooooooooooooooooo
)",
    {{'o', 0xFF8A5A0C}, {'g', 0xFFE8B830}, {'h', 0xFFFFE48A}, {'u', 0xFF2A4AB0}, {'v', 0xFF5A8AF0},
     {'k', 0xFF141020}, {'e', 0xFFF0E8D0}, {'y', 0xFF50FFE0}, {'r', 0xFFD8343A}},
    -1, 11, R"(
ogggggggggokyyyyykgggg
ogggggggggokyyyyykgggg
)"};

// ---- stage 2: the ice fields ----

const Boss kIceDragon{R"(
a.....................
ab....................
abb...................
.abb..................
..abc.................
..abcc.......aaaaaaaaa
...abcaaaaaaabbbbbbbbb
.......abbbbbbbbbbbbbb
......abbcccccccbbbbbb
.....abbccddddcccccccc
....abcccdbbbdcccccccc
..abccbbyykbbbcccccccc
..abccbyyykbbccccccccc
.abcccbbbbbbcccccccccc
.abccccccccccccccdcccc
s.abcccccccccccccdcccc
ss.abccccccccccccdcccc
.ss.abcccccccccccccccc
..s.abcccccccccccccccc
.....abbcccccccccccccc
.....abbbccccckkcccccc
......abbbcccccccccccc
......aabbbbbbbbbbbbbb
.....abwabbbbbbbbbbbbb
.....abwwaxxxxxxxxxxxx
......abwxxxxxxxxxxxxx
......abbwxxxxxrrrrrrr
.......abbwwxxxxxxxxxx
.......abbbbwxwxxxwxxx
........aabbbbbbbbbbbb
..........aabbbbbbbbbb
............aaaaaaaaaa
)",
    {{'a', 0xFF14305C}, {'b', 0xFF3A78C0}, {'c', 0xFF7CC0F0}, {'d', 0xFFD8F4FF}, {'k', 0xFF0E1A30},
     {'y', 0xFFFFF060}, {'x', 0xFF0E1428}, {'w', kWhite}, {'r', 0xFF4A8AD8}, {'s', 0xFFB8E8FF}},
    -1, 22, R"(
......aabbbbbbbbbbbbbb
.....abwabbbbbbbbbbbbb
.....abwwaxxxxxxxxxxxx
......abwxxxxxxxxxxxxx
......abwxxxxxxxxxxxxx
......abbwxxxxxrrrrrrr
.......abbwxxxxxxxxxxx
.......abbwwxxxxxxxxxx
........abbbbwxwxxxwxx
.........aabbbbbbbbbbb
...........aaaaaaaaaaa
)"};

// Has a single row number and no second grid, so a repaint needs just this one drawing. Counted
// from zero, row 18 is the first row below the face; if rows are added or removed above it, the
// number has to move with them.
const Boss kYeti{R"(
................aaaaaa
............aawwwwwwww
.........awwwhhwwwwwww
.......awwhhwwwwwwwwww
.....awwwwwwwwwwwwwwww
...awwwwwwwwwwwwwwwwww
..awwwwfffffffffffffff
..awwwffkkffffffffffff
..awwwfkkykfffffffffff
..awwwfkkkkfffffffffff
aaa.awwwffffffffffffgg
awwaawwwfffffffffggggg
awwwwawwwfffgggggggggg
awwwwwawwwffgxxxxxxxxx
awwwwwwawwfffgttxtxtxt
awwwwwwwawwffgxxxxxxxx
awwwhwwwwawwwffgxxxxxx
.awwwwhwwawwwwfffggggg
.awwwwwwwawwwwwwwwwwww
..awwwwwwawwwwwwhwwwww
..awwwwwwawwwwhwwwwwww
...awwwwawwwwwwwwwwwhw
..kwkwkwaawwwwwwwwwwww
..k.k.k..awwwwwwwwwwww
.........awwwwwwwhwwww
.........awwwwwwwwwwww
.........awwwhwwwwwwww
.........awwwwwwwwwwww
........awwwwwww.awwww
........awwwwww..awwww
.......aawwwww....awww
.......kkwkwk.....kwkw
)",
    {{'a', 0xFF5A6A88}, {'w', 0xFFF0F6FF}, {'h', 0xFFC0D4EC}, {'f', 0xFF6A88B8}, {'k', 0xFF101828},
     {'y', 0xFF60E0FF}, {'g', 0xFF3A4A6A}, {'x', 0xFF1A1020}, {'t', kWhite}},
    18};

// ---- stage 3: the volcano ----

const Boss kDemonLord{R"(
a.....................
ab....................
abb...................
.abb..................
.abbc.................
..abbc................
..abbcc...............
...abbcc.........aaaaa
....abbcc......aarrrrr
.....abbcca..aarrrrrrr
......aabbbaarrrsrrrrr
........aaarrrrsrrrrrr
.........arrrrssrrrrrr
.........arrrrrrrrrrrr
........akkkkrrrrrrrrr
........arryyykrrrrrrr
........arrrkkrrrrrkrr
.........arrrrrrrrrrrr
.........arrrrrrrrrrrr
..........arrxxxxxxxxx
..........arrxwxxxwxxx
...........arrxxxxxxxx
...........aarrrrrrrrr
nnnnn.......aaarrrrrrr
nmmmmnnn....nnnaaaaaaa
nmmmmmmmnnnnggnnnnnnnn
nmmmmmmmmnngyygnnnnnnn
nmmmmmmmmmnggggnnnnnnn
.nmmmmmmmmnnnnnnnnnjnn
.nmmmmmmmmmnnnnnnnjjjn
..nmmmmmmmmnnnnnnnnjnn
..nm.nmmm.nnnnnnnnnnnn
...n..nm...nnnnnnnnnnn
.......n....nnnnnnnnnn
)",
    {{'a', 0xFF2A0A10}, {'b', 0xFF6A5A50}, {'c', 0xFFB8A898}, {'r', 0xFFB8283A}, {'s', 0xFFE85A70},
     {'k', 0xFF140408}, {'y', 0xFFFFE040}, {'x', 0xFF2A0808}, {'w', kWhite}, {'n', 0xFF2A2238},
     {'m', 0xFF6A1A7A}, {'g', 0xFFE8B830}, {'j', 0xFFFF4A3A}},
    23};

// The second grid covers rows 3 to 28, the rest of the picture, because the whole wing moves. Its
// tip drops from row 4 to row 7 and its lowest feather from row 21 to row 24, three rows each. The
// eye stays in row 4 and the last four tail rows are the same in both, so the bird beats its wings
// without bobbing.
const Boss kPhoenix{R"(
......................
....................ee
..................ecce
................eccdde
....rr..........ecdkde
...crr..........ecddde
..ccrr..........eccdde
..cccrr.........ecccdd
..ccccrrr.......eccccd
.cdcccrrr.....eecccccy
..cddcccrrrr..eeccccyy
..ccddcccrrrreecccccyy
...ccddcccrrrreccccccc
...cccddcccrrrrecccccc
....cccddcccrrreeccccc
....ccccddcccrreeccccd
.....ccccddccrrreccccd
......ccccdccrrreecccd
.......cccccrrr.eeccdd
........ccccrr...ecccd
.........ccrr....ecccd
...........rr.....eccd
..................eccd
.................eccdd
................ecc.cd
..............ecc..ecd
.............ecd...ecd
..............ed....ed
.............ed.....ed
)",
    {{'c', 0xFFFF9A2A}, {'d', 0xFFFFE060}, {'r', 0xFFD8301E}, {'e', 0xFF8A1A10}, {'k', kEye},
     {'y', 0xFFFFFFC8}},
    -1, 3, R"(
................eccdde
................ecdkde
................ecddde
................eccdde
....rr..........ecccdd
...crr..........eccccd
..ccrr........eecccccy
..cccrr.......eeccccyy
..ccccrrr....eecccccyy
.cdcccrrr....reccccccc
..cddcccrrrr.rrecccccc
..ccddcccrrrrrreeccccc
...ccddcccrrrrreeccccd
...cccddcccrrrrreccccd
....cccddcccrrrreecccd
....ccccddcccrr.eeccdd
.....ccccddccr...ecccd
......ccccdcc....ecccd
.......cccccr.....eccd
........ccccr.....eccd
.........ccrr....eccdd
...........rr...ecc.cd
..............ecc..ecd
.............ecd...ecd
..............ed....ed
.............ed.....ed
)"};

// The position here is the number in the sprite name, so reordering gives bosses each other's
// names and stages. The yeti is at index 5 = 2 x 2 + 1, the second boss of stage 2. Entries must
// stay in stage pairs, and a new stage needs two more at the end. The table holds only pointers to
// the constants above, so the grids and palettes are not copied.
const Boss* const kBosses[] = {&kKingSlime, &kTreant, &kSandWyrm, &kPharaoh,
                               &kIceDragon, &kYeti, &kDemonLord, &kPhoenix};

}  // namespace

// Every picture is finished during this call, because creatureFrame runs as an argument to add.
// The stage grounds differ: they give addPainted a function that does the painting.
void registerBossArt(SpriteBank& bank) {
    int index = 0;
    for (const Boss* b : kBosses) {
        // The bound of 2 is the number of frames the names promise; both come from the same
        // Creature and differ only in the f passed on.
        for (int f = 0; f < 2; ++f)
            add(bank, "boss" + std::to_string(index) + "_" + std::to_string(f), paint::creatureFrame(*b, f, kOutline),
                kUnitsPerPixel);
        // Advances after both frames are added, so a pair shares one number: the third boss gives
        // "boss2_0" and "boss2_1".
        ++index;
    }
}

}  // namespace qb::art
