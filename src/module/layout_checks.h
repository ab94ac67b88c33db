#pragma once

#include "module/layout.h"

// Each throws a Flaw unless the value is safe to play and to paint. None looks at the children of what it is given.

void check(const Path& path);
void check(const Picture& picture);
void check(const Text& text);
void check(const Shape& shape);
void check(const Video& video);
void check(const Placement& placement);
void check(const Symbol& symbol);
