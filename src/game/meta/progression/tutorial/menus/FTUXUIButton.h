#pragma once

#include "ui/flow/screens/ActionUIButton.h"

class PulseAlpha;

namespace TavixStudios::Velkar {

/// A button that the tutorial can point at.
class FTUXUIButton : public ActionUIButton {
public:
    static void Describe(Engine::Fields<FTUXUIButton>& fields);

    /// The middle, and the radius, of the circle that stays lit after a wrong tap.
    Engine::Ref<Engine::Transform> HintAnchor() const { return m_HintTarget ? m_HintTarget : GetTransform(); }
    float HintRadius() const { return m_HintRadius; }
    void EnableFtuxAsset(bool enabled);

private:
    Engine::Ref<PulseAlpha> m_Glow;
    Engine::Ref<Engine::Transform> m_HintTarget;
    float m_HintRadius = 200.0f;
};

}  // namespace TavixStudios::Velkar
