#include "color/adjust.h"

#include "res/resource.h"

namespace {

enum AdjustKind { Invert, Scale };

struct Adjustment {
    int commandId;
    AdjustKind kind;
    double factor;
    double offset;  // added after scaling; negative subtracts
};

const Adjustment Adjustments[] = {
    {IDM_INVERT, Invert, 0.0, 0.0},
    {IDM_BRIGHTER, Scale, 0.9, 29.0},
    {IDM_DARKER, Scale, 0.86, 0.0},
    {IDM_MORE_CONTRAST, Scale, 1.1, -12.8},
    {IDM_LESS_CONTRAST, Scale, 0.9, 12.8},
};

struct CommonColor {
    int commandId;
    COLORREF color;
};

const CommonColor CommonColors[] = {
    {IDM_RED, 0x0000FF},        {IDM_ORANGE, 0x0080FF},     {IDM_YELLOW, 0x00FFFF},
    {IDM_YELLOW_GREEN, 0x00FFC0}, {IDM_GREEN, 0x00FF00},    {IDM_TEAL, 0x808000},
    {IDM_BLUE, 0xFF0000},       {IDM_DARK_BLUE, 0x800000},  {IDM_MAGENTA, 0xFF00FF},
    {IDM_PURPLE, 0x800080},     {IDM_WHITE, 0xFFFFFF},      {IDM_LIGHT_GRAY, 0xC0C0C0},
    {IDM_GRAY, 0x808080},       {IDM_BLACK, 0x000000},
};

int ScaleChannel(int channel, const Adjustment& adjustment)
{
    double value = (double)channel * adjustment.factor;
    if (adjustment.offset != 0.0)
        value = value + adjustment.offset;
    return ClampChannel((int)value);  // the cast truncates toward zero
}

} // namespace

int ClampChannel(int value)
{
    if (value >= 256)
        return 255;
    if (value < 0)
        return 0;
    return value;
}

bool ApplyColorCommand(int commandId, COLORREF current, COLORREF* result)
{
    for (const Adjustment& adjustment : Adjustments) {
        if (adjustment.commandId != commandId)
            continue;
        if (adjustment.kind == Invert) {
            *result = ~current & 0xFFFFFF;
            return true;
        }
        int blue = ScaleChannel(BlueOf(current), adjustment);
        int green = ScaleChannel(GreenOf(current), adjustment);
        int red = ScaleChannel(RedOf(current), adjustment);
        *result = MakeColor(red, green, blue);
        return true;
    }
    for (const CommonColor& common : CommonColors) {
        if (common.commandId == commandId) {
            *result = common.color;
            return true;
        }
    }
    return false;
}
