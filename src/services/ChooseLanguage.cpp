#include "services/ChooseLanguage.h"

namespace qb {

int ChooseLanguage::Language = 0;

}  // namespace qb
