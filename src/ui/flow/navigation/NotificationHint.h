#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace Engine {
class TextMesh;
}

/// The badge with a count on the corner of a button.
class NotificationHint : public Engine::Component {
public:
    static constexpr Engine::Vector3 MINIMIZE_SCALE{0.0f, 0.0f, 1.0f};

    static void Describe(Engine::Fields<NotificationHint>& fields);

    NotificationHint() : Component(Passive{}) {}

    void ShowNotificationHint();
    void ShowNotificationHint(int number, bool numberAnimation);
    void HideNotificationHint(bool immediate);
    /// A number below 1 hides the badge.
    void UpdateText(int number, bool animation);

private:
    Engine::Ref<Engine::TextMesh> m_NumberText;
    Engine::Vector3 m_ScaleHint{1.0f};
    Engine::Vector3 m_PunchScale{0.2f, 0.2f, 1.0f};
    float m_AnimationTime = 0.1f;
};
