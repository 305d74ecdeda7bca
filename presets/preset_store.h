// The presets in memory, the presets file beside the executable, and the two controls that
// show them (the preset combo box and the preset colour list).
#ifndef TINTWELL_PRESET_STORE_H
#define TINTWELL_PRESET_STORE_H

#include <string>
#include <vector>

#include "presets/preset.h"

struct PresetStore {
    std::vector<Preset> presets;  // file order; combo box item i is preset i
    int currentPreset;            // -1 when none
    bool modified;                // changes not yet in the file
};

extern PresetStore Presets;

// No presets, none current, not modified.
void ResetPresetStore();

bool HasCurrentPreset();
Preset& CurrentPreset();  // only while HasCurrentPreset()

// "presets.txt" in the executable's folder; false when the folder's path is too long to hold.
bool GetPresetsPath(std::string* path);

void LoadPresets();

// 1: the caller may go on (nothing to save, saved, or the user chose not to save);
// 0: the caller must stop (cancelled, or the file could not be written, which is reported).
int SavePresets(bool askFirst);

// The close request's save: after a failed write the user may still close without saving.
int SavePresetsBeforeClose();

// The save question before another preset becomes current or a command writes the file: Yes
// saves, No throws the unsaved changes away by reading the file again. 1 to go on; 0 to stop (Cancel, or the save failed).
int SettleUnsavedChanges();

bool SelectPreset(int index);
void RefreshPresetControls(bool refillNames, bool resizeColorList, bool updateCommands);

// A preset has just become current: no colour of it stays selected, so that colour changes
// do not land in it unasked, and the list shows it from its first colour.
void ShowCurrentPresetFromStart(bool refillNames);

// The identity of preset `index`, given on first use; and the index of the preset with that
// identity, or -1 once it is gone.
unsigned PresetIdentity(int index);
int FindPreset(unsigned identity);

// 0 (ERROR_SUCCESS) with the whole file, or the system's error code.
unsigned long ReadFileWhole(const std::string& path, std::string* bytes);
// Writes a temporary file beside `path`, then replaces `path` in one step; 0 or the error,
// with the old file untouched on any failure.
unsigned long WriteFileInOneStep(const std::string& path, const std::string& bytes);
// The system's sentence for an error code.
std::string SystemErrorText(unsigned long error);

#endif
