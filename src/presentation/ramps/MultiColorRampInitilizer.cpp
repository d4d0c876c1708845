/*
 * Gives the sprites below an object their ramps by a profile. SetProfile collects the sprites and
 * finds the profile by id; for each sprite with a material, RegisterRamp then supplies a
 * MultiColorRamp and RampNameFor picks the ramp's name. The ramp components are remembered by
 * sprite, so their set-up is not repeated, and the current profile is remembered so that applying
 * it again can be skipped.
 */
#include "presentation/ramps/MultiColorRampInitilizer.h"

#include "core/logging/Detavix.h"
#include "engine/assets/Fields.h"
#include "presentation/sprites/TavixSprite.h"

using namespace Engine;

ENGINE_CLASS(MultiColorRampInitilizer, Component);
ENGINE_CLASS(MultiColorRampTester, Component);

void MultiColorRampInitilizer::sColorRampInfo::Describe(Fields<sColorRampInfo>& fields) {
    fields.Required("SpriteIdSubstring", &sColorRampInfo::SpriteIdSubstring);
    fields.Required("RampName", &sColorRampInfo::RampName);
}

void MultiColorRampInitilizer::sColorRampProfile::Describe(Fields<sColorRampProfile>& fields) {
    fields.Required("Id", &sColorRampProfile::Id);
    fields.Optional("ColorRampInfos", &sColorRampProfile::ColorRampInfos);
    fields.Optional("DefaultRamp", &sColorRampProfile::DefaultRamp);
}

void MultiColorRampInitilizer::Describe(Fields<MultiColorRampInitilizer>& fields) {
    fields.Required("m_MultiColorRampData", &MultiColorRampInitilizer::m_MultiColorRampData);
    fields.Optional("m_ReplacementShader", &MultiColorRampInitilizer::m_ReplacementShader);
    fields.Optional("m_ColorRampProfiles", &MultiColorRampInitilizer::m_ColorRampProfiles);
    fields.Optional("m_EmptyRampName", &MultiColorRampInitilizer::m_EmptyRampName);
    fields.Optional("m_DefaultProfileId", &MultiColorRampInitilizer::m_DefaultProfileId);
}

void MultiColorRampInitilizer::OnValidate() {
    for (const sColorRampProfile& profile : m_ColorRampProfiles) {
        // An empty default is allowed, as RampNameFor then falls back to m_EmptyRampName. The
        // lookups here serve only to throw when the set lacks a name.
        if (!profile.DefaultRamp.empty()) m_MultiColorRampData->GetVertexColorForColorRamp(profile.DefaultRamp);
        for (const sColorRampInfo& info : profile.ColorRampInfos) {
            m_MultiColorRampData->GetVertexColorForColorRamp(info.RampName);
        }
    }
}

void MultiColorRampInitilizer::SetDefaultProfile() {
    if (!m_DefaultProfileId.empty()) SetProfile(m_DefaultProfileId, false);
}

void MultiColorRampInitilizer::SetProfile(std::string_view profileId, bool force) {
    // Collected before the check, because IsValid looks at this list. For the current profile
    // without force, sprites added since the last call are collected but not recoloured.
    m_Sprites = GetComponentsInChildren<TavixSprite>(Search::IncludeInactive);
    if (!IsValid() || (m_CurrentProfile == profileId && !force)) return;

    const auto profile = std::ranges::find(m_ColorRampProfiles, profileId, &sColorRampProfile::Id);
    const bool isKnown = profile != m_ColorRampProfiles.end();

    bool hasAddedAny = false;
    for (const Ref<TavixSprite>& sprite : m_Sprites) {
        if (!sprite->SharedMaterial()) continue;
        const Ref<MultiColorRamp> ramp = RegisterRamp(sprite, hasAddedAny);
        // Set inside the loop, so a call that finds no sprite with a material does not mark the
        // profile as applied, and the next call tries again. An unknown id clears it, so the
        // previous profile can then be applied without force.
        m_CurrentProfile = isKnown ? std::optional(profile->Id) : std::nullopt;
        if (isKnown) ramp->SetRamp(RampNameFor(*profile, sprite->Name()));
    }
    if (hasAddedAny) {
        Detavix::LogWarningFormat(MultiColorRamp::DETAVIX_TAG,
                                  "TO IMPROVE PERFORMANCE, add MultiColorRamp to the sprites of {0} in advance",
                                  Name());
    }
}

Ref<MultiColorRamp> MultiColorRampInitilizer::RegisterRamp(Ref<TavixSprite> sprite, bool& hasAddedAny) {
    Ref<MultiColorRamp>& ramp = m_SpriteRamps[sprite];
    if (ramp) return ramp;

    // Has to be asked before GetOrAddComponent, after which the component is there either way.
    if (!sprite->GetComponent<MultiColorRamp>()) hasAddedAny = true;
    ramp = sprite->GetGameObject()->GetOrAddComponent<MultiColorRamp>();
    // Comes before SetRampData, whose Refresh may already need the shader.
    if (m_ReplacementShader) ramp->SetReplacementShader(m_ReplacementShader);
    ramp->SetRampData(m_MultiColorRampData);
    return ramp;
}

const std::string& MultiColorRampInitilizer::RampNameFor(const sColorRampProfile& profile,
                                                         const std::string& spriteName) const {
    for (const sColorRampInfo& info : profile.ColorRampInfos) {
        // The order of the infos decides: if "arm" stands before "boss", a sprite named "boss_arm"
        // gets the ramp of "arm".
        if (spriteName.find(info.SpriteIdSubstring) != std::string::npos) return info.RampName;
    }
    return profile.DefaultRamp.empty() ? m_EmptyRampName : profile.DefaultRamp;
}

void MultiColorRampTester::Describe(Fields<MultiColorRampTester>& fields) {
    // Passed to SetProfile as a profile's id.
    fields.Optional("m_RampDataName", &MultiColorRampTester::m_RampDataName);
    fields.Required("RampInitilizer", &MultiColorRampTester::RampInitilizer);
}
