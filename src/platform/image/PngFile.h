#pragma once
#include <string>

#include "platform/Image.h"

namespace qb {

// Writes `image` as an 8-bit RGBA PNG. On failure returns false and says why in `error`.
bool writePng(const std::string& path, const Image& image, std::string& error);

// Makes the folders a picture is to be written into and removes an older picture at `path`, so a
// picture found there later is this capture's. Empty when ready, else why not.
std::string prepareCapture(const std::string& path);

}  // namespace qb
