/*
 * Puts loaded textures on the materials it lists, and returns them to LoadingManager when it is
 * destroyed. LoadTextureReferences sets a flag that UnloadTextureReferences clears, which ties
 * each return to an earlier load.
 */
#include "game/foundation/loading/AtlasReference.h"

#include "engine/assets/Fields.h"
#include "engine/base/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "game/foundation/loading/LoadingManager.h"
#include "game/foundation/loading/ReferenceCounter.h"

using namespace Engine;

ENGINE_CLASS(AtlasReference, Component);

void AtlasReference::sMaterialReference::Describe(Fields<sMaterialReference>& fields) {
    fields.Required("Material", &sMaterialReference::Material);
    fields.Required("TexturePath", &sMaterialReference::TexturePath).NamesResource();
}

void AtlasReference::Describe(Fields<AtlasReference>& fields) {
    fields.Optional("m_MaterialReferences", &AtlasReference::m_MaterialReferences);
}

void AtlasReference::LoadTextureReferences() {
    for (const sMaterialReference& reference : m_MaterialReferences) {
        if (const Ref<Texture> texture = LoadingManager::Instance()->GetTexture(reference.TexturePath)) {
            reference.Material->SetMainTexture(texture);
        } else {
            Log::Warning("{} is not loaded!", reference.TexturePath);
        }
    }
    // A flag and not a count, so each load needs its own unload before the next.
    m_HasTextureReferences = true;
}

void AtlasReference::UnloadTextureReferences() {
    // Clearing the flag as it is read makes a second unload, or one without a load, do nothing.
    if (!std::exchange(m_HasTextureReferences, false)) return;
    for (const sMaterialReference& reference : m_MaterialReferences) {
        LoadingManager::Instance()->ReturnTexture(reference.TexturePath);
    }
}

void AtlasReference::OnDestroy() {
    // At shutdown either singleton may be gone before this component, and then there is nowhere to
    // return the textures.
    if (!ReferenceCounter::IsInstanceNull() && !LoadingManager::IsInstanceNull()) UnloadTextureReferences();
}
