#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class TextRenderer;
}
class TavixSprite;

/// A banner with the selected hero's artwork, name key and level.
class CharacterUI final : public Engine::Component {
public:
    /// {0} and {1} are both the hero's asset name.
    static constexpr const char* CHARACTER_ATLAS_PATH_FORMAT =
        "SpriteAtlases/InGame/Characters/{0}/CharacterSelect_{1}/CharacterSelect_{1}Data";

    static void Describe(Engine::Fields<CharacterUI>& fields);

    void LoadPlayerData();

private:
    std::vector<Engine::Ref<TavixSprite>> m_CurrentPlayerSprites;
    Engine::Ref<Engine::TextRenderer> m_CharacterName;
    Engine::Ref<Engine::TextRenderer> m_CharacterLevel;
};
