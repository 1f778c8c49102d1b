/*
 * Passes shares and outside addresses on to the page's JavaScript. Each method runs the base class
 * version first, then hands over its strings as C pointers, which UTF8ToString copies into
 * JavaScript strings during the call.
 */
#include "platform/web/WebServices.h"

#include <emscripten.h>

namespace qb {

EM_JS(void, qbOpen, (const char* address), { window.open(UTF8ToString(address), '_blank', 'noopener'); });
EM_JS(void, qbShare, (const char* text, const char* link, const char* picture),
      { Module.qb.share(UTF8ToString(text), UTF8ToString(link), UTF8ToString(picture)); });

void WebServices::share(const std::string& text, const std::string& link, const std::string& picture) {
    Services::share(text, link, picture);
    qbShare(text.c_str(), link.c_str(), picture.c_str());
}

void WebServices::openAddress(const std::string& address) {
    Services::openAddress(address);
    qbOpen(address.c_str());
}

}  // namespace qb
