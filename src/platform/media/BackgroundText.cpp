/*
 * Hands text drawing to a rasterizer opened on another thread; a null result turns every render
 * into an empty image.
 */
#include "platform/media/BackgroundText.h"

#include <iostream>

#include "platform/media/Media.h"

namespace qb {

BackgroundText::BackgroundText(std::string without)
    : loading_(std::async(std::launch::async, [without = std::move(without)]() -> std::unique_ptr<TextRasterizer> {
          std::string why;
          if (const MediaBackends* media = loadMedia(why)) return media->openText();
          std::cerr << "quellbarrow: " << why << "; " << without << "\n";
          return nullptr;
      })) {}

Image BackgroundText::render(std::string_view utf8, int pixelHeight, Color color) {
    // A future can be read only once. get() leaves it invalid, so later calls skip the wait.
    if (loading_.valid()) text_ = loading_.get();
    return text_ ? text_->render(utf8, pixelHeight, color) : Image{};
}

}  // namespace qb
