#pragma once

namespace qb {
class World;
}

namespace qb::content {

// The battle run's own templates: the "Ready..."/"START" label, the level-up pop-up and the boss
// warning sign.
inline constexpr const char* kDirectionPath = "UI/Battle/DirectionText";
inline constexpr const char* kLvUpPath = "UI/Battle/LvUPPoP";
inline constexpr const char* kBossWarningPath = "UI/Battle/BossDirection";

void registerFlowTemplates(World& w);

}  // namespace qb::content
