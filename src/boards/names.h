#pragma once

#include <string>
#include <string_view>
#include <vector>

// A column of a member table that lists instance names, labels, modules or sounds.
using Names = std::vector<std::string>;

// numbered("d", 1, 3, "_mc") is d1_mc, d2_mc, d3_mc.
Names numbered(std::string_view prefix, int first, int last, std::string_view suffix = "");
// lettered("btn_", 'a', 'c') is btn_a, btn_b, btn_c.
Names lettered(std::string_view prefix, char first, char last);

Names chained(Names first, const Names& second);
bool contains(const Names& names, std::string_view name);
