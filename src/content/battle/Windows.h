#pragma once

namespace qb {
class World;
class Object;
}

namespace qb::content {

// The battle's pause button (on the UI canvas) and its two windows, the pause window and the
// result window, on the run manager's dimmed layer. Call it once the object "GameManager" and its
// PauseCanvas exist: it hands both windows to the manager.
void buildPauseAndResult(World& w, Object& uiCanvas);

}  // namespace qb::content
