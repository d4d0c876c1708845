#pragma once

#include "engine/input/Input.h"

/// One finger, or the mouse, at one moment.
using TouchEvent = Engine::Touch;
