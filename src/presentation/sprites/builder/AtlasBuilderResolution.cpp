/*
 * Maps build resolutions and their pages to stored fields, and words a page's size and waste for
 * display.
 */
#include "presentation/sprites/builder/AtlasBuilderResolution.h"

#include "engine/assets/Fields.h"

using namespace Engine;

void AtlasBuilderResolutionAtlas::Describe(Fields<AtlasBuilderResolutionAtlas>& fields) {
    fields.Optional("m_Wastage", &AtlasBuilderResolutionAtlas::m_Wastage);
    fields.Optional("m_Width", &AtlasBuilderResolutionAtlas::m_Width);
    fields.Optional("m_Height", &AtlasBuilderResolutionAtlas::m_Height);
}

std::string AtlasBuilderResolutionAtlas::ToString() const {
    // The wastage is already a percentage, so 12.5 prints as "12.50%" without scaling.
    return fmt::format("{} x {}, {:.2f}% of wastage", m_Width, m_Height, m_Wastage);
}

void AtlasBuilderResolution::Describe(Fields<AtlasBuilderResolution>& fields) {
    // Stores the base's scale, sizes and enabled flag along with the fields below.
    fields.Inherit<AssetResolution>();
    fields.Optional("m_Atlases", &AtlasBuilderResolution::m_Atlases);
    fields.Optional("m_Reuse", &AtlasBuilderResolution::m_Reuse);
}
