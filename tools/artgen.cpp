// artgen: turns the text pictures under res/art into the .bmp, .ico and
// .cur files that the resource script includes.
//
//   artgen SOURCE.txt OUTPUT.{bmp|ico|cur|ppm}
//
// The output kind follows OUTPUT's extension; .ppm is a preview that lays
// every image of the source side by side. The text format is described in
// res/art/README.md. Any mistake in a source stops the build with
// "file:line: message" so the picture gets fixed rather than guessed at.
//
// Host tool: standard C++17 only, no Windows headers.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

enum PixelKind { kColour, kClear, kInvert };

struct PaletteEntry {
    char ch;
    PixelKind kind;
    uint32_t rgb;  // 0xRRGGBB, only for kColour
    int line;
};

struct Image {
    int line = 0;  // where the image starts, for messages
    int width = 0, height = 0, sizeLine = 0;
    int depth = 0, depthLine = 0;
    int hotX = -1, hotY = -1, hotLine = 0;
    std::vector<PaletteEntry> palette;
    std::vector<std::string> rows;
    int pixelsLine = 0;
};

// An image ready to write: colour table plus one index and mask bit per pixel.
struct Encoded {
    int width, height, depth;
    int hotX, hotY;
    std::vector<uint32_t> colours;     // 0xRRGGBB, index order
    std::vector<uint8_t> index;        // row-major, top row first
    std::vector<uint8_t> mask;         // 1 = screen shows through (AND bit)
    std::vector<PixelKind> kinds;      // for the preview
};

enum OutputKind { kBmp, kIco, kCur, kPpm };

std::string g_source;  // file name used in messages

[[noreturn]] void fail(int line, const std::string& msg) {
    if (line > 0)
        std::fprintf(stderr, "%s:%d: %s\n", g_source.c_str(), line, msg.c_str());
    else
        std::fprintf(stderr, "%s: %s\n", g_source.c_str(), msg.c_str());
    std::exit(1);
}

std::vector<std::string> splitWords(const std::string& s) {
    std::vector<std::string> words;
    std::istringstream in(s);
    std::string w;
    while (in >> w) {
        if (w[0] == '#') break;  // rest of the line is a comment
        words.push_back(w);
    }
    return words;
}

bool isBlankOrComment(const std::string& s) {
    size_t i = s.find_first_not_of(" \t");
    return i == std::string::npos || s[i] == '#';
}

// Whole-string decimal integer in [lo, hi].
int parseInt(const std::string& s, int lo, int hi, int line, const char* what) {
    if (s.empty() || s.size() > 6 || s.find_first_not_of("0123456789") != std::string::npos)
        fail(line, std::string("bad ") + what + " '" + s + "'");
    int v = std::atoi(s.c_str());
    if (v < lo || v > hi)
        fail(line, std::string(what) + " " + s + " out of range " + std::to_string(lo) + ".." +
                       std::to_string(hi));
    return v;
}

uint32_t parseColour(const std::string& s, int line) {
    if (s.size() != 6 || s.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
        fail(line, "colour must be six hex digits RRGGBB, 'clear' or 'invert', not '" + s + "'");
    return static_cast<uint32_t>(std::strtoul(s.c_str(), nullptr, 16));
}

void checkHeaderComplete(const Image& img, int line) {
    if (img.sizeLine == 0) fail(line, "'size W H' must come before the pixels");
    if (img.depthLine == 0) fail(line, "'depth N' must come before the pixels");
    if (img.palette.empty()) fail(line, "the palette must come before the pixels");
}

std::vector<Image> parse(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) fail(0, "cannot open");
    std::vector<std::string> lines;
    std::string s;
    while (std::getline(in, s)) {
        if (!s.empty() && s.back() == '\r') s.pop_back();
        lines.push_back(s);
    }

    std::vector<Image> images;
    Image cur;
    bool started = false, inPalette = false;
    size_t i = 0;
    while (i < lines.size()) {
        int line = static_cast<int>(i) + 1;
        const std::string& text = lines[i++];
        if (isBlankOrComment(text)) continue;
        std::vector<std::string> w = splitWords(text);
        const std::string& key = w[0];

        if (key == "image") {
            if (w.size() != 1) fail(line, "'image' takes no arguments");
            if (started && cur.rows.empty()) fail(line, "previous image has no pixels");
            if (started) images.push_back(cur);
            cur = Image();
            cur.line = line;
            started = true;
            inPalette = false;
            continue;
        }
        if (!started) {
            started = true;
            cur.line = line;
        }
        if (!cur.rows.empty())
            fail(line, "expected 'image' or end of file after the pixel rows, found '" + key + "'");

        if (key == "size") {
            if (w.size() != 3) fail(line, "expected 'size WIDTH HEIGHT'");
            if (cur.sizeLine) fail(line, "size given twice");
            cur.width = parseInt(w[1], 1, 256, line, "width");
            cur.height = parseInt(w[2], 1, 256, line, "height");
            cur.sizeLine = line;
            inPalette = false;
        } else if (key == "depth") {
            if (w.size() != 2) fail(line, "expected 'depth 1|4|8'");
            if (cur.depthLine) fail(line, "depth given twice");
            cur.depth = parseInt(w[1], 1, 8, line, "depth");
            if (cur.depth != 1 && cur.depth != 4 && cur.depth != 8)
                fail(line, "depth must be 1, 4 or 8 bits per pixel");
            cur.depthLine = line;
            inPalette = false;
        } else if (key == "hotspot") {
            if (w.size() != 3) fail(line, "expected 'hotspot X Y'");
            if (cur.hotLine) fail(line, "hotspot given twice");
            cur.hotX = parseInt(w[1], 0, 255, line, "hotspot x");
            cur.hotY = parseInt(w[2], 0, 255, line, "hotspot y");
            cur.hotLine = line;
            inPalette = false;
        } else if (key == "palette") {
            if (w.size() != 1) fail(line, "'palette' takes no arguments; entries follow one a line");
            if (!cur.palette.empty()) fail(line, "palette given twice");
            inPalette = true;
        } else if (key == "pixels") {
            if (w.size() != 1) fail(line, "'pixels' takes no arguments; rows follow");
            checkHeaderComplete(cur, line);
            cur.pixelsLine = line;
            // Rows are taken verbatim: no comments or blank lines in between.
            for (int y = 0; y < cur.height; ++y) {
                if (i >= lines.size())
                    fail(static_cast<int>(i), "expected " + std::to_string(cur.height) +
                                                  " pixel rows, file ends after " +
                                                  std::to_string(y));
                cur.rows.push_back(lines[i++]);
            }
            inPalette = false;
        } else if (inPalette) {
            // Palette entry: one character, then a colour.
            if (key.size() != 1 || w.size() != 2)
                fail(line, "palette entry must be 'CHAR RRGGBB', 'CHAR clear' or 'CHAR invert'");
            PaletteEntry e{key[0], kColour, 0, line};
            if (e.ch == '#') fail(line, "'#' starts a comment and cannot be a pixel character");
            for (const PaletteEntry& old : cur.palette)
                if (old.ch == e.ch)
                    fail(line, std::string("character '") + e.ch + "' already defined on line " +
                                   std::to_string(old.line));
            if (w[1] == "clear")
                e.kind = kClear;
            else if (w[1] == "invert")
                e.kind = kInvert;
            else
                e.rgb = parseColour(w[1], line);
            cur.palette.push_back(e);
        } else {
            fail(line, "unknown directive '" + key + "'");
        }
    }
    if (!started) fail(0, "no image in file");
    if (cur.rows.empty()) {
        checkHeaderComplete(cur, static_cast<int>(lines.size()));
        fail(static_cast<int>(lines.size()), "image has no 'pixels' section");
    }
    images.push_back(cur);
    return images;
}

const PaletteEntry* lookup(const Image& img, char c) {
    for (const PaletteEntry& e : img.palette)
        if (e.ch == c) return &e;
    return nullptr;
}

int findColour(const std::vector<uint32_t>& colours, uint32_t rgb) {
    for (size_t k = 0; k < colours.size(); ++k)
        if (colours[k] == rgb) return static_cast<int>(k);
    return -1;
}

std::string hex6(uint32_t rgb) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "%06X", static_cast<unsigned>(rgb));
    return buf;
}

Encoded encode(const Image& img, OutputKind out) {
    if (out == kBmp || out == kCur) {
        for (const PaletteEntry& e : img.palette) {
            if (out == kBmp && e.kind != kColour)
                fail(e.line, "a .bmp has no mask: use a key colour instead of clear/invert");
            if (out == kCur && e.kind == kColour && e.rgb != 0x000000 && e.rgb != 0xFFFFFF)
                fail(e.line, "a cursor is black and white: colour must be 000000 or FFFFFF");
        }
    }
    if (out == kCur && img.depth != 1) fail(img.depthLine, "a cursor must have depth 1");
    if (out == kCur && img.hotLine == 0) fail(img.pixelsLine, "a cursor needs 'hotspot X Y'");
    if (out != kCur && out != kPpm && img.hotLine != 0)
        fail(img.hotLine, "hotspot only belongs in a cursor");
    if (img.hotLine && (img.hotX >= img.width || img.hotY >= img.height))
        fail(img.hotLine, "hotspot lies outside the image");

    Encoded enc{img.width, img.height, img.depth, img.hotX, img.hotY, {}, {}, {}, {}};
    // Masked pixels draw XOR black (clear) or XOR white (invert). Black goes
    // first in icons and cursors so that index 0 is the "nothing" colour;
    // bitmaps keep the order the source gives.
    bool masked = out != kBmp;
    bool usesBlank = false;
    for (const PaletteEntry& e : img.palette)
        if (e.kind == kClear || (e.kind == kColour && e.rgb == 0)) usesBlank = true;
    if (masked && (usesBlank || out == kCur)) enc.colours.push_back(0x000000);
    if (out == kCur) enc.colours.push_back(0xFFFFFF);
    int limit = 1 << img.depth;
    for (const PaletteEntry& e : img.palette) {
        uint32_t rgb = e.kind == kColour ? e.rgb : e.kind == kInvert ? 0xFFFFFF : 0x000000;
        if (findColour(enc.colours, rgb) >= 0) continue;
        enc.colours.push_back(rgb);
        if (static_cast<int>(enc.colours.size()) > limit)
            fail(e.line, "too many colours for depth " + std::to_string(img.depth) + ": " +
                             hex6(rgb) + " would be colour " +
                             std::to_string(enc.colours.size()) + " of at most " +
                             std::to_string(limit));
    }

    for (int y = 0; y < img.height; ++y) {
        const std::string& row = img.rows[y];
        int line = img.pixelsLine + 1 + y;
        if (static_cast<int>(row.size()) != img.width)
            fail(line, "row is " + std::to_string(row.size()) + " characters wide, expected " +
                           std::to_string(img.width));
        for (int x = 0; x < img.width; ++x) {
            const PaletteEntry* e = lookup(img, row[x]);
            if (!e)
                fail(line, "column " + std::to_string(x + 1) + ": character '" +
                               std::string(1, row[x]) + "' is not in the palette");
            uint32_t rgb = e->kind == kColour ? e->rgb : e->kind == kInvert ? 0xFFFFFF : 0x000000;
            enc.index.push_back(static_cast<uint8_t>(findColour(enc.colours, rgb)));
            enc.mask.push_back(e->kind == kColour ? 0 : 1);
            enc.kinds.push_back(e->kind);
        }
    }
    return enc;
}

// --- little-endian byte writers -------------------------------------------

void put8(std::vector<uint8_t>& b, unsigned v) { b.push_back(static_cast<uint8_t>(v)); }
void put16(std::vector<uint8_t>& b, unsigned v) {
    put8(b, v & 0xFF);
    put8(b, (v >> 8) & 0xFF);
}
void put32(std::vector<uint8_t>& b, uint32_t v) {
    put16(b, v & 0xFFFF);
    put16(b, v >> 16);
}

int rowBytes(int width, int depth) { return ((width * depth + 31) / 32) * 4; }

// Packs one bit plane or index plane bottom-up, rows padded to 4 bytes.
void putPacked(std::vector<uint8_t>& b, const std::vector<uint8_t>& values, int w, int h,
               int depth) {
    int stride = rowBytes(w, depth);
    for (int y = h - 1; y >= 0; --y) {
        std::vector<uint8_t> row(stride, 0);
        for (int x = 0; x < w; ++x) {
            unsigned v = values[y * w + x];
            int bit = x * depth;
            row[bit / 8] |= static_cast<uint8_t>(v << (8 - depth - bit % 8));
        }
        b.insert(b.end(), row.begin(), row.end());
    }
}

void putInfoHeader(std::vector<uint8_t>& b, int w, int h, int depth, uint32_t imageBytes) {
    put32(b, 40);
    put32(b, static_cast<uint32_t>(w));
    put32(b, static_cast<uint32_t>(h));
    put16(b, 1);        // planes
    put16(b, depth);
    put32(b, 0);        // BI_RGB
    put32(b, imageBytes);
    put32(b, 0);        // pixels per metre: unspecified
    put32(b, 0);
    put32(b, 0);        // colour table is the full 2^depth entries
    put32(b, 0);
}

void putColourTable(std::vector<uint8_t>& b, const Encoded& e) {
    for (int k = 0; k < (1 << e.depth); ++k) {
        uint32_t rgb = k < static_cast<int>(e.colours.size()) ? e.colours[k] : 0;
        put8(b, rgb & 0xFF);          // blue
        put8(b, (rgb >> 8) & 0xFF);   // green
        put8(b, (rgb >> 16) & 0xFF);  // red
        put8(b, 0);
    }
}

std::vector<uint8_t> makeBmp(const Encoded& e) {
    uint32_t bits = static_cast<uint32_t>(rowBytes(e.width, e.depth) * e.height);
    uint32_t offBits = 14 + 40 + 4 * (1u << e.depth);
    std::vector<uint8_t> b;
    put8(b, 'B');
    put8(b, 'M');
    put32(b, offBits + bits);
    put32(b, 0);  // reserved
    put32(b, offBits);
    putInfoHeader(b, e.width, e.height, e.depth, bits);
    putColourTable(b, e);
    putPacked(b, e.index, e.width, e.height, e.depth);
    return b;
}

// Icon and cursor files share one container; a cursor keeps its hot spot
// where an icon keeps planes and bit count.
std::vector<uint8_t> makeIconFile(const std::vector<Encoded>& images, bool cursor) {
    std::vector<std::vector<uint8_t>> bodies;
    for (const Encoded& e : images) {
        uint32_t xorBytes = static_cast<uint32_t>(rowBytes(e.width, e.depth) * e.height);
        uint32_t andBytes = static_cast<uint32_t>(rowBytes(e.width, 1) * e.height);
        std::vector<uint8_t> b;
        putInfoHeader(b, e.width, e.height * 2, e.depth, xorBytes + andBytes);
        putColourTable(b, e);
        putPacked(b, e.index, e.width, e.height, e.depth);
        putPacked(b, e.mask, e.width, e.height, 1);
        bodies.push_back(b);
    }
    std::vector<uint8_t> f;
    put16(f, 0);
    put16(f, cursor ? 2 : 1);
    put16(f, static_cast<unsigned>(images.size()));
    uint32_t offset = static_cast<uint32_t>(6 + 16 * images.size());
    for (size_t k = 0; k < images.size(); ++k) {
        const Encoded& e = images[k];
        put8(f, e.width & 0xFF);   // 256 is written as 0
        put8(f, e.height & 0xFF);
        put8(f, e.depth >= 8 ? 0 : 1u << e.depth);
        put8(f, 0);
        put16(f, cursor ? e.hotX : 1);
        put16(f, cursor ? e.hotY : e.depth);
        put32(f, static_cast<uint32_t>(bodies[k].size()));
        put32(f, offset);
        offset += static_cast<uint32_t>(bodies[k].size());
    }
    for (const std::vector<uint8_t>& b : bodies) f.insert(f.end(), b.begin(), b.end());
    return f;
}

// Preview: images side by side on mid grey; clear pixels as a light
// checkerboard, inverted pixels as that checkerboard inverted.
std::vector<uint8_t> makePpm(const std::vector<Encoded>& images) {
    const int gap = 2;
    int w = gap, h = 0;
    for (const Encoded& e : images) {
        w += e.width + gap;
        if (e.height + 2 * gap > h) h = e.height + 2 * gap;
    }
    std::vector<uint32_t> canvas(static_cast<size_t>(w) * h, 0x808080);
    int left = gap;
    for (const Encoded& e : images) {
        for (int y = 0; y < e.height; ++y)
            for (int x = 0; x < e.width; ++x) {
                size_t p = static_cast<size_t>(y) * e.width + x;
                uint32_t checker = ((x + y) & 1) ? 0xC8C8C8 : 0xF0F0F0;
                uint32_t rgb = e.colours[e.index[p]];
                if (e.kinds[p] == kClear) rgb = checker;
                if (e.kinds[p] == kInvert) rgb = checker ^ 0xFFFFFF;
                canvas[static_cast<size_t>(y + gap) * w + left + x] = rgb;
            }
        left += e.width + gap;
    }
    std::string head = "P6\n" + std::to_string(w) + " " + std::to_string(h) + "\n255\n";
    std::vector<uint8_t> b(head.begin(), head.end());
    for (uint32_t rgb : canvas) {
        put8(b, (rgb >> 16) & 0xFF);
        put8(b, (rgb >> 8) & 0xFF);
        put8(b, rgb & 0xFF);
    }
    return b;
}

bool endsWith(const std::string& s, const std::string& tail) {
    if (s.size() < tail.size()) return false;
    for (size_t k = 0; k < tail.size(); ++k) {
        char c = s[s.size() - tail.size() + k];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != tail[k]) return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: artgen SOURCE.txt OUTPUT.{bmp|ico|cur|ppm}\n");
        return 2;
    }
    g_source = argv[1];
    std::string outPath = argv[2];
    OutputKind kind;
    if (endsWith(outPath, ".bmp"))
        kind = kBmp;
    else if (endsWith(outPath, ".ico"))
        kind = kIco;
    else if (endsWith(outPath, ".cur"))
        kind = kCur;
    else if (endsWith(outPath, ".ppm"))
        kind = kPpm;
    else {
        std::fprintf(stderr, "artgen: %s: output must end in .bmp, .ico, .cur or .ppm\n",
                     outPath.c_str());
        return 2;
    }

    std::vector<Image> images = parse(g_source);
    if ((kind == kBmp || kind == kCur) && images.size() != 1)
        fail(images[1].line, std::string("a .") + (kind == kBmp ? "bmp" : "cur") +
                                 " holds exactly one image");

    std::vector<Encoded> encoded;
    for (const Image& img : images) encoded.push_back(encode(img, kind));

    std::vector<uint8_t> bytes = kind == kBmp   ? makeBmp(encoded[0])
                                 : kind == kPpm ? makePpm(encoded)
                                                : makeIconFile(encoded, kind == kCur);

    // Write to a side file first so a failed run never leaves a half file
    // that make would then take as up to date.
    std::string tmp = outPath + ".tmp";
    std::FILE* f = std::fopen(tmp.c_str(), "wb");
    if (!f || std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size() || std::fclose(f) != 0) {
        std::fprintf(stderr, "artgen: cannot write %s\n", tmp.c_str());
        std::remove(tmp.c_str());
        return 1;
    }
    if (std::rename(tmp.c_str(), outPath.c_str()) != 0) {
        std::remove(outPath.c_str());
        if (std::rename(tmp.c_str(), outPath.c_str()) != 0) {
            std::fprintf(stderr, "artgen: cannot write %s\n", outPath.c_str());
            std::remove(tmp.c_str());
            return 1;
        }
    }
    return 0;
}
