/*
 * Sets the starting values of the two statics: index 0 and the positions for buttons 0 and 1.
 */
#include "services/ChooseLanguage.h"

namespace qb {

int ChooseLanguage::Language = 0;
std::array<Vec3, 2> ChooseLanguage::CursorPosition{Vec3(-150, 70, 0), Vec3(150, 70, 0)};

}  // namespace qb
