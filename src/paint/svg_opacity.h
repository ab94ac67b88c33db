#pragma once

#include <string>
#include <string_view>

// The same picture, with the `opacity` of shapes that are only filled given as `fill-opacity`. For the one librsvg
// clears and blends a bitmap as large as the whole picture; the other costs nothing. What is in doubt stays as it is.
std::string withOpacityOnFills(std::string_view svg);
