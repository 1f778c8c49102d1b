#pragma once

namespace qb {

struct Settings {
    float musicVolume = 0.5f;
    float effectVolume = 0.5f;
    int language = 0;             // index of the chosen language button
    bool languageChosen = false;  // the first-start language panel was answered
    int swapButtonSide = 0;       // 0 right, 1 left
};

}  // namespace qb
