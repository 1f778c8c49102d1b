#pragma once

namespace qb {
class World;
class Object;
}

namespace qb::content {

// The battle scene is assembled from the pieces each subsystem's content owns.
// Templates are registered once per world under their resource paths; the build functions create
// the scene's objects under the battle canvas (field objects) and the UI canvas (labels, gauges).
void registerHeroTemplates(World& w);                             // HeroTemplates.cpp
void buildHeroes(World& w, Object& battleCanvas, Object& uiCanvas);   // HeroObjects.cpp
void registerEnemyTemplates(World& w);                            // EnemyTemplates.cpp
void registerDropTemplates(World& w);                             // DropTemplates.cpp
void buildEnemyManagers(World& w, Object& battleCanvas);          // EnemyManagers.cpp
void buildDropManagers(World& w, Object& battleCanvas);           // DropManagers.cpp

// The "Battle" scene itself (BattleScene.cpp).
void registerBattleScene(World& w);

}  // namespace qb::content
