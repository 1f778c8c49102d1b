/*
 * Ties a picture held by the page to a C++ object: the constructor uploads the pixels and keeps
 * the handle, the destructor releases it.
 */
#include "platform/web/WebPicture.h"

#include <emscripten.h>

namespace qb {

EM_JS(int, qbUpload, (const uint32_t* pixels, int width, int height),
      { return Module.qb.upload(pixels, width, height); });
EM_JS(void, qbRelease, (int handle), { Module.qb.release(handle); });

// An empty image is not uploaded.
WebPicture::WebPicture(const Image& image) : width_(image.width), height_(image.height) {
    if (!image.empty()) handle_ = qbUpload(image.pixels.data(), image.width, image.height);
}

WebPicture::~WebPicture() {
    // Handle 0 means the page holds nothing to release.
    if (handle_) qbRelease(handle_);
}

}  // namespace qb
