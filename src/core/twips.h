// Twips (1/1440 inch): the unit of the program's layout rules and of the
// window placement kept in the settings file. On screen they become pixels
// at the display's dots per inch (96 for the layout rules' own grid of 15
// twips to the pixel).
#pragma once

namespace zorv {

inline constexpr int kTwipsPerInch = 1440;
inline constexpr double kLayoutDpi = 96.0;

// Rounded to the nearest pixel, a half away from zero.
constexpr int TwipsToPixels(double twips, double dpi = kLayoutDpi)
{
    const double pixels = twips * dpi / kTwipsPerInch;
    return static_cast<int>(pixels < 0 ? pixels - 0.5 : pixels + 0.5);
}

constexpr int PixelsToTwips(double pixels, double dpi)
{
    if (!(dpi > 0))
        return 0;
    const double twips = pixels * kTwipsPerInch / dpi;
    return static_cast<int>(twips < 0 ? twips - 0.5 : twips + 0.5);
}

} // namespace zorv
