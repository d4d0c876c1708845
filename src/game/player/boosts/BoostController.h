#pragma once

#include <array>

#include "game/meta/economy/heroes/CarStats.h"
#include "game/player/boosts/Boost.h"
#include "game/player/boosts/PlayerBoostVisual.h"

class CarContext;
class CharacterData;
class FiringComponent;
class HealthComponent;

/// Keeps the hero's running power-ups, one of each type at most, and applies them to its health, its score and its
/// guns.
class BoostController final : public Engine::Component {
public:
    using eType = Boost::eType;

    /// Every type, in the order in which the running ones are walked.
    static constexpr std::array BOOST_TYPES{eType::NONE,     eType::MAGNET, eType::SHIELD, eType::HOMING,
                                            eType::TRI_SHOT, eType::LASER,  eType::SCORE,  eType::DAMAGE};

    BoostController() : Component(Passive{}) {}

    static void Describe(Engine::Fields<BoostController>& fields);

    void Initialize(Engine::Ref<CarContext> carContext, const CarStats& stats, Engine::Ref<CharacterData> data);
    /// One of a type that is running starts that one's time anew.
    void AddBoost(Engine::Ref<Boost> newBoost);
    void UpdateBoosts();
    void ClearBoosts();
    /// Ends homing, tri-shot and laser.
    void ClearFiringBoosts();

    /// True when any of those flags is.
    bool IsActive(eType type) const { return Boost::Overlap(m_ActiveTypes, type); }
    bool IsFiringBoostActive() const {
        return IsActive(eType::HOMING | eType::TRI_SHOT | eType::LASER | eType::DAMAGE);
    }
    /// Only the flags, without what the power-ups do.
    void Activate(eType type) { m_ActiveTypes = m_ActiveTypes | type; }
    void Deactivate(eType type) {
        m_ActiveTypes = static_cast<eType>(static_cast<int>(m_ActiveTypes) & ~static_cast<int>(type));
    }
    /// In robot form.
    bool CanFire() const;
    Engine::Ref<PlayerBoostVisual> GetBoostVisual(PlayerBoostVisual::eBoostVisualType type) const;
    Engine::Ref<PlayerBoostVisual> GetBoostVisual(eType type) const;

    /// A line of the debug overlay: a running power-up's name and time left, and where it is drawn in pixels.
    struct DebugLabel {
        std::string text;
        Engine::Vector2 position;  // the top left corner
        Engine::Vector2 size;
    };
    /// One per running power-up, from the middle of the screen down.
    std::vector<DebugLabel> DebugLabels(Engine::Vector2 screenSize) const;
    /// Whether the debug overlay is drawn, given by the debug tools at program start; unset, it never is.
    static void SetDebugOverlayGate(bool (*isShown)());

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void DrawDebugOverlay();
    void BeginEffect(eType type);
    void EndEffect(eType type);
    void SetEffect(eType type, bool isOn);
    void SetShield(bool isOn);
    void SetHoming(bool isOn);
    void ArmMissiles();
    void BoostMissileRows();
    int DamageRows() const;
    void SetTriShot(bool isOn);
    void SetDamage(bool isOn);
    void StartLasers();
    void EndLaser();
    void StopLasers();
    void ResetFiringIfIdle();
    /// Every gun back to its start data, and only the main gun may fire.
    void ResetFiring();

    std::vector<Engine::Ref<PlayerBoostVisual>> m_BoostVisuals;
    Engine::Ref<HealthComponent> m_HealthComponent;
    Engine::Ref<FiringComponent> m_DefaultFiringComponent;
    Engine::Ref<FiringComponent> m_MissileFiringComponent;
    Engine::Ref<FiringComponent> m_LeftLaserFiringComponent;
    Engine::Ref<FiringComponent> m_RightLaserFiringComponent;

    Engine::Ref<CarContext> m_CarContext;
    CarStats m_CarStats;
    Engine::Ref<CharacterData> m_CharacterData;
    std::map<eType, Engine::Ref<Boost>> m_ActiveBoosts;
    eType m_ActiveTypes = eType::NONE;
    float m_ScoreBoostMultiplier = 1.0f;
    float m_MissileRate = 1.0f;
    float m_LaserDuration = 0.0f;
    float m_DamageMultiplier = 1.0f;
};
