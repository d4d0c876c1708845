/*
 * Stores what a build needs to know about one source texture, and derives the sprite's name from
 * the texture's path.
 */
#include "presentation/sprites/builder/TavixSpriteAtlasBuilderTextureInfo.h"

#include <filesystem>

#include "engine/assets/Fields.h"

using namespace Engine;

void TavixSpriteAtlasBuilderTextureInfo::Describe(Fields<TavixSpriteAtlasBuilderTextureInfo>& fields) {
    fields.Optional("m_TexturePath", &TavixSpriteAtlasBuilderTextureInfo::m_TexturePath);
    fields.Optional("m_Name", &TavixSpriteAtlasBuilderTextureInfo::m_Name);
    fields.Optional("m_Anchor", &TavixSpriteAtlasBuilderTextureInfo::m_Anchor);
    fields.Optional("m_CustomAnchorX", &TavixSpriteAtlasBuilderTextureInfo::m_CustomAnchorX);
    fields.Optional("m_CustomAnchorY", &TavixSpriteAtlasBuilderTextureInfo::m_CustomAnchorY);
    fields.Optional("m_OverlapVertices", &TavixSpriteAtlasBuilderTextureInfo::m_OverlapVertices);
    fields.Optional("m_IsEmpty", &TavixSpriteAtlasBuilderTextureInfo::m_IsEmpty);
}

// Replaces any earlier name: "Road/tree.png" gives "tree", and "tree.big.png" gives "tree.big", as
// stem() drops the last extension alone.
void TavixSpriteAtlasBuilderTextureInfo::SetTexturePath(std::string path) {
    // Has to come before the move below, which leaves `path` unspecified.
    m_Name = std::filesystem::path(path).stem();
    m_TexturePath = std::move(path);
}
