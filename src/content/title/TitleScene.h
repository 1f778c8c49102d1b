/*
 * Declares the call that registers the title scene with a world.
 */
#pragma once

namespace qb {
class World;
}

namespace qb::content {

void registerTitleScene(World& w);

}  // namespace qb::content
