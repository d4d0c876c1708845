#pragma once

#include <set>

#include "engine/base/AppState.h"

namespace Engine {

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

/// How the game wants the screen turned. A desktop window never turns, so there this is only kept.
struct ScreenRotation {
    static ScreenRotation& Current() { return AppState<ScreenRotation>(); }

    ScreenOrientation shown = ScreenOrientation::Portrait;
    ScreenOrientation held = ScreenOrientation::Portrait;  // by the player
    bool isAutomatic = false;                              // it then follows the device, among the allowed ones
    std::set<ScreenOrientation> allowed{ScreenOrientation::Portrait};
};

}  // namespace Engine
