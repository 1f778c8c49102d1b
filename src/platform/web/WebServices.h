#pragma once
#include "platform/Services.h"

namespace qb {

// Addresses open in a new tab (never through a shell); a share goes to the browser's share sheet
// with its picture where there is one, else its text to the clipboard.
class WebServices final : public Services {
public:
    void share(const std::string& text, const std::string& link, const std::string& picture) override;
    void openAddress(const std::string& address) override;
};

}  // namespace qb
