#pragma once
#include <string_view>

// Pixel grids of the two heroes, seen from behind as they walk up the field, and their portraits.
// Letters shared by both: o outline, s/S skin, k boots, y gold, w white trim, v/V costume accent.
namespace qb::art::heroshapes {

// Hero 0: a sword-and-gun girl. h/H/d hair, b/B hair ribbon, r/R/q jacket, l tights, g/G gun, m/n blade.
inline constexpr std::string_view kGirlBody = R"(
......oooooo......
....oohHHhhhoo....
...ohHHHhhhhhho...
..ohHHhhhhhhhhdo..
..ohHhhhbbhhhhdo..
..ohhhhbBBbhhhdo..
..oShhhhbbhhhhSo..
...ohhhhhhhhhdo.o.
....oddhhhhddo.oso
...owrrrrrrrrwoRso
..orRrrrrrrrrqoRo.
.orRrrrrrrrrrrqro.
.orRrrrrrrrrrrqo..
.osRrrrrrrrrrqqo..
.oss.kkkykkkkko...
..oo.orqrrrrqro...
....orrqrrqrro....
)";

// Legs below the skirt: standing, left foot forward, right foot forward.
inline constexpr std::string_view kGirlLegs[3] = {R"(
.....ollooollo....
.....ollo.ollo....
.....ollo.ollo....
.....okko.okko....
.....okko.okko....
)", R"(
.....ollooollo....
.....ollo.ollo....
.....okko.ollo....
.....okko.okko....
..........okko....
)", R"(
.....ollooollo....
.....ollo.ollo....
.....ollo.okko....
.....okko.okko....
.....okko.........
)"};

// Her ponytail, which swings as she walks.
inline constexpr std::string_view kPonytail = R"(
dhhd
dhHd
ohho
ohHo
ohho
.oo.
)";

// The short sword in her left hand and the gun raised in her right, both drawn over the body.
inline constexpr std::string_view kGirlSword = R"(
oyyyyo
.omno.
.omno.
.omno.
.omno.
.omno.
..oo..
)";
inline constexpr std::string_view kGirlGun = R"(
.oo.
oGgo
ogGo
ogGo
oggo
.oo.
)";

// Hero 1: a mage boy. a/A/z hat, h/H hair, c/C/x robe, t staff, e/E orb.
inline constexpr std::string_view kMageBody = R"(
........o.........
.......oAo........
......oaAo........
......oaaAo.......
.....oaaaAo.......
.....oaaaaAo......
....oaaaaaaAo.....
...oyyyyyyyyyo....
.ooaaaaaaaaaaaoo..
..ozzzzzzzzzzzo...
...ohhhhhhhhhoos..
...owhhhhhhhwoCs..
..occCcccccxcoCo..
.occCccccccccxCo..
.osCcccccccccxo...
.oscCcccccccxco...
..oocCcccccxcoo...
)";

// The robe's hem and feet: standing, left foot forward, right foot forward.
inline constexpr std::string_view kMageLegs[3] = {R"(
...ocCcccccccxco..
...occcccccccxco..
...owwwwwwwwwwwo..
....okko..okko....
....okko..okko....
)", R"(
..ocCcccccccxco...
..occcccccccxcoo..
..owwwwwwwwwwwo...
...okko..okko.....
.........okko.....
)", R"(
...ocCcccccccxco..
..ooccccccccxxco..
...owwwwwwwwwwwo..
....okko..okko....
....okko..........
)"};

// The staff in the right hand, drawn behind the hand.
inline constexpr std::string_view kMageStaff = R"(
.ooo.
oeEeo
oeeeo
.oto.
..t..
..t..
..t..
..t..
..t..
..t..
..t..
..t..
..t..
..T..
..T..
..T..
..T..
..T..
)";

// Kneeling legs for the falling frame (both heroes share the shape; l and k come from the palette).
inline constexpr std::string_view kKneel = R"(
..ollllo.ollllo...
..okkkko.okkkko...
)";

// Costume accents drawn over the walking figure.
inline constexpr std::string_view kCape = R"(
...ovvvvvvvo...
...ovvvvvvvo...
..ovvvvvvvvvo..
..ovVvvvvvVvo..
..ovVvvvvvVvo..
.ovVvvvvvvvVvo.
.ovVvvvvvvvVvo.
.oVVvVVvVVvVVo.
)";
inline constexpr std::string_view kScarf = R"(
..ovvvvvvo
.ovVvvvvVo
ovVo.ooo..
ovo.......
oVo.......
.o........
)";
inline constexpr std::string_view kFlower = R"(
..ooo..
.ovvvo.
ovVyVvo
.ovvvo.
..ooo..
)";
inline constexpr std::string_view kLeaf = R"(
..oo
.oLo
oLLo
oLo.
.o..
)";
inline constexpr std::string_view kMoonCharm = R"(
.o..
oyo.
oyyo
.oyo
..o.
)";
inline constexpr std::string_view kSunEmblem = R"(
..y..
.oyo.
yyvyy
.oyo.
..y..
)";

// Portraits, seen from the front; i eyes, W their shine, p blush.
inline constexpr std::string_view kGirlPortrait = R"(
......oooooooo......
....oohhHHHhhhoo.oo.
...ohhHHHhhhhhhhobbo
..ohhHHhhhhhhhhhhoBo
..ohHhhhhhhhhhhhhho.
.ohhhhhhhhhhhhhhhhho
.ohhhhdhhhhhhhdhhhho
.ohhdsshhddhhhssdhho
.ohdssssssssssssdhho
.ohdsooossssooosdhho
.ohdsiWissssiWisdhho
.ohdsiiissssiiisdhho
.ohdsppssssssppsdhho
..ohsssssoosssssdho.
..ohoSssssssssSohho.
...o.ooSSssSSoo.oho.
.....oowsssswoo..o..
...oorrwwsswwrroo...
..orRrrrwwwwrrrqqo..
.orRrrrrrwwrrrrrqqo.
)";
inline constexpr std::string_view kMagePortrait = R"(
..........oo........
.........oAao.......
........oaAaao......
.......oaaAaaao.....
......oaaaAaaaao....
.....oyyyyyyyyyyo...
..ooaaaaaaaaaaaaaaoo
.ozzzzzzzzzzzzzzzzzo
..ohhhdhhhhhhdhhhho.
..ohsooossssooosho..
..ohsiWissssiWisho..
..ohsiiissssiiisho..
..ohsppssssssppsho..
..ohsssssoosssssho..
...oSssssssssssSo...
....ooSSssssSSoo....
......owsssswo......
...ooCcwwsswwcCoo...
..occCcccwwccccCxo..
.occcCccccccccccCxo.
)";

// Portrait accents.
inline constexpr std::string_view kTiara = R"(
...o...
..oyo..
ooyvyoo
oyyyyyo
)";
inline constexpr std::string_view kMask = R"(
ovvvvvvvvvvvvo
ovVvvvvvvvvVvo
.oovvvvvvvvoo.
)";

}  // namespace qb::art::heroshapes
