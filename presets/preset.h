// One named list of colours, as kept in presets.txt. Window-free.
#ifndef TINTWELL_PRESET_H
#define TINTWELL_PRESET_H

#include <string>
#include <vector>

#include "color/color_ref.h"

struct Preset {
    std::string name;
    std::vector<COLORREF> colors;
};

#endif
