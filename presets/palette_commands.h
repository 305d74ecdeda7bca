// Import Palette and Export Preset of the File menu, and palette files dropped on the main
// window. The dialogs are thin shells around the two cores below, which the tests call.
#ifndef TINTWELL_PALETTE_COMMANDS_H
#define TINTWELL_PALETTE_COMMANDS_H

#include <windows.h>
#include <shellapi.h>

#include <string>
#include <vector>

enum ExportFormat { ExportGimpPalette, ExportHexList, ExportCssProperties };

void OnPaletteCommand(int commandId);  // IDM_IMPORT_PALETTE or IDM_EXPORT_PRESET
void OnDropFiles(HDROP drop);          // imports every dropped file, then releases the drop

// Adds each readable palette as a preset at the end of the list, named from the palette (or
// its file) and made unique, writes presets.txt and makes the first of them current. Files
// that are no palette are named in one message box, with why, and add nothing. Returns the
// number of presets added.
int ImportPaletteFiles(const std::vector<std::string>& paths);

// Writes the current preset to `path` through a temporary file; a failure is reported as a
// failed save is. False when nothing was written.
bool ExportCurrentPreset(const std::string& path, ExportFormat format);

#endif
