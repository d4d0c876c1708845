/*
 * Declares the plane's entrance, with the pool paths of its four variants and the shadow that it
 * hands to the boss. The subtype chosen on Awake decides which path is used.
 */
#pragma once

#include "game/enemies/ladder/BossUtilities.h"
#include "game/foundation/triggerables/FlyingBossTriggerable.h"

/// Brings in a plane, and lends it the shadow that has crossed the road ahead of it.
class PlaneTriggerable final : public FlyingBossTriggerable {
public:
    static constexpr float FLY_BY_SOUND_SFX_DELAY = 0.75f;
    static constexpr std::string_view PELTA_1_ENTITY_KEY = "Prefabs/GameEntities/Enemies/Bosses/Boss_PlanePelta_1";
    static constexpr std::string_view PELTA_2_ENTITY_KEY = "Prefabs/GameEntities/Enemies/Bosses/Boss_PlanePelta_2";
    static constexpr std::string_view PELTA_3_ENTITY_KEY = "Prefabs/GameEntities/Enemies/Bosses/Boss_PlanePelta_3";
    static constexpr std::string_view PELTA_4_ENTITY_KEY = "Prefabs/GameEntities/Enemies/Bosses/Boss_PlanePelta_4";

    static void Describe(Engine::Fields<PlaneTriggerable>& fields);

    void Trigger(Engine::Ref<GameEntity> ge, const Engine::List& parameters) override;

private:
    void Awake() override;

    // The shadow's transform, which Trigger passes to the plane's SetShadow.
    Engine::Ref<Engine::Transform> m_Renderer;
    // Stays at this value when Awake finds no active boss, so the first plane is brought in.
    eBossSubType m_BossSubType = eBossSubType::PELTA_1;
};
