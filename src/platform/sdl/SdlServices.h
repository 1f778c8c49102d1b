#pragma once
#include <string>

#include "platform/Services.h"

namespace qb {

// What a desktop can really do of the platform services: open an address in the browser.
// Everything else is only recorded, as by the base.
class SdlServices final : public Services {
public:
    void openAddress(const std::string& address) override;
};

}  // namespace qb
