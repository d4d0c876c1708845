#pragma once

#include "core/time/VelkarTimer.h"
#include "game/player/pickups/Pickup.h"

class PlayerBoostVisual;

/// A timed power-up. Once collected, the pickup lives on as the record of its effect: its timer, visual and sound.
/// The BoostController applies the effect itself.
class Boost : public Pickup {
public:
    /// Flags.
    enum class eType {
        NONE = 0,
        MAGNET = 1,
        SHIELD = 2,
        HOMING = 4,
        TRI_SHOT = 8,
        LASER = 16,
        SCORE = 32,
        DAMAGE = 64
    };
    friend ENGINE_ENUM(eType, NONE, MAGNET, SHIELD, HOMING, TRI_SHOT, LASER, SCORE, DAMAGE);
    friend constexpr eType operator|(eType a, eType b) {
        return static_cast<eType>(static_cast<int>(a) | static_cast<int>(b));
    }
    static constexpr bool Overlap(eType a, eType b) { return (static_cast<int>(a) & static_cast<int>(b)) != 0; }

    static void Describe(Engine::Fields<Boost>& fields);

    /// These two follow from the kind of pickup.
    eType BoostType() const;
    float Duration() const;
    float RemainingTime() const { return m_DurationTimer.TimeLeft(); }
    bool IsEffectDone() const { return m_IsEffectDone; }
    /// From the start of its effect to the end.
    bool HasBoostBeenCollected() const { return m_DurationTimer.IsStarted(); }

    void StartBoostEffect(Engine::Ref<PlayerBoostVisual> visual, eType activeBoosts);
    virtual void UpdateBoost();
    /// Back to the full duration.
    virtual void RefreshBoost();
    virtual void ForceEndBoost();
    virtual void OnOtherBoostStarted(eType boostType) {}
    virtual void OnOtherBoostEnded(eType boostType) {}
    /// Its effect has started, with these others running.
    virtual void OnBoostStarted(eType activeBoosts) { StartSFX(activeBoosts); }

    /// Never, so that every touch reaches the controller.
    bool IsPickedUp() const override { return false; }
    bool DoNoUnloadWithSegment() const override { return HasBoostBeenCollected(); }

protected:
    using Clip = Engine::Ref<Engine::AudioClip>;

    virtual void StartSFX(eType activeBoosts) { PlayLoop(m_StartSFX, m_LoopSFX, m_EndSFX); }
    /// Replaces the loop that it is playing.
    void PlayLoop(Clip start, Clip loop, Clip end);

    /// The size of its visual on the hero.
    float m_EffectScale = 1.0f;
    Clip m_StartSFX;
    Clip m_LoopSFX;
    Clip m_EndSFX;

public:
    /// The tag of its looping sound, one per object.
    std::string GetLoopingEffectKey() const;

private:
    void OnBoostFinished();

    VelkarTimer m_DurationTimer;
    Engine::Ref<PlayerBoostVisual> m_PlayerVisual;
    bool m_IsEffectDone = false;
};
