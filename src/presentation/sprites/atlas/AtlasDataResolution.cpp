/*
 * Lists the fields that content may set for an atlas resolution, and formats its scale as a label.
 */
#include "presentation/sprites/atlas/AtlasDataResolution.h"

using namespace Engine;

void AtlasDataResolution::Describe(Fields<AtlasDataResolution>& fields) {
    fields.Optional("m_Scale", &AtlasDataResolution::m_Scale);
    fields.Optional("m_SpriteDataList", &AtlasDataResolution::m_SpriteDataList);
}

std::string AtlasDataResolution::ToString() const {
    return fmt::format("@{}x", m_Scale);
}
