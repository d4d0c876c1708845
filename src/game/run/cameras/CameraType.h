/*
 * Lists the run's kinds of camera, with names for EnumName.
 */
#pragma once

#include "engine/base/EnumNames.h"

enum class eCameraType { LOADING, CAR, ROBOT, MORTAR, HELICOPTER, CHASE };
ENGINE_ENUM(eCameraType, LOADING, CAR, ROBOT, MORTAR, HELICOPTER, CHASE);
