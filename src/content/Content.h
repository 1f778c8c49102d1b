#pragma once

namespace qb {
class World;
}

namespace qb::content {

// Everything the game needs in a world: shared fields, pictures, templates and the scenes.
void registerContent(World& w);

}  // namespace qb::content
