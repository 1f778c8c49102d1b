#include "progression/Tutrial.h"

namespace qb {

int Tutrial::TutorialType = 0;
int Tutrial::nowNum = 0;

}  // namespace qb
