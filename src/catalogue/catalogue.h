#pragma once

#include "platform/clip_classes.h"

// Every clip class of the course.
const ClipClasses& courseClasses();
