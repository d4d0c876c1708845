#pragma once

#include "ui/flow/screens/ActionUIButton.h"

namespace Engine {
class Collider;
}

/// A button in the store's list, which fires only while it is wholly in view.
class StoreUIButton final : public ActionUIButton {
public:
    static void Describe(Engine::Fields<StoreUIButton>& fields);

    void OnButtonFire() override;
    bool IsButtonWithinBounds() const;

private:
    float m_TopMargin = 0;
    float m_BottomMargin = 0;
    Engine::Ref<Engine::Collider> m_MyCollider;
    Engine::Ref<Engine::Collider> m_TopCollider;
    Engine::Ref<Engine::Collider> m_BottomCollider;
};
