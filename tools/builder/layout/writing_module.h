#pragma once

#include "layout/workshop.h"

// Whether the module is one letter's or one number's writing practice.
bool isWritingModule(const std::string& module);

// The main timeline of such a module, on which a pencil writes it again and again. `writing` is the file of strokes and
// of the letters' words.
Symbol layOutWritingModule(Workshop& shop, const Entry& writing);
