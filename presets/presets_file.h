// The presets file as bytes: 8-bit text with CR LF line ends. Window-free; the caller does
// the file I/O and hands over (or takes) the bytes exactly as they are on disk.
//
// Layout: each preset is ":" and its name up to the end of the line, then its colours as
// hex tokens separated by blanks or line ends. A ":" that starts a token starts the next
// preset. Malformed colour tokens read as black rather than failing the whole file.
#ifndef TINTWELL_PRESETS_FILE_H
#define TINTWELL_PRESETS_FILE_H

#include <string>
#include <vector>

#include "presets/preset.h"

// Never fails: text it cannot make sense of gives fewer presets, or none.
std::vector<Preset> ReadPresetsText(const std::string& bytes);

// Four colours a line, upper-case "RRGGBB"; the high byte of a colour is not written.
std::string WritePresetsText(const std::vector<Preset>& presets);

#endif
