#pragma once
#include <utility>

#include "platform/Image.h"

namespace qb {

// A picture uploaded to the page once, as a canvas kept by handle; released with this object.
class WebPicture {
public:
    WebPicture() = default;
    explicit WebPicture(const Image& image);
    ~WebPicture();
    WebPicture(WebPicture&& o) noexcept
        : handle_(std::exchange(o.handle_, 0)), width_(o.width_), height_(o.height_) {}
    WebPicture& operator=(WebPicture&& o) noexcept {
        std::swap(handle_, o.handle_);
        std::swap(width_, o.width_);
        std::swap(height_, o.height_);
        return *this;
    }
    int handle() const { return handle_; }
    int width() const { return width_; }
    int height() const { return height_; }
    explicit operator bool() const { return handle_ != 0; }

private:
    int handle_ = 0;
    int width_ = 0, height_ = 0;
};

}  // namespace qb
