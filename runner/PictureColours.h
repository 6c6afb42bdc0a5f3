#pragma once
// The sixteen colours of the title animation and the operand pictures, as red, green, blue.

#include "random/RandomSource.h"

#include <array>
#include <cstdint>

struct TRgb {
    std::uint8_t Red, Green, Blue;
    friend bool operator==(const TRgb&, const TRgb&) = default;
};

inline constexpr std::array<TRgb, 16> PictureColours{{
    {0, 0, 0},       // black
    {128, 0, 0},     // maroon
    {0, 128, 0},     // green
    {128, 128, 0},   // olive
    {0, 0, 128},     // navy
    {128, 0, 128},   // purple
    {0, 128, 128},   // teal
    {128, 128, 128}, // gray
    {192, 192, 192}, // silver
    {255, 0, 0},     // red
    {0, 255, 0},     // lime
    {255, 255, 0},   // yellow
    {0, 0, 255},     // blue
    {255, 0, 255},   // fuchsia
    {255, 255, 255}, // white
    {0, 255, 255},   // aqua
}};

// The fill and the outline of a picture, as indices into PictureColours.
struct TPictureColourPair {
    std::int32_t Fill = 0;
    std::int32_t Outline = 3;
};

// A fill of any of the sixteen, then an outline drawn until it is neither the fill nor one of the dark
// colours navy, purple, teal and gray, which would not stand out on the navy ground.
TPictureColourPair ChoosePictureColours(TRandomSource& Random);
