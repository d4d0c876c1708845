/*
 * Describes the table of strip types and finds the entry for a type. An entry must give its type
 * and width; its other fields may be left out.
 */
#include "game/foundation/surfaces/TilingMaterialData.h"

using namespace Engine;

ENGINE_CLASS(TilingMaterialData, Engine::Asset);

void TilingData::Describe(Fields<TilingData>& fields) {
    fields.Required("UV_Key", &TilingData::UV_Key);
    fields.Required("m_Width", &TilingData::m_Width);
    fields.Optional("m_SelfOffset", &TilingData::m_SelfOffset);
    fields.Optional("m_LeftOffset", &TilingData::m_LeftOffset);
    fields.Optional("m_RightOffset", &TilingData::m_RightOffset);
    fields.Optional("m_SingularOffset", &TilingData::m_SingularOffset);
    fields.Optional("m_ZDepth", &TilingData::m_ZDepth);
    fields.Optional("m_RampColor", &TilingData::m_RampColor);
    fields.Optional("m_UseSpriteMap", &TilingData::m_UseSpriteMap);
    fields.Optional("m_UVMin", &TilingData::m_UVMin);
    fields.Optional("m_UVMax", &TilingData::m_UVMax);
    fields.Optional("m_SwapAxis", &TilingData::m_SwapAxis);
    fields.Optional("m_WorldUVTiling", &TilingData::m_WorldUVTiling);
}

void TilingMaterialData::Describe(Fields<TilingMaterialData>& fields) {
    fields.Required("TilingMaterialDataList", &TilingMaterialData::TilingMaterialDataList);
}

// The first entry of a type wins, and a type not listed gives null. The pointer leads into the
// list itself, so it holds only while the table lives and its list is unchanged.
const TilingData* TilingMaterialData::GetTilingData(eTilingType type) const {
    const auto found = std::ranges::find(TilingMaterialDataList, type, &TilingData::UV_Key);
    return found != TilingMaterialDataList.end() ? &*found : nullptr;
}
