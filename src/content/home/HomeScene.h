#pragma once

namespace qb {
class World;
}

namespace qb::content {

void registerHomeScene(World& w);          // with the home screen's texts in both languages
void registerTutorialTemplate(World& w);   // "UI/TutrialPrefab", shown at home and in the first battle

}  // namespace qb::content
