/*
 * Declares a component class with two static float volumes.
 */
#pragma once

#include "platform/Object.h"

namespace qb {

class AudioManager : public Component {
public:
    QB_COMPONENT(AudioManager)

    static float AudioVolume;
    static float SEVolume;
};

}  // namespace qb
