#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

/// Whether, and where, the debug tools show their buttons. Places and sizes are fractions of the screen.
class DisplayDebugButtons : public Engine::Component {
public:
    static constexpr std::string_view SAVE_KEY = "ShowDebug";

    static void Describe(Engine::Fields<DisplayDebugButtons>& fields);
    static bool DisplayDebugButton();

protected:
    Engine::Vector2 m_ScreenSpacePosition{0.75f, 0.0f};
    Engine::Vector2 m_ScreenPercentageSize{0.25f, 0.1f};
    float m_FontSize = 0.02f;
};
