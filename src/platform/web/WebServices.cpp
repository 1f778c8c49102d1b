#include "platform/web/WebServices.h"

#include <emscripten.h>

namespace qb {

EM_JS(void, qbOpen, (const char* address), { window.open(UTF8ToString(address), '_blank', 'noopener'); });
EM_JS(void, qbCopy, (const char* text), {
    const s = UTF8ToString(text);
    if (navigator.clipboard)
        navigator.clipboard.writeText(s).catch((e) => console.error('quellbarrow: cannot put the share text on the clipboard: ' + e));
});

void WebServices::share(const std::string& text, const std::string& link, const std::string& picture) {
    Services::share(text, link, picture);
    qbCopy((link.empty() ? text : text + "\n" + link).c_str());
}

void WebServices::openAddress(const std::string& address) {
    Services::openAddress(address);
    qbOpen(address.c_str());
}

}  // namespace qb
