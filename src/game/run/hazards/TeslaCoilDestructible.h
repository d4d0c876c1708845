#pragma once

#include <array>

#include "core/time/VelkarTimer.h"
#include "game/foundation/entities/GameEntityDestructible.h"

class RandomRotate;
class TeslaCoilLightning;
namespace TavixStudios::Velkar::Common {
class TavixSpriteSequencer;
}

/// A coil that throws lightning to each of its linked coils for as long as both stand.
class TeslaCoilDestructible final : public GameEntityDestructible {
public:
    static constexpr std::string_view LINKED_COIL_KEY = "LINKED_COIL{0}";
    /// The first link keys, made once.
    static constexpr int LINKED_COIL_NUM_KEYS = 4;
    static constexpr std::array<std::string_view, LINKED_COIL_NUM_KEYS> LINKED_COIL_KEYS{
        "LINKED_COIL0", "LINKED_COIL1", "LINKED_COIL2", "LINKED_COIL3"};
    static constexpr const char* LIGHTNING_PREFAB_PATH = "Prefabs/GameEntities/RobotMode/TeslaCoilLightning";

    static void Describe(Engine::Fields<TeslaCoilDestructible>& fields);

    std::string_view LinkKeyFormat() const override { return LINKED_COIL_KEY; }

    void OnDependenciesSpawned(const Entities& entities) override;
    void OnDestroyEntity(Engine::Vector2 velocity, Engine::Vector2 contactPoint) override;
    void OnRemoved() override;
    /// Forgets a beam that the other coil's end took away.
    void DestroyReferenceToLightning(const TeslaCoilLightning& lightning);

private:
    /// Each of its two coils has one of these.
    struct Beam {
        Engine::Ref<TeslaCoilLightning> lightning;
        Engine::Ref<TeslaCoilDestructible> otherCoil;
    };

    void Awake() override;
    void InternalInit() override;
    void Update() override;
    void CreateLightning(Engine::Ref<TeslaCoilDestructible> other);
    void CoilDestroyed();
    void PlayLightningBulb();
    void LightningAnimationCompleted();

    Engine::Ref<TavixStudios::Velkar::Common::TavixSpriteSequencer> m_LightningBulb;
    Engine::Ref<RandomRotate> m_LightningBulbRotator;
    float m_RandomLightningTime = 0.5f;  // the longest pause between two flashes of the bulb

    std::vector<Beam> m_Lightnings;
    VelkarTimer m_LightningTimer;
};
