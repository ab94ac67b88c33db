#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Rows of two columns with a tab between them.
using Table = std::vector<std::pair<std::string, std::string>>;

// Skips empty lines and those that begin with #. Throws a ContentError at any other line that is no such row.
Table parseTable(std::string_view text);
