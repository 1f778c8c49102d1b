#pragma once
#include <string>
#include <string_view>

#include "app/Json.h"

namespace qb {
class World;
}

namespace qb::app {

// Reads and writes what a script names: shared fields, instance fields of the one live component
// of a class, named objects (count:, pos:, scale:, text:), and the recorders (sounds, services,
// volumes, pools). Errors name the cause.
// Every pool's size by name, as `pools` and the summary show them.
Json poolSizes();

class Probe {
public:
    explicit Probe(World& world) : world_(world) {}

    // The value of `name`, or nullopt with `error` set. `sounds` and `services` drain their
    // recorders: each call is reported once.
    std::optional<Json> read(std::string_view name, std::string& error);
    // Sets a shared field (or Time.timeScale) from a literal; false with `error` set.
    bool write(std::string_view name, const Json& value, std::string& error);

private:
    std::optional<Json> readInstanceField(std::string_view cls, std::string_view field, std::string& error);
    World& world_;
};

}  // namespace qb::app
