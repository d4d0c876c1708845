/*
 * Finds a hero's data by searching the configured list in order, so the first of two entries for
 * one character wins.
 */
#include "game/player/car/PlayerResourcesManager.h"

#include "game/meta/economy/previews/CharacterData.h"

using namespace Engine;

ENGINE_CLASS(PlayerResourcesManager, Component);

void PlayerResourcesManager::Describe(Fields<PlayerResourcesManager>& fields) {
    fields.Required("m_CharacterResources", &PlayerResourcesManager::m_CharacterResources);
}

Ref<CharacterData> PlayerResourcesManager::GetCharacterData(eCars character) const {
    for (const Ref<CharacterData>& data : m_CharacterResources) {
        if (data->Character() == character) return data;
    }
    Log::Error("Could not find character in PlayerResourcesManager : {}", EnumName(character));
    // The list must hold at least one hero, since at(0) throws on an empty one.
    return m_CharacterResources.at(0);
}
