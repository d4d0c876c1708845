/*
 * Gives an entity a varied look by choosing one child object or one sprite. Both components
 * subscribe to the entity's m_OnInitialized in Awake, so a new choice follows each initialization.
 * Both draw through Pick from the entity's own random stream, so that stream must be ready before
 * the event fires.
 */
#include "game/foundation/entities/RandomVisuals.h"

#include "core/random/Random.h"
#include "game/foundation/entities/GameEntity.h"
#include "presentation/sprites/TavixSprite.h"
#include "presentation/sprites/atlas/TavixSpriteAtlasData.h"

using namespace Engine;

namespace TavixStudios::Velkar::Common {

ENGINE_CLASS(RandomVisualGameObject, Component);
ENGINE_CLASS(RandomizeVisual, Component);

namespace {

template <class T>
const T& Pick(const std::vector<T>& choices, GameEntity& entity) {
    // An empty list makes at() throw instead of returning a reference to nothing.
    return choices.at(entity.Random()->Range(0, static_cast<int>(choices.size())));
}

}  // namespace

void RandomVisualGameObject::Describe(Fields<RandomVisualGameObject>& fields) {
    fields.Required("m_Visuals", &RandomVisualGameObject::m_Visuals);
    fields.Required("m_Entity", &RandomVisualGameObject::m_Entity);
}

void RandomVisualGameObject::Awake() {
    m_Entity->m_OnInitialized.Add(this, &RandomVisualGameObject::PickRandomVisual);
}

void RandomVisualGameObject::PickRandomVisual() {
    // The choice from the previous placement may still be showing, so all are hidden first.
    for (const Ref<GameObject>& visual : m_Visuals) visual->SetActive(false);
    Pick(m_Visuals, *m_Entity)->SetActive(true);
}

void RandomizeVisual::Describe(Fields<RandomizeVisual>& fields) {
    fields.Required("m_SpriteNames", &RandomizeVisual::m_SpriteNames);
    fields.Required("m_Entity", &RandomizeVisual::m_Entity);
    fields.Required("m_Sprite", &RandomizeVisual::m_Sprite);
}

void RandomizeVisual::Awake() {
    m_Entity->m_OnInitialized.Add(this, &RandomizeVisual::PickRandomSprite);
}

void RandomizeVisual::PickRandomSprite() {
    m_Sprite->SwitchSprite(Pick(m_SpriteNames, *m_Entity));
}

void RandomizeVisual::OnValidate() {
    // Checks each name against the atlas, since a draw would reveal a wrong one only by chance.
    for (const std::string& name : m_SpriteNames) m_Sprite->AtlasData()->ExpectSprite(name);
}

}  // namespace TavixStudios::Velkar::Common
