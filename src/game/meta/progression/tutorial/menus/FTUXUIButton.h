#pragma once

#include "ui/flow/screens/ActionUIButton.h"

class PulseAlpha;

namespace TavixStudios::Velkar {

/// A button that the tutorial can point at.
class FTUXUIButton : public ActionUIButton {
public:
    /// What the button leads to. The store's shows itself at start-up, and the events' hides itself until its owner
    /// shows it.
    enum class eFTUXUIButtonType { NONE, BOOST, MISSION, CHARACTER_SELECT, BOSS, STORE, EVENTS };
    friend ENGINE_ENUM(eFTUXUIButtonType, NONE, BOOST, MISSION, CHARACTER_SELECT, BOSS, STORE, EVENTS);

    static void Describe(Engine::Fields<FTUXUIButton>& fields);

    eFTUXUIButtonType ButtonType() const { return m_ButtonType; }

    /// The middle, and the radius, of the circle that stays lit after a wrong tap.
    Engine::Ref<Engine::Transform> HintAnchor() const { return m_HintTarget ? m_HintTarget : GetTransform(); }
    float HintRadius() const { return m_HintRadius; }
    void EnableFtuxAsset(bool enabled);

protected:
    void Start() override;

private:
    eFTUXUIButtonType m_ButtonType = eFTUXUIButtonType::NONE;
    Engine::Ref<PulseAlpha> m_Glow;
    Engine::Ref<Engine::Transform> m_HintTarget;
    float m_HintRadius = 200.0f;
};

}  // namespace TavixStudios::Velkar
