/*
 * Draws the stage monsters, the fairy, the chests and the mimic, and adds them to the bank. The
 * creatures are data: a letter grid, a palette of their own and, for many, a second grid with the
 * rows that move, which paint::creatureFrame() turns into a frame. Chests and the mimic are
 * assembled in code instead, by chestFrame() and mimicFrame(), from one shared body and lid.
 * registerMonsterArt() walks through them all and makes the names out of the loop counters, so the
 * order of the tables decides which picture a name shows.
 */
#include <cmath>
#include <string>
#include <string_view>
#include <utility>

#include "content/art/Art.h"
#include "content/art/ArtGrid.h"
#include "content/art/Paint.h"

// Stage monsters, the mimic, the fairy and the two treasure chests.
// Names: "monsterS_I_F" (stage S 0-3, monster I 0-3, frame F 0-1), "mimic_F" (0 closed, 1 open),
// "fairy_F" (0-1), "chestK_F" (K 0 coin chest, 1 gem chest; F 0 resting, 1-3 opening).
namespace qb::art {
namespace {

constexpr float kUnitsPerPixel = 7;
constexpr uint32_t kOutline = 0xFF140E1C;
// Shared by several creatures so their eyes match. Other letters mean something only inside their
// own creature: 'a' is dark green on the slime and dark red on the mushroom.
constexpr uint32_t kEye = 0xFF16121E;
constexpr uint32_t kWhite = 0xFFFFFFFF;

using paint::Creature;

// ---- stage 0: the forest ----

const Creature kSlime{R"(
..........
..........
..........
.........a
........ab
.......abc
......abcc
.....abcdc
....abcddc
...abccdcc
..abcccccc
..abckkccc
.abbcwkccc
.abbckkccc
.abbbccccc
abbbpccrcc
abbbbbccrr
abbbbbbbbb
.aabbbbbbb
...aaaaaaa
)",
    {{'a', 0xFF1E6B3C}, {'b', 0xFF3CA552}, {'c', 0xFF7ED96A}, {'d', 0xFFE2FFD2}, {'k', kEye},
     {'w', kWhite}, {'p', 0xFFFF9AB0}, {'r', 0xFF9E2E3E}},
    9};

// The grid is half a figure, cut down the middle at its right edge, as with the other creatures.
// The single extra row is row 19, the foot, moved one column to the left.
const Creature kMushroom{R"(
..........
......aaaa
....aabbcc
...abbbccc
..abwwbccw
..abwwbbww
.abbbbbbww
.abbbbbbbb
abwwbbwwbb
abwwbbwwbb
abbbbbbbbb
aaabbbbbbb
.aaaaaaaaa
...tssssss
...tswksss
...tskksss
...tpssssr
...ttsssss
....tttttt
....fff...
)",
    {{'a', 0xFF7A1525}, {'b', 0xFFD0303A}, {'c', 0xFFF27560}, {'w', 0xFFFFF4E6}, {'s', 0xFFF5DEB3},
     {'t', 0xFFC9A77C}, {'k', kEye}, {'p', 0xFFFF9AB0}, {'r', 0xFF8A2A2A}, {'f', 0xFF6B4A2B}},
    6, 19, "...fff....\n"};

// The second grid's ten rows line up with rows 2 to 11 of the first: the face and stripes repeat
// unchanged while the wing drops from beside the feeler to beside the eye. The wing colour's top
// byte is 0xC8, about 78 percent opaque, so the background shows through.
const Creature kBee{R"(
..........
..........
.vv.......
vwwv...k..
vwwwv...k.
vwwwwv..k.
.vwwwvoyyy
..vvvoyhyy
....oykkyy
....oyekyy
....oyyyyy
....kkkkkk
....oyyyhy
....kkkkkk
.....oyyyy
.....kkkkk
......oyyy
........kk
.........k
..........
)",
    {{'v', 0xFF6FA8D8}, {'w', 0xC8DDF2FF}, {'y', 0xFFFFD23F}, {'o', 0xFFE0921E}, {'h', 0xFFFFF3A0},
     {'k', 0xFF241A14}, {'e', kWhite}},
    -1, 2, R"(
..........
.......k..
........k.
........k.
......oyyy
.....oyhyy
vvv.oykkyy
vwwvoyekyy
vwwvoyyyyy
.vv.kkkkkk
)"};

// The five rows of the second grid match rows 11 to 15. Only the outer edge of the wing differs,
// so the face stays still.
const Creature kOwl{R"(
..........
..a.......
..ab......
..abbaaaaa
..abbbbbbb
..abffffbb
.abffyyffb
.abfykkyfb
.abfykwyfb
.abffyyffb
.abbffffbo
abbbbbbbbo
abbcbbbbbb
abbbcbcbcb
abbcbcbcbc
.abbcbcbcb
.abbbbbbbb
..abbbbbbb
...aaaaaaa
....oo.oo.
)",
    {{'a', 0xFF3E2717}, {'b', 0xFF85582F}, {'c', 0xFFD3AD80}, {'f', 0xFFF1E1C0}, {'y', 0xFFF5C31C},
     {'k', kEye}, {'w', kWhite}, {'o', 0xFFE8872A}},
    -1, 11, R"(
.bbbbbbbbo
abbcbbbbbb
aabbcbcbcb
aabcbcbcbc
.aabcbcbcb
)"};

// ---- stage 1: the desert ----

const Creature kScorpion{R"(
........ar
.......arr
.......ab.
........ab
........bc
........aa
........bc
........bc
.......aaa
.......abc
..a...abcc
.a.aaabccd
a...abbccd
..aaabbccd
.a..abbccc
a..aabbkkb
..abbabbbb
.abcba.aab
abcca.....
abca......
)",
    {{'a', 0xFF5A2E12}, {'b', 0xFFB5651D}, {'c', 0xFFE39A4C}, {'d', 0xFFFFD08A}, {'k', 0xFF200808},
     {'r', 0xFFE0302A}},
    -1, 16, R"(
..abbabbbb
..abcaaaab
.abca.....
.abca.....
)"};

// The second grid matches rows 5 to 10. Columns 5 to 9 are the same in both, which keeps the face
// steady, while the tip of the arm climbs from row 6 to row 5.
const Creature kCactus{R"(
........ff
.......fyy
........ff
......ghhh
.....ghhii
.....ghsih
..g..ghhih
.ghg.ghhhh
.ghg.gkkhh
.ghggghwkh
.ghhhghhhh
..ggghhrrr
.....ghhhh
.....ghshi
.....ghhhi
.....ghhih
....pppppp
....oppppp
.....ooooo
..........
)",
    {{'g', 0xFF276B33}, {'h', 0xFF4FAE4A}, {'i', 0xFF97DD74}, {'s', 0xFFF7F0C8}, {'f', 0xFFFF5FA0},
     {'y', 0xFFFFE066}, {'k', kEye}, {'w', kWhite}, {'r', 0xFF5A1A1A}, {'p', 0xFFD9743A},
     {'o', 0xFF9A4A22}},
    -1, 5, R"(
.g...ghsih
.gg..ghhih
.ghg.ghhhh
.ghg.gkkhh
..gggghwkh
.....ghhhh
)"};

// The second grid covers rows 4 to 18 because the legs leave the shell along its whole length. The
// middle leg, for one, moves from row 11 to row 12. The shell's own rows are repeated unchanged
// and need the same edit in both grids.
const Creature kScarab{R"(
........a.
.......ag.
.......ag.
......aaaa
..a..abbbb
...aabbkkb
.....abbbb
..aaaaaaaa
.a.abcccca
..abcdccca
..abcdccca
aaabcccbca
..abccccba
..abcccbca
aaabccbcca
..abbcccba
...abbbbba
..a.abbbba
.a...aaaaa
..........
)",
    {{'a', 0xFF132838}, {'b', 0xFF1F6F8B}, {'c', 0xFF3FB8C9}, {'d', 0xFFC8F6FF}, {'g', 0xFFE6B422},
     {'k', 0xFFFF5040}},
    -1, 4, R"(
.a...abbbb
..aaabbkkb
.....abbbb
.aaaaaaaaa
a..abcccca
..abcdccca
..abcdccca
..abcccbca
aaabccccba
..abcccbca
..abccbcca
aaabbcccba
...abbbbba
...aabbbba
..a..aaaaa
)"};

const Creature kMummy{R"(
..........
......aaaa
.....abbbb
....abcbcc
....abbbbb
....akkbbk
....akgkbg
....abbbbb
....abcbcb
..aaabbbbb
.abbcbbcbc
abcbbabbbb
abb.abcbcb
.a..abbbbb
....abcbcc
....abbbbb
....abb.ab
....abc.ab
...aab..aa
..........
)",
    {{'a', 0xFF6B5A44}, {'b', 0xFFE8DCC0}, {'c', 0xFFB8A888}, {'k', 0xFF1E1A14}, {'g', 0xFF9CFF5A}},
    13, 10, R"(
..aaabbbbb
.abbcbbcbc
abcbbabbbb
abb.abcbcb
.a..abbbbb
)"};

// ---- stage 2: the ice fields ----

const Creature kSnowman{R"(
......kkkk
.....kkkkk
.....kkrrr
....kkkkkk
......wwww
.....wwwww
....wwkkww
....wwwwoo
....bwwwwo
.....bwwww
...t.brrrr
..t.bwwwww
.t.bwwwwkw
..bwwwwwww
..bwwwwwkw
..bwwwwwww
..bbwwwwww
...bbwwwww
....bbbbbb
..........
)",
    {{'k', 0xFF262A3A}, {'r', 0xFFD8343C}, {'w', 0xFFF4FAFF}, {'b', 0xFFA8C4E0}, {'o', 0xFFF08A24},
     {'t', 0xFF6B4A2B}},
    -1, 10, R"(
.t...brrrr
..t.bwwwww
...tbwwwkw
)"};

// The first grid holds the wings raised beside the head, the second lets them hang below it. Head
// and body move as well, so the second grid has to carry the whole bat and not just the wings.
const Creature kIceBat{R"(
..........
..........
........a.
........aa
a......abb
aa....abbb
aba..abbbb
abba.abkcb
abbbabbbbb
abcbbabbbb
abccbbabww
abcccbaab.
abccccbab.
abc.ccbba.
ab...cbb..
ab.....b..
a.........
..........
..........
..........
)",
    {{'a', 0xFF1E2E5C}, {'b', 0xFF3E64B0}, {'c', 0xFF7FB2F0}, {'k', 0xFFFF3050}, {'w', kWhite}},
    -1, 2, R"(
..........
..........
........a.
........aa
.......abb
......abbb
.....abbbb
.....abkcb
....abbbbb
...abbabbb
..abbbabww
.abccbaab.
abcccbbab.
abcccccba.
abccccbb..
abbcccb...
abb.cb....
ab........
a.........
)"};

// The second grid matches rows 10 to 18. The flipper's widest part sits one row lower and the foot
// one column further in, which gives a waddle.
const Creature kPenguin{R"(
..........
......aaaa
.....abbbb
....abbbbb
....abbwwb
....abwkwb
....abwwwo
....abbwwo
...arrrrrr
...rsrrrrr
..abbrwwww
.abbbwwwww
.abbbwwwww
..abbwwwww
...abwwwww
...abbwwww
....abbbww
.....abbbb
....oooo..
..........
)",
    {{'a', 0xFF101820}, {'b', 0xFF2E3A52}, {'w', 0xFFF4F8FF}, {'k', kEye}, {'o', 0xFFF5A623},
     {'r', 0xFF3AA0E8}, {'s', 0xFF1C6CB0}},
    -1, 10, R"(
...abrwwww
..abbwwwww
.abbbwwwww
.abbbwwwww
..abbwwwww
...abbwwww
....abbbww
.....abbbb
.....oooo.
)"};

// Here only the eye changes, in rows 9 to 11: it narrows from three rows to two and its light
// moves from row 10 down to row 11.
const Creature kCrystal{R"(
.........a
........ab
........ac
.......abc
.......abc
..a...abcc
..ab..abcd
..abaabccd
..abbabccc
.abcbabkkk
.abcbabkwk
.abcbabkkk
.abbbabccc
..abaabccc
..ab..abcc
..a...abcc
.......abc
.......abc
........ab
.........a
)",
    {{'a', 0xFF1F4C8C}, {'b', 0xFF52A0E0}, {'c', 0xFFA8E4FF}, {'d', 0xFFF0FFFF}, {'k', 0xFF3A1050},
     {'w', 0xFFFF60C0}},
    -1, 9, R"(
.abcbabccc
.abcbabkkk
.abcbabkwk
)"};

// ---- stage 3: the volcano ----

const Creature kWisp{R"(
.....a....
.....aa...
....aba..a
....abba.a
...abbbaab
...abcbbab
..abbccbbc
..abccccbc
.abccdcccc
.abccdddcc
.abcckkddd
abccdwkddd
abccdkkddd
abcccdddd.
abcccdddrr
.abcccdddd
.abbcccccc
..abbccccc
...aabbbbb
.....aaaaa
)",
    {{'a', 0xFFB8200E}, {'b', 0xFFF05A18}, {'c', 0xFFFFA22E}, {'d', 0xFFFFE680}, {'k', 0xFF3A1008},
     {'w', kWhite}, {'r', 0xFFB8200E}},
    -1, 0, R"(
........a.
...a....a.
...aa..aba
...aba.aba
...abbaabb
..abbbbabc
)"};

// The second grid matches rows 9 to 18. The wing's tip starts at row 12 instead of row 9, while
// the horns and eyes lie above the changed rows.
const Creature kImp{R"(
..........
...a......
...ab.....
....ab.aaa
....abarrr
.....arrrr
.....rrrrr
.....rykrr
.....rkkrr
a....rrrrr
aa....rwrw
aba...rrrr
abba.arrrr
abbbarrrrr
abccbarrrr
abc.b.arrr
ab....arr.
a.....ar..
......aa..
..........
)",
    {{'a', 0xFF3A0A14}, {'b', 0xFF7A2238}, {'c', 0xFFB8506A}, {'r', 0xFFD23A3A}, {'y', 0xFFFFE040},
     {'k', kEye}, {'w', kWhite}},
    -1, 9, R"(
.....rrrrr
......rwrw
......rrrr
...a.arrrr
..abarrrrr
.abbbarrrr
abccbaarrr
abc.b.arr.
ab....ar..
......aa..
)"};

// Only the blue flames under the jaw, rows 17 to 19, have a second shape.
const Creature kSkull{R"(
..........
......aaaa
....aawwww
...awwwwww
..awwwwwww
..awwwwwww
.awwwwwwww
.awwkkkkww
.awkrrkkww
.awkkrkkww
.awwkkkkwa
..awwwwwaa
..aawwwwka
...aawwwww
....awkwkw
....awwwww
.....aaaaa
....f..f..
...f.ff.f.
....f..f..
)",
    {{'a', 0xFF6E6A78}, {'w', 0xFFEDE8DC}, {'k', 0xFF1A1420}, {'r', 0xFFFF3A28}, {'f', 0xFF58C8FF}},
    -1, 17, R"(
...f..f...
....ff.f.f
...f..f...
)"};

// The last field is empty: the golem brings no second grid of its own.
const Creature kGolem{R"(
..........
......aaaa
....aabbbb
...abbcbbb
...abbbbbc
..abbbllbb
..abkkbllb
..abkybbbb
..abbbbbbb
.aaabblbbb
abbabbllbb
abcbabbllb
abbbabbbbb
abbbabblbb
.aa.abbbbb
....abbbab
....abba..
...aabba..
...aaaa...
..........
)",
    {{'a', 0xFF1C1418}, {'b', 0xFF4A3A3E}, {'c', 0xFF7A6870}, {'l', 0xFFFF7A1A}, {'k', 0xFF0E0808},
     {'y', 0xFFFFE040}},
    12, 0, {}};

// Rows are stages and columns are monsters, as in the sprite names: "monster1_2_0" is frame 0 of
// kScarab. Swapping two entries changes which picture appears under a name without any error.
const Creature* const kStageMonsters[4][4] = {
    {&kSlime, &kMushroom, &kBee, &kOwl},
    {&kScorpion, &kCactus, &kScarab, &kMummy},
    {&kSnowman, &kIceBat, &kPenguin, &kCrystal},
    {&kWisp, &kImp, &kSkull, &kGolem},
};

// ---- the fairy ----

const Creature kFairy{R"(
..........
..........
.ww...aaaa
wvvw..abbb
wvvvw.abhh
wvvvvwabhh
.wvvvwshkh
..wvvwshhh
...wwwsshr
...wvv.ggg
..wvvv.ggg
..wvv..gGg
...w..sggg
.......s.s
..........
)",
    {{'w', 0xC0FFFFFF}, {'v', 0x90C8F0FF}, {'a', 0xFFE8B020}, {'b', 0xFFFFD84A}, {'h', 0xFFFFE2C8},
     {'s', 0xFFFFD2B0}, {'k', 0xFF2A6A30}, {'r', 0xFFFF7A9A}, {'g', 0xFF5AD27A}, {'G', 0xFFB8FFC8}},
    -1, 2, R"(
..........
..........
......aaaa
......abbb
......abhh
.....wabhh
..wwwvshkh
.wvvvvshhh
wvvvvwsshr
wvvvw..ggg
.wvvw..ggg
..ww...gGg
......sggg
)"};

// ---- chests and the mimic ----

// A chest is a body and a lid; the opening frames lift and tip the lid and let the glow out.
struct ChestLook {
    Palette palette;
    // Colours both the light from the open chest and the arms of the sparkles.
    uint32_t glow;
};

// 20 columns by 9 rows. The top row is solid outline, like the bottom row of the lid, so the two
// can share one row when the chest is shut. The mimic uses these grids too, so a new size affects
// both.
constexpr std::string_view kChestBody = R"(
aaaaaaaaaaaaaaaaaaaa
abbbbbbbmmmmbbbbbbba
abddbdbbmkkmbbdbddba
abddbdbbmkkmbbdbddba
abddbdbbmmmmbbdbddba
abddbdbbbbbbbbdbddba
abddbdbbbbbbbbdbddba
acccccccccccccccccca
aaaaaaaaaaaaaaaaaaaa
)";

constexpr std::string_view kChestLid = R"(
...aaaaaaaaaaaaaa...
..abbbbbbmmbbbbbbba.
.abddbdbbmmbbdbddbba
abddbdbbbmmbbbdbddba
abddbdbbbmmbbbdbddba
accccccccmmccccccca.
aaaaaaaaaaaaaaaaaaaa
)";

// Entry 0 also supplies the base of kMimicPalette, so the mimic follows a change to the coin
// chest's colours. That palette must stay below this array, since globals in one file are
// initialised from top to bottom.
const ChestLook kChests[2] = {
    {{{'a', 0xFF3A1E0C}, {'b', 0xFF9A5A24}, {'d', 0xFFC88440}, {'c', 0xFF6A3A14}, {'m', 0xFFE8B830},
      {'k', 0xFF2A1A08}},
     0xFFFFE890},
    {{{'a', 0xFF1A1440}, {'b', 0xFF5A4AC8}, {'d', 0xFF8A7AF0}, {'c', 0xFF3A2C90}, {'m', 0xFFF0F0FF},
      {'k', 0xFF8A20C0}},
     0xFFB8F8FF},
};

// Frame f of the chest: the lid rises, light streams out, and at the last frame the lid is gone
// in a burst of sparkles.
Image chestFrame(const ChestLook& look, int frame) {
    // Pixels the lid rises in each frame. The table has four entries and the index is not checked,
    // so frame must be 0 to 3.
    static constexpr int kLift[4] = {0, 2, 6, -1};  // -1: the lid has flown off
    const int lift = kLift[frame];
    Image body = fromGrid(kChestBody, look.palette), lid = fromGrid(kChestLid, look.palette);
    const int top = 8;  // room above the closed chest for the rising lid
    // With a lid of 7 rows the mouth is at 8 + 7 = 15. The canvas is 15 + 9 - 1 = 23 rows high;
    // the one taken off is the row that body and lid share.
    const int mouth = top + lid.height;
    // a fan of light from the open mouth, brighter in the middle and fading upward; it is the
    // canvas itself, since blending faint light onto an empty canvas would darken it
    const float spread = 2.f + 3.f * float(frame);
    Image img = paint::painted(body.width, mouth + body.height - 1, [&](float x, float y) {
        float dx = std::abs(x - body.width / 2.f), dy = float(mouth) - y;
        // Half the fan's width at height dy. It is 2 pixels at the mouth and grows with height and
        // frame: 10 rows up it is 7 in frame 1 and 13 in frame 3, wider than the chest.
        float w = 2.f + dy * spread / 10.f;
        // A closed chest gives no light. Turning away negative dy also keeps w at 2 or more for
        // the division below. The u matters: both returns of the lambda must have the same type.
        if (frame == 0 || dy < 0 || dx > w) return 0u;
        // Opacity is the product of two fades: from 1 in the middle to 0.3 at the fan's edge, and
        // from 1 at the mouth to 0 at the top of the canvas.
        return paint::withAlpha(look.glow, (1.f - 0.7f * dx / w) * (1.f - dy / float(mouth)));
    });
    blit(img, body, 0, mouth - 1);
    // The shut lid covers rows 8 to 14 and hides the body's top row; lifts of 2 and 6 move its top
    // to rows 6 and 2.
    if (lift >= 0) blit(img, lid, 0, top - lift);
    if (lift < 0) {
        for (int i = 0; i < 7; ++i) {  // sparkles thrown out with the treasure
            // Needs hash01 to stay within 0 to 1. The margins then leave room for the four arms: x
            // is at least 2 and at most 18 on a 20-pixel canvas, so x - 1 and x + 1 are still
            // valid for at().
            int x = 2 + int(paint::hash01(i, 1, 7) * float(img.width - 4));
            int y = 1 + int(paint::hash01(i, 2, 11) * float(mouth - 3));
            img.at(x, y) = kWhite;
            // The first element names the pair type, which lets the others be bare braces.
            for (auto [ox, oy] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) img.at(x + ox, y + oy) = look.glow;
        }
    }
    return paint::outlined(img, kOutline);
}

// The mimic: a coin chest with a tongue and teeth; open, its lid gapes above a mouth of fangs.
const Palette kMimicPalette = kChests[0].palette.with(
    {{'t', 0xFFF2F0E0}, {'r', 0xFF8A1020}, {'p', 0xFFE04A6A}, {'e', 0xFFFFE040}, {'x', 0xFF2A0808}});

// A single row of tooth tips, pasted just below the shut lid over the body.
constexpr std::string_view kMimicClosedTeeth = R"(
..t.t..t..t..t.t....
)";

// Its first row is hidden under the lid's bottom row in the open frame, so six of the seven rows
// show.
constexpr std::string_view kMimicMouth = R"(
axxttxxxtxxtxxxttxxa
axxtxxxxxxxxxxxxtxxa
axxxxxxxrrrrxxxxxxxa
axxxxxxrppprrxxxxxxa
axxxxxxrpppprxxxxxxa
axtxxxxxrrrrxxxxxtxa
axtttxxtxxxxtxxtttxa
)";

constexpr std::string_view kMimicEyes = R"(
....ee........ee....
...exxe......exxe...
....ee........ee....
)";

// Tied to kMimicMouth: the mouth begins on the lid's last row, 6, and its 7 rows end on row 12,
// right above the body at row 13. Another gape needs a mouth grid of matching height.
constexpr int kMimicGape = 7;  // pixels between lid and body when the mimic opens

Image mimicFrame(int frame) {
    // The closed frame puts the lid at row 7, the open one at row 0. The body stays at row 13 in
    // both, so only the lid seems to jump.
    Image body = fromGrid(kChestBody, kMimicPalette), lid = fromGrid(kChestLid, kMimicPalette);
    // both frames share one canvas, the closed chest resting at its foot
    const int gap = frame == 0 ? 0 : kMimicGape, top = kMimicGape - gap;
    // 7 + 7 + 9 - 1 = 22 rows, one less than the sum because lid and body overlap by a row when
    // shut.
    Image img(body.width, lid.height + kMimicGape + body.height - 1);
    blit(img, body, 0, lid.height + kMimicGape - 1);
    if (frame == 0) {
        blit(img, fromGrid(kMimicClosedTeeth, kMimicPalette), 0, top + lid.height);
    } else {
        // Drawn before the lid, which has to cover the mouth's top row.
        blit(img, fromGrid(kMimicMouth, kMimicPalette), 0, lid.height - 1);
    }
    blit(img, lid, 0, top);
    // The eyes are placed from the lid's top and drawn after it, so they ride up with it when the
    // mimic opens.
    blit(img, fromGrid(kMimicEyes, kMimicPalette), 0, top + 2);
    return paint::outlined(img, kOutline);
}

}  // namespace

// Adds 32 stage monsters, 2 fairies, 2 mimics and 8 chest frames, all at the same scale so their
// pixels look equally large side by side.
void registerMonsterArt(SpriteBank& bank) {
    for (int stage = 0; stage < 4; ++stage)
        for (int i = 0; i < 4; ++i)
            for (int f = 0; f < 2; ++f)
                add(bank, "monster" + std::to_string(stage) + "_" + std::to_string(i) + "_" + std::to_string(f),
                    paint::creatureFrame(*kStageMonsters[stage][i], f, kOutline), kUnitsPerPixel);
    for (int f = 0; f < 2; ++f) {
        add(bank, "fairy_" + std::to_string(f), paint::creatureFrame(kFairy, f, kOutline), kUnitsPerPixel);
        add(bank, "mimic_" + std::to_string(f), mimicFrame(f), kUnitsPerPixel);
    }
    for (int k = 0; k < 2; ++k)
        for (int f = 0; f < 4; ++f)
            add(bank, "chest" + std::to_string(k) + "_" + std::to_string(f), chestFrame(kChests[k], f), kUnitsPerPixel);
}

}  // namespace qb::art
