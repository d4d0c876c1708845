/*
 * Takes the main textures off a list of materials and puts them back from the stored pairs.
 */
#include "game/foundation/loading/MaterialTextureMap.h"

#include "engine/assets/Fields.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

using namespace Engine;

ENGINE_CLASS(MaterialTextureMap, Asset);

void MaterialTextureMap::sMaterialTexturePair::Describe(Fields<sMaterialTexturePair>& fields) {
    fields.Required("Material", &sMaterialTexturePair::Material);
    fields.Optional("Texture", &sMaterialTexturePair::Texture);
}

void MaterialTextureMap::Describe(Fields<MaterialTextureMap>& fields) {
    fields.Optional("m_ReferenceSources", &MaterialTextureMap::m_ReferenceSources);
    fields.Optional("m_MaterialTexturePairs", &MaterialTextureMap::m_MaterialTexturePairs);
}

void MaterialTextureMap::ClearTextureReferences() const {
    // Nothing is recorded here: a texture that its pair does not already hold cannot be restored
    // later.
    for (const sMaterialTexturePair& pair : m_MaterialTexturePairs) pair.Material->SetMainTexture(nullptr);
}

void MaterialTextureMap::RestoreTextureReferences() const {
    for (const sMaterialTexturePair& pair : m_MaterialTexturePairs) {
        // A pair without a texture is skipped, so that a texture the material was given in the
        // meantime is not replaced by null.
        if (pair.Texture) pair.Material->SetMainTexture(pair.Texture);
    }
}
