/*
 * Holds named ramps with their vertex colours and loads the texture they share on first use.
 * Lookups by name go through GetColorRampData, which gives a copy or nothing;
 * GetVertexColorForColorRamp turns nothing into an exception, on which the validation of other
 * components relies. The texture is sought in the bundle under this object's name, so renaming the
 * object changes which texture is found.
 */
#include "presentation/ramps/MultiColorRampData.h"

#include "engine/assets/AssetBundle.h"
#include "engine/assets/Fields.h"
#include "engine/base/Exceptions.h"
#include "engine/base/Log.h"
#include "engine/render/Texture.h"

using namespace Engine;

namespace {

constexpr std::string_view kBundleName = "zarvo_resources";

}  // namespace

ENGINE_CLASS(MultiColorRampData, Component);

void ColorRampData::Describe(Fields<ColorRampData>& fields) {
    fields.Required("Name", &ColorRampData::Name);
    fields.Optional("VertexColor", &ColorRampData::VertexColor);
}

void MultiColorRampData::Describe(Fields<MultiColorRampData>& fields) {
    fields.Optional("m_ColorRampDataList", &MultiColorRampData::m_ColorRampDataList);
}

std::optional<ColorRampData> MultiColorRampData::GetColorRampData(std::string_view colorRampName) const {
    const auto found = std::ranges::find(m_ColorRampDataList, colorRampName, &ColorRampData::Name);
    if (found == m_ColorRampDataList.end()) return std::nullopt;
    return *found;
}

Color MultiColorRampData::GetVertexColorForColorRamp(std::string_view colorRampName) const {
    if (const auto ramp = GetColorRampData(colorRampName)) return ramp->VertexColor;
    throw KeyNotFound(fmt::format("{} has no ramp '{}'.", Name(), colorRampName));
}

void MultiColorRampData::AddColorRampData(ColorRampData colorRampData) {
    // Lookups return the first match, so a second ramp of the same name could not be found by it.
    if (GetColorRampData(colorRampData.Name)) {
        Log::Error("Color ramp with name {} already exists!", colorRampData.Name);
        return;
    }
    m_ColorRampDataList.push_back(std::move(colorRampData));
}

void MultiColorRampData::AddColorRampData(std::string colorRampName, Color colorRampVertexColor) {
    // The braces build one ColorRampData, so this reaches the other overload and its check for
    // taken names.
    AddColorRampData({std::move(colorRampName), colorRampVertexColor});
}

Ref<Texture> MultiColorRampData::ColorRampTexture() {
    LoadRampTexture();
    return m_ColorRampTexture;
}

void MultiColorRampData::LoadRampTexture() {
    // A loaded texture is kept, while a failed load leaves it null, so that the next call tries
    // again.
    if (m_ColorRampTexture) return;
    if (const Ref<AssetBundle> bundle = AssetBundle::Open(kBundleName))
        m_ColorRampTexture = bundle->LoadAsset<Texture>(Name());
}

void MultiColorRampData::OnValidate() {
    if (!ColorRampTexture()) throw FileNotFound(fmt::format("{} has no texture named {}.", kBundleName, Name()));
}
