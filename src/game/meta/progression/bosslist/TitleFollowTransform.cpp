#include "engine/scene/Component.h"

using namespace Engine;

namespace TavixStudios::Velkar::BossLeaderboard {

/// Keeps a title at the height of its target, but never below a minimum. Without a target it waits out of view.
class TitleFollowTransform final : public Component {
public:
    static constexpr float HIDDEN_OFFSET = 1000.0f;

    static void Describe(Fields<TitleFollowTransform>& fields) {
        fields.Optional("m_MinVerticalPosition", &TitleFollowTransform::m_MinVerticalPosition);
        fields.Optional("FollowTransform", &TitleFollowTransform::FollowTransform);
    }

    Ref<Transform> FollowTransform;

private:
    void Awake() override { m_Position = GetTransform()->Position(); }
    void Update() override {
        m_Position.y = FollowTransform ? std::max(m_MinVerticalPosition, FollowTransform->Position().y) : HIDDEN_OFFSET;
        GetTransform()->SetPosition(m_Position);
    }

    float m_MinVerticalPosition = 0.0f;
    Vector3 m_Position{0.0f};  // across and in depth as it woke
};

ENGINE_CLASS(TitleFollowTransform, Component);

}  // namespace TavixStudios::Velkar::BossLeaderboard
