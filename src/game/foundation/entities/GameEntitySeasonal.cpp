/*
 * Dresses a collidable as a token of the running seasonal event, or turns it off when there is
 * none to show. InternalInit compares the event's targets with a fixed table of sprites and keeps
 * the matching name, which ScoreID then reports in place of the entity's own ID.
 */
#include "game/foundation/entities/GameEntitySeasonal.h"

#include "game/meta/progression/events/EventManager.h"
#include "presentation/sprites/TavixSprite.h"

using namespace Engine;
using namespace TavixStudios::Velkar::WorldWideEvents;

ENGINE_CLASS(GameEntitySeasonal, GameEntityCollidable);

namespace {

constexpr std::pair<std::string_view, const char*> COIN_NAME_TO_SPRITE[] = {
    {"Snowflake", "CadillacDamaged"},
    {"Gift", "ConvertibleDamaged"},
    {"Champaign", "CXRDamaged"},
    {"Pig", "NarzalDamaged"},
    {"Flower", "PickupDamaged"},
    {"Fish", "Regal_Damaged"},
    {"Egg", "SedanneDamaged"},
    {"Globe", "StationWagonDamaged"},
    {"Sun", "Cadillac"},
    {"Fireworks", "Convertible"},
    {"Leaf", "Pickup"},
    {"Pumpkin", "Sedanne"},
};

std::vector<std::string> SeasonalTargets() {
    const Ref<EventManager> events = EventManager::Instance();
    if (!events->HasCurrentEvent() || events->CurrentEventType() != eEventType::SEASONAL) return {};
    return events->GetCurrentTargets();
}

}  // namespace

void GameEntitySeasonal::InternalInit() {
    GameEntityCollidable::InternalInit();
    // Clears the last placement's name, so ScoreID falls back to ID() if nothing matches now.
    m_CurrentName.clear();
    for (const std::string& target : SeasonalTargets()) {
        for (const auto& [name, sprite] : COIN_NAME_TO_SPRITE) {
            if (name != target) continue;
            m_CurrentName = target;
            // The first target with a row wins. For targets "Rose" and "Egg", "Rose" has no row,
            // so "SedanneDamaged" is shown.
            return m_PreCollisionVisuals->GetComponentInChildren<TavixSprite>()->SwitchSprite(sprite);
        }
    }
    GetGameObject()->SetActive(false);
}
