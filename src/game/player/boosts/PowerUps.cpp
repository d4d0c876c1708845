// The kinds of power-up, which only content names.
#include "engine/audio/AudioClip.h"
#include "engine/physics/Physics2D.h"
#include "game/foundation/loop/InGameServiceLocator.h"
#include "game/meta/economy/previews/CharacterData.h"
#include "game/player/boosts/Boost.h"
#include "game/player/boosts/BoostDataManager.h"
#include "game/player/car/CarContext.h"
#include "game/player/car/PlayerCar.h"
#include "game/player/health/HealthComponent.h"
#include "game/player/pickups/PickupCollector.h"
#include "game/run/score/ScoreController.h"

using namespace Engine;

namespace {

// These three add nothing to Boost; each is a type of its own so that it can be registered under
// its own name.
class Homing final : public Boost {};
class TriShot final : public Boost {};
class Damage final : public Boost {};

// Collects the pickups around the hero for as long as it runs.
class Magnet final : public Boost {
    static constexpr float BASE_MAGNET_RADIUS = 4.0f;  // what its visual is drawn for

    void InternalInit() override {
        Boost::InternalInit();
        const float reach = BoostDataManager::Instance()->AtLevel(BoostConfig::Get().MagnetRadius, PickupType());
        // Scales the visual to the reach of the current level: a radius of 6 gives 6 / 4 = 1.5.
        m_EffectScale = reach / BASE_MAGNET_RADIUS;
    }

    // As far as the hero's stats reach.
    void UpdateBoost() override {
        Boost::UpdateBoost();
        if (!m_Collector) return;
        const Vector2 center = m_Collector->GetTransform()->Position();
        // Read again at each update, so a change in the hero's stats counts at once. The visual
        // keeps the scale from its setup.
        const float reach = GetPlayerCar()->CurrentCarStats().BoostData.MagnetRadius;
        for (const Ref<Collider2D>& collider : Physics2D::OverlapCircleAll(center, reach, LayerMask::Of({"Pickup"}))) {
            // The collider may sit on a child of the pickup's object, so the search goes upwards.
            m_Collector->PickedUp(collider->GetComponentInParent<Pickup>(), true);
        }
    }
};

class Shield final : public Boost {
    void InternalInit() override {
        Boost::InternalInit();
        if (const Ref<PlayerCar> hero = GetPlayerCar()) {
            // The size comes from the character and not from the level. Without a hero, the scale
            // stays as the base setup left it.
            m_EffectScale = hero->Context()->CurrentCharacterData()->ShieldScale();
        }
    }
};

/// It sounds fiercer while the damage or the tri-shot power-up doubles it.
class Laser final : public Boost {
public:
    static void Describe(Fields<Laser>& fields) {
        fields.Optional("m_PowerLaserStartSFX", &Laser::m_PowerLaserStartSFX);
        fields.Optional("m_PowerLaserLoopSFX", &Laser::m_PowerLaserLoopSFX);
        fields.Optional("m_PowerLaserEndSFX", &Laser::m_PowerLaserEndSFX);
    }

private:
    // Two flags in one mask, so an overlap with either is enough.
    static constexpr eType kAmplifiers = eType::DAMAGE | eType::TRI_SHOT;

    void StartSFX(eType activeBoosts) override {
        // Covers an amplifier that was already running when the laser starts; the two handlers
        // below cover changes during its run.
        if (!Overlap(activeBoosts, kAmplifiers)) return Boost::StartSFX(activeBoosts);
        PlayLoop(m_PowerLaserStartSFX, m_PowerLaserLoopSFX, m_PowerLaserEndSFX);
    }
    void OnOtherBoostStarted(eType boostType) override {
        // The laser is already sounding, so the loop is swapped without a start clip.
        if (Overlap(boostType, kAmplifiers)) PlayLoop(nullptr, m_PowerLaserLoopSFX, m_PowerLaserEndSFX);
    }
    void OnOtherBoostEnded(eType boostType) override {
        if (Overlap(boostType, kAmplifiers)) PlayLoop(nullptr, m_LoopSFX, m_EndSFX);
    }

    Clip m_PowerLaserStartSFX;
    Clip m_PowerLaserLoopSFX;
    Clip m_PowerLaserEndSFX;
};

/// Of no use once the boss has been reached.
class Score final : public Boost {
    static bool IsBossReached() { return InGameServiceLocator::Find<ScoreController>()->BossScoreReached(); }

    void InternalInit() override {
        Boost::InternalInit();
        // Checked at setup, so the pickup does not appear, and again in each update, so a running
        // one ends when the boss is reached.
        if (IsBossReached()) GetGameObject()->SetActive(false);
    }
    void UpdateBoost() override {
        Boost::UpdateBoost();
        if (IsBossReached()) ForceEndBoost();
    }
};

/// Heals at once.
class Repair final : public Pickup {
    void OnPickedUp() override {
        const Ref<HealthComponent> health = GetPlayerCar()->Health();
        // The level's value is a share of the full health: 0.25 with a maximum of 200 heals 50.
        health->Heal(BoostDataManager::Instance()->AtLevel(BoostConfig::Get().RepairValue, PickupType()) *
                     health->MaxHealth());
    }
};

ENGINE_CLASS(Homing, Boost);
ENGINE_CLASS(TriShot, Boost);
ENGINE_CLASS(Damage, Boost);
ENGINE_CLASS(Magnet, Boost);
ENGINE_CLASS(Shield, Boost);
ENGINE_CLASS(Laser, Boost);
ENGINE_CLASS(Score, Boost);
ENGINE_CLASS(Repair, Pickup);

}  // namespace
