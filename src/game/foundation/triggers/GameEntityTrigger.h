#pragma once

#include "game/foundation/entities/GameEntityCollidable.h"

class GameEntityTriggerable;
enum class eCarStates;

/// A line that the hero crosses. It may change the hero's form, and fires the relays that its record links.
class GameEntityTrigger : public GameEntityCollidable {
public:
    static constexpr std::string_view LINKED_TRIGGERABLE_KEY = "LINKED_TRIGGER{0}";
    /// The first link keys, made once.
    static constexpr int LINKED_TRIGGERABLE_NUM_KEYS = 4;
    static inline const auto LINKED_TRIGGERABLE_KEYS =
        GameEntityData::GetIterativeKeys<LINKED_TRIGGERABLE_NUM_KEYS>(LINKED_TRIGGERABLE_KEY);

    static void Describe(Engine::Fields<GameEntityTrigger>& fields);

    GameEntityTrigger() { EntityType = eEntityType::Trigger; }

    eColliderType ColliderType() const override { return eColliderType::STATE_TRIGGER; }
    std::string_view LinkKeyFormat() const override { return LINKED_TRIGGERABLE_KEY; }
    bool IsTriggerActive() const { return m_IsTriggerActive; }
    /// The entities of its segment, as they were when its links were made.
    const Entities& GetEntities() const { return m_Entities; }

    void OnDependenciesSpawned(const Entities& entities) override;
    void DoTriggerEnter(ICollisionHandler& other) override;

protected:
    void InternalInit() override;

private:
    void SetState(ICollisionHandler& other);

    bool m_HasStateChange = true;
    eCarStates m_StateToTriggerTo{};  // CAR_TO_ROBOT or ROBOT_TO_CAR; any other changes nothing
    bool m_TurnOffOnTrigger = true;
    std::vector<Engine::Ref<GameEntityTriggerable>> m_ToTrigger;
    bool m_IsTriggerActive = true;
    Entities m_Entities;
};
