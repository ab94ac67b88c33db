#pragma once

#include "layout/workshop.h"
#include "player/slide_table.h"

// A lesson's main timeline. Once it has all its pages, it must hold every clip class and VideoPlayer of its module.
Symbol layOutLesson(Workshop& shop, const Entry& entry, const SlideTable& table);
