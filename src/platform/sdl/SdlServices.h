#pragma once
#include <string>

#include "platform/Services.h"

namespace qb {

// What a desktop can really do of the platform services: open an address in the browser and
// hand a share's text and link to the clipboard (the picture is already in the data folder).
// Everything else is only recorded, as by the base.
class SdlServices final : public Services {
public:
    void share(const std::string& text, const std::string& link, const std::string& picture) override;
    void openAddress(const std::string& address) override;
};

}  // namespace qb
