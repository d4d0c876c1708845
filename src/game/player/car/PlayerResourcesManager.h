#pragma once

#include "engine/scene/Component.h"
#include "game/meta/economy/heroes/CarUtilities.h"

class CharacterData;

/// The list of heroes.
class PlayerResourcesManager final : public Engine::Component {
public:
    static void Describe(Engine::Fields<PlayerResourcesManager>& fields);

    PlayerResourcesManager() : Component(Passive{}) {}

    const std::vector<Engine::Ref<CharacterData>>& CharacterResource() const { return m_CharacterResources; }
    /// The first hero stands in for one that is not listed.
    Engine::Ref<CharacterData> GetCharacterData(eCars character) const;

private:
    std::vector<Engine::Ref<CharacterData>> m_CharacterResources;
};
