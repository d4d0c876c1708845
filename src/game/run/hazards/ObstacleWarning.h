#pragma once

#include "core/observer/SubjectObserver.h"
#include "game/foundation/loop/IPhysicsUpdate.h"
#include "game/foundation/loop/PhysicsRegistration.h"

class PlayerCar;
namespace Engine {
class Collider2D;
}
namespace TavixStudios::TavixAnimations {
class TavixAnimator;
}

/// Announces an obstacle once the hero has passed a line: a sign and a line travel with the hero, and then arrows
/// bounce at the obstacle's corners.
class ObstacleWarning final : public SubjectObserver, public IPhysicsUpdate {
public:
    enum class WarningState { STOPPED, PLAYING, ENDED };
    using Animator = Engine::Ref<TavixStudios::TavixAnimations::TavixAnimator>;

    static constexpr const char* WARNING_START = "Opening";
    static constexpr const char* WARNING_END = "Closing";
    static constexpr const char* LINE_START = "Play";
    static constexpr const char* ARROW_START = "BounceOnce";

    static void Describe(Engine::Fields<ObstacleWarning>& fields);

    /// Only from rest: a warning plays once until the obstacle is disabled.
    void ShowWarning();
    void ShowLine();
    void ShowArrows();
    /// Hides the arrows and puts the warning back to rest.
    void Reset();
    /// Never slower than authored, and faster with a hero faster than the base speed.
    void PlayAnimation(Animator animator, std::string animationName, float speedMultiplier = 1.0f);
    void OnAnimationEnded(const std::string& animationName);
    void OnNotify(Engine::Ref<ISubject> subject, const Engine::Value& args) override;
    void OnPhysicsUpdate() override;

private:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void PlaceArrows();

    Engine::Ref<Engine::GameObject> m_ArrowSquare;
    Engine::Ref<Engine::Transform> m_Line;
    Engine::Ref<Engine::Transform> m_Warning;
    Animator m_ArrowsAnimator;
    Animator m_LineAnimator;
    Animator m_WarningAnimator;
    Engine::Ref<Engine::Transform> m_LineAnchor;
    Engine::Ref<Engine::Transform> m_WarningAnchor;
    Engine::Ref<Engine::Transform> m_TriggerArea;
    bool m_PlaceArrowsAroundCollider = false;
    Engine::Ref<Engine::Collider2D> m_ObjectCollider;
    float m_ArrowsOffset = 0.0f;
    std::array<Engine::Ref<Engine::Transform>, 4> m_ArrowsCorner;  // clockwise from the top left

    Engine::Ref<PlayerCar> m_PlayerCar;
    WarningState m_State = WarningState::STOPPED;
    std::string m_NextAnimationName;
    PhysicsRegistration m_PhysicsSteps;
};
