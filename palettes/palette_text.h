// Small helpers shared by the palette readers and writers. Window-free.
#ifndef TINTWELL_PALETTE_TEXT_H
#define TINTWELL_PALETTE_TEXT_H

#include <string>
#include <vector>

// The lines of a text file without their ends: LF, CR LF and a lone CR all end a line, and a
// UTF-8 byte-order mark at the start is dropped. A last line without an end still counts.
std::vector<std::string> SplitLines(const std::string& bytes);

bool IsBlank(char ch);  // space or tab
std::string TrimBlanks(const std::string& text);

// Control bytes (a line break, a tab) become blanks, so that a name stays on its line.
std::string OneLine(const std::string& text);

// "Line 7" style numbering for messages.
std::string LineLabel(size_t index);

#endif
