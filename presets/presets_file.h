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

// The same reading a piece at a time, so that a large file never has to be in memory whole:
// start, feed the file's bytes in order in pieces of any size, finish, and take `presets`.
// Only memory can fail (std::bad_alloc), as with any container.
struct PresetsReader {
    std::vector<Preset> presets;
    bool notPresets;  // the file's first byte after a byte-order mark and blanks is not ":"

    int stage;                     // where in the file the reading is
    std::vector<COLORREF> colors;  // of the last preset, given to it when it ends
    std::string pending;           // the start of a line or token that the last piece cut off
};

void StartPresetsReader(PresetsReader* reader);
void FeedPresetsReader(PresetsReader* reader, const char* bytes, size_t size);
void FinishPresetsReader(PresetsReader* reader);

// Four colours a line, upper-case "RRGGBB"; the high byte of a colour is not written.
std::string WritePresetsText(const std::vector<Preset>& presets);

#endif
