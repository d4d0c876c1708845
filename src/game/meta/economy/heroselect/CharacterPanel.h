#pragma once

#include "core/random/MinMax.h"
#include "engine/scene/Component.h"
#include "game/meta/economy/heroes/CarUtilities.h"

namespace Engine {
class TimelineAsset;
class TimelineDirector;
}  // namespace Engine
class ChargedEffect;
class TavixSprite;

/// One hero's card in the carousel, with its level badge.
class CharacterPanel final : public Engine::Component {
public:
    static constexpr Engine::Vector3 PUNCH_AMOUNT{2, 2, 0};
    static constexpr float PUNCH_SCALE_DURATION = 0.3f;
    static constexpr int PUNCH_VIBRATO = 2;
    static constexpr float PUNCH_ELASTICITY = 0.25f;
    /// The badge's scale, from the first evolution to MAX_LEVEL.
    static constexpr MinMaxFloat LEVEL_SCALE{1.0f, 1.2f};
    static constexpr int MAX_LEVEL = 11;

    static void Describe(Engine::Fields<CharacterPanel>& fields);

    eCars Character() const { return m_Character; }
    bool IsLocked() const { return m_IsLocked; }
    void SetIsLocked(bool isLocked) { m_IsLocked = isLocked; }
    std::string_view RampName() const { return CarUtilities::ColorRampName(m_Character); }
    Engine::Vector3 EvolveLevelAnchorPosition() const;

    void UpdateLevelVisual(bool animate);
    /// Both play the given sequence, and the card's own beside it.
    void Unlock(Engine::Ref<Engine::TimelineDirector> director, Engine::Ref<Engine::TimelineAsset> sequence);
    void Evolve(Engine::Ref<Engine::TimelineDirector> director, Engine::Ref<Engine::TimelineAsset> sequence);
    void EnabledChargedEffect(bool isEnabled);
    void EnabledReadyToEvolveEffect(bool isEnabled);

    void OnValidate() override;

private:
    void Start() override;
    void RefreshLockedState();

    eCars m_Character = eCars::ZARVO;
    Engine::Ref<Engine::TimelineDirector> m_TimelineDirector;
    Engine::Ref<Engine::TimelineAsset> m_UnlockSequence;
    Engine::Ref<TavixSprite> m_EvolveLevel;
    Engine::Ref<TavixSprite> m_EvolveBack;
    Engine::Ref<Engine::Transform> m_EvolveLevelAnchor;
    Engine::Ref<ChargedEffect> m_ChargedEffect;
    bool m_IsLocked = true;
    Engine::Vector3 m_EvolveLevelAnchorScale{1.0f};  // its depth is kept when the badge is sized
};
