/*
 * Tints a sprite with the vertex colour of the current ramp and gives its material the texture of
 * the ramp set. SetRampData and SetCurrentRamp store a value that differs from the old one and
 * apply it through Refresh. Both forms of SetRamp look the ramp up in the set and pass it to
 * SetCurrentRamp, so they need the ramp data first.
 */
#include "presentation/ramps/MultiColorRamp.h"

#include "core/logging/Detavix.h"
#include "engine/assets/Fields.h"
#include "presentation/sprites/TavixSprite.h"

using namespace Engine;

ENGINE_CLASS(MultiColorRamp, Component);

void MultiColorRamp::Describe(Fields<MultiColorRamp>& fields) {
    fields.Optional("m_ReplacementShader", &MultiColorRamp::m_ReplacementShader);
    fields.Optional("m_RampTextureProperty", &MultiColorRamp::m_RampTextureProperty);
    fields.Optional("m_RampData", &MultiColorRamp::m_RampData);
    fields.Optional("m_CurrentRamp", &MultiColorRamp::m_CurrentRamp);
}

void MultiColorRamp::Start() {
    // Content gives only the ramp's name.
    if (m_RampData && m_CurrentRamp) SetRamp(RampName());
    // Needed even after SetRamp, which refreshes nothing when the set lacks the ramp or it equals
    // the current one.
    Refresh();
}

void MultiColorRamp::OnValidate() {
    // Called for the KeyNotFound it throws when the set lacks the ramp; the colour is not used.
    if (m_CurrentRamp) m_RampData->GetVertexColorForColorRamp(m_CurrentRamp->Name);
}

void MultiColorRamp::SetRampData(Ref<MultiColorRampData> rampData) {
    if (rampData == m_RampData) return;
    m_RampData = rampData;
    Refresh();
}

void MultiColorRamp::SetCurrentRamp(std::optional<ColorRampData> ramp) {
    if (ramp == m_CurrentRamp) return;
    m_CurrentRamp = std::move(ramp);
    Refresh();
}

int MultiColorRamp::RampId() const {
    if (!m_RampData || !m_CurrentRamp) return 0;
    const std::vector<ColorRampData>& ramps = m_RampData->Ramps();
    const auto found = std::ranges::find(ramps, m_CurrentRamp->Name, &ColorRampData::Name);
    return found == ramps.end() ? 0 : static_cast<int>(found - ramps.begin());
}

void MultiColorRamp::SetRamp(int rampId) {
    if (rampId >= 0 && rampId < m_RampData->RampCount()) SetCurrentRamp(m_RampData->Ramps().at(rampId));
}

void MultiColorRamp::SetRamp(std::string_view rampName) {
    if (auto ramp = m_RampData->GetColorRampData(rampName)) SetCurrentRamp(std::move(ramp));
}

void MultiColorRamp::Refresh() {
    const Ref<TavixSprite> sprite = GetComponent<TavixSprite>();
    if (!sprite || !m_CurrentRamp) return;
    // The sprite keeps its own alpha, so recolouring does not undo a fade.
    sprite->SetColor(m_CurrentRamp->VertexColor.WithAlpha(sprite->Alpha()));

    const Ref<Material> material = sprite->SharedMaterial();
    if (!material) return;
    // The material is shared, so the other sprites that use it get the new shader too, and the
    // warning is not repeated for them while that shader stays.
    if (m_ReplacementShader && material->GetShader() != m_ReplacementShader) {
        Detavix::LogWarningFormat(DETAVIX_TAG, SHADER_WARNING_FORMAT, material->Name(), m_ReplacementShader->Name());
        material->SetShader(m_ReplacementShader);
    }
    if (m_RampData) material->SetTexture(m_RampTextureProperty, m_RampData->ColorRampTexture());
}
