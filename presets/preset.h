// One named list of colours, as kept in presets.txt. Window-free.
#ifndef TINTWELL_PRESET_H
#define TINTWELL_PRESET_H

#include <string>
#include <vector>

#include "color/color_ref.h"

struct Preset {
    std::string name;
    std::vector<COLORREF> colors;
    // Tells this preset apart from others of the same name while presets come and go around
    // it; 0 until the program first needs that. Not part of the file.
    unsigned identity = 0;
};

#endif
