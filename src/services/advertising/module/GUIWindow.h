#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace Engine {
class EventSystem;
}

namespace Tavix::Advertisements {

/// A developer's window of the immediate-mode overlay, centred near the top of the screen. While the pointer is over
/// it the game's touches are held back.
class GUIWindow : public Engine::Component {
public:
    static constexpr float FONT_SCALE = 40.0f;

    bool AreTouchesTaken() const { return m_ConsoleTouchesEnabled; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    /// The immediate-mode pass.
    virtual void OnGUI();
    virtual bool ShouldDraw() const { return true; }
    virtual void DrawConsoleWindow(int windowId);
    virtual void EnableTouches();
    virtual void DisableTouches();

    static float FontSize();

private:
    bool m_ConsoleTouchesEnabled = false;  // the window has taken the touches from the game
};

}  // namespace Tavix::Advertisements
