#pragma once

#include <string>
#include <string_view>

// Why a module may not hold this document, or nothing. It may hold shapes, groups, gradients, clips, masks and <use>,
// as long as the work of drawing them is in proportion to its size. It may hold no filters, styles, text, images,
// patterns or markers, and refer to nothing outside itself.
std::string flawOfSvg(std::string_view svg);
