/*
 * Declares a zone that only carries two flags. It takes no action itself: whoever meets it asks
 * through the getters.
 */
#pragma once

#include "game/foundation/triggers/GameEntityZone.h"

/// A zone that rammers read as they drive into it.
class GameEntityRammerTrigger final : public GameEntityZone {
public:
    // The keys of the flags in the entity's saved data; renaming one cuts off data already stored
    // under it.
    static constexpr std::string_view PAUSE_SAVE_KEY = "PAUSE";
    static constexpr std::string_view CLIFF_ACTIVATION_KEY = "FALLS_DOWN_CLIFF";

    static void Describe(Engine::Fields<GameEntityRammerTrigger>& fields);

    bool Pause() const { return m_Pause; }
    bool TriggersRammerFallingDownCliff() const { return m_TriggersRammerFallingDownCliff; }

    void LoadEntityData() override;
    // Empty, so the base class's reaction to destruction does not run for this zone.
    void OnDestroyEntity(Engine::Vector2 velocity, Engine::Vector2 contactPoint) override {}

private:
    bool m_Pause = false;
    bool m_TriggersRammerFallingDownCliff = false;
};
