#include "services/AudioManager.h"

namespace qb {

float AudioManager::AudioVolume = 0.5f;
float AudioManager::SEVolume = 0.5f;

}  // namespace qb
