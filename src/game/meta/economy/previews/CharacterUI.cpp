/*
 * Fills the selected hero's banner: level and name as text, artwork from the hero's atlas, and a
 * touch box fitted around the sprites. It happens when LoadPlayerData is called; the class does
 * not call it by itself.
 */
#include "game/meta/economy/previews/CharacterUI.h"

#include "engine/physics/touch/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/text/TextRenderer.h"
#include "game/meta/economy/heroes/PlayerCarsDataManager.h"
#include "game/meta/economy/previews/CharacterAtlas.h"
#include "game/player/LocalizationUtilities.h"
#include "presentation/sprites/TavixSprite.h"

using namespace Engine;

ENGINE_CLASS(CharacterUI, Component);

void CharacterUI::Describe(Fields<CharacterUI>& fields) {
    fields.Optional("m_CurrentPlayerSprites", &CharacterUI::m_CurrentPlayerSprites);
    fields.Required("m_CharacterName", &CharacterUI::m_CharacterName);
    fields.Required("m_CharacterLevel", &CharacterUI::m_CharacterLevel);
}

void CharacterUI::LoadPlayerData() {
    const Ref<PlayerCarsDataManager> heroes = PlayerCarsDataManager::Instance();
    const eCars character = heroes->PreviouslySelectedCharacter();
    // Levels count from zero and are shown from one, so a stored 0 reads as 1.
    m_CharacterLevel->SetText(std::to_string(heroes->CurrentEvolutionLevel(character) + 1));
    m_CharacterName->SetText(LocalizationUtilities::CAR_TYPE_TOSTRING.at(character));

    const Ref<TavixSpriteAtlasData> atlas = LoadCharacterAtlas(character);
    Bounds bounds;
    // The place in the list is also the sprite's index in the atlas. An empty slot is skipped but
    // keeps its number: with slot 1 empty, slot 2 still takes sprite 2.
    for (int index = 0; index < std::ssize(m_CurrentPlayerSprites); ++index) {
        const Ref<TavixSprite> sprite = m_CurrentPlayerSprites[index];
        if (!sprite) continue;
        if (atlas) sprite->SwitchCollectionAndSprite(atlas, index);
        bounds.Encapsulate(sprite->GetMeshRenderer()->GetBounds());
    }
    if (const Ref<BoxCollider> collider = GetComponent<BoxCollider>()) {
        collider->SetCenter(bounds.center);
        collider->SetSize(bounds.Size());
    }
}
