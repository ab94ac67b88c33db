#pragma once

#include "module/layout.h"

// The colours that mean the same on every screen. A lip is the darker edge under something that can be pressed.
namespace palette {

inline constexpr Colour ink = 0x2D3157FF;   // text, the video frame
inline constexpr Colour soft = 0x565B7EFF;  // small labels, the badge of a wrong answer
inline constexpr Colour go = 0x1C9A54FF;    // next, a right answer
inline constexpr Colour goLip = 0x126B3AFF;
inline constexpr Colour rightTint = 0xE2F6E6FF;
inline constexpr Colour act = 0xEE5F1EFF;  // start, play, home
inline constexpr Colour actLip = 0xB5400CFF;
inline constexpr Colour blue = 0x1B6FCBFF;  // listen, replay, the pen
inline constexpr Colour blueLip = 0x13519AFF;
inline constexpr Colour sun = 0xFFC23DFF;  // the hover ring, an answer's cover
inline constexpr Colour sunLip = 0xE09A12FF;
inline constexpr Colour red = 0xC9302CFF;  // the letter being taught
inline constexpr Colour white = 0xFFFFFFFF;

}  // namespace palette
