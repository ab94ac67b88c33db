#pragma once

#include <string_view>

// Whether the path, put after a folder's, can only name a file within that folder. It refuses absolute paths, "..",
// URLs, backslashes and control characters, and looks at no disk.
bool staysInside(std::string_view relativePath);
