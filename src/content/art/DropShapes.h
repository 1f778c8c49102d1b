#pragma once
#include <string_view>

#include "content/art/ArtGrid.h"

// The coin's face and the gem, shared by the drops and the wallet icons beside labels.
namespace qb::art::dropshapes {

inline const Palette kGold{{'o', 0xFF4A2A10}, {'y', 0xFFF6C638}, {'W', 0xFFFFF6C0}, {'D', 0xFFC07A18},
                           {'T', 0xFFD8A024}};

inline constexpr std::string_view kCoinFace = R"(
...oooo...
.ooyyyyoo.
.oWyyyyyo.
oWyyTTyyDo
oyyTyyTyDo
oyyTyyTyDo
oyyyTTyyDo
.oyyyyyDo.
.ooDDDDoo.
...oooo...
)";

inline const Palette kGem{{'o', 0xFF3A0E3A}, {'W', 0xFFFFE0F6}, {'p', 0xFFFF5ACD}, {'P', 0xFFB02A9A},
                          {'q', 0xFFFF9AE2}, {'d', 0xFF7A1470}};
inline constexpr std::string_view kMaseki = R"(
..oooooo..
.oWqpqpPo.
oWqpppPPPo
oqqppppPPo
opppppPPdo
.oppppPPo.
.opppPPdo.
..oppPdo..
...opPo...
....oo....
)";

}  // namespace qb::art::dropshapes
