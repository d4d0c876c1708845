#pragma once

#include "core/animation/AnimationParameters.h"
#include "engine/scene/Component.h"

namespace TavixStudios::TavixAnimations {
class TavixAnimator;
}

namespace TavixStudios::Velkar::Common {

/// Marks a lane that is about to be fired on.
class LaneWarning final : public Engine::Component {
public:
    struct AnimationNames {
        static constexpr const char* OPEN = "Opening";
        static constexpr const char* IDLE_ON = "Idle_On";
        static constexpr const char* IDLE_OFF = "Idle_Off";
        static constexpr const char* CLOSE = "Closing";
    };

    /// The idle at once, and the idle after an opening or a closing.
    static inline const TavixAnimations::AnimationParameters IDLE_PARAMETERS{.wrapMode =
                                                                                 TavixAnimations::WrapMode::Loop};
    static inline const TavixAnimations::AnimationParameters NEXT_IDLE_PARAMETERS{
        .queue = true, .wrapMode = TavixAnimations::WrapMode::Loop};

    static void Describe(Engine::Fields<LaneWarning>& fields);

    LaneWarning() : Component(Passive{}) {}

    void Activate(bool immediate);
    void Deactivate(bool immediate);

private:
    /// Then the idle, looping.
    void PlayAnimation(const std::string& animationName, const std::string& nextIdle);
    void PlayIdle(const std::string& idleName);
    bool FindAnimator();

    Engine::Ref<TavixAnimations::TavixAnimator> m_Animator;
};

}  // namespace TavixStudios::Velkar::Common
