#pragma once

namespace qb {
class World;
}

namespace qb::content {

void registerHomeScene(World& w);

}  // namespace qb::content
