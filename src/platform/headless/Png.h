#pragma once
#include <cstddef>
#include <string>

#include "platform/Image.h"

namespace qb {

// Writes `image` as an 8-bit RGBA PNG. On failure returns false and says why in `error`.
bool writePng(const std::string& path, const Image& image, std::string& error);

}  // namespace qb
