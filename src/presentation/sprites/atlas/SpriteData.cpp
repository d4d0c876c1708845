/*
 * Lists the fields that content may set for a sprite's mesh, material and layout, in the current
 * form and in the legacy one.
 */
#include "presentation/sprites/atlas/SpriteData.h"

#include "engine/assets/Fields.h"
#include "engine/render/Material.h"

using namespace Engine;
using Tavix::Sprites::Legacy::LegacySpriteData;

// The quoted names are the keys that content uses, so changing one cuts off content written with
// the old key.
void SpriteData::Describe(Fields<SpriteData>& fields) {
    fields.Optional("name", &SpriteData::name);
    fields.Optional("vertices", &SpriteData::vertices);
    fields.Optional("uvs", &SpriteData::uvs);
    fields.Optional("indices", &SpriteData::indices);
    fields.Optional("material", &SpriteData::material);
    fields.Optional("sourceTextureGUID", &SpriteData::sourceTextureGUID);
    fields.Optional("anchor", &SpriteData::anchor);
    fields.Optional("size", &SpriteData::size);
    fields.Optional("border", &SpriteData::border);
}

// Shares its six keys with SpriteData but has none for anchor, size and border.
void LegacySpriteData::Describe(Fields<LegacySpriteData>& fields) {
    fields.Optional("name", &LegacySpriteData::name);
    fields.Optional("vertices", &LegacySpriteData::vertices);
    fields.Optional("uvs", &LegacySpriteData::uvs);
    fields.Optional("indices", &LegacySpriteData::indices);
    fields.Optional("material", &LegacySpriteData::material);
    fields.Optional("sourceTextureGUID", &LegacySpriteData::sourceTextureGUID);
}
