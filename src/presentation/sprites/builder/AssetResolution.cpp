/*
 * Holds one build scale with its page and tile sizes, and keeps the old value when a setter is
 * given a scale or tile size out of range.
 */
#include "presentation/sprites/builder/AssetResolution.h"

#include "presentation/sprites/atlas/AtlasDataResolution.h"

using namespace Engine;

void AssetResolution::Describe(Fields<AssetResolution>& fields) {
    fields.Optional("m_Scale", &AssetResolution::m_Scale);
    fields.Optional("m_MaxAtlasSize", &AssetResolution::m_MaxAtlasSize);
    fields.Optional("m_DicingSize", &AssetResolution::m_DicingSize);
    fields.Optional("m_IsEnabled", &AssetResolution::m_IsEnabled);
}

void AssetResolution::SetScale(float scale) {
    if (scale > 0.0f) m_Scale = scale;
}

void AssetResolution::SetDicingSize(int size) {
    // The smallest side accepted is 2.
    if (size > 1) m_DicingSize = size;
}

std::string AssetResolution::ToString() const {
    // Borrows the atlas data's formatting, so both types print a scale alike.
    return AtlasDataResolution(m_Scale).ToString();
}
