/*
 * Fades a dodge texture in and out on a material by moving a ratio between 0 and 1. Both
 * directions go through TransitionTo, which stores the two ends of the fade, and UpdateDodge
 * interpolates between them. Awake has to run before a timed fade, because it ties the timer's
 * events to this object.
 */
#include "presentation/transitions/ColorDodgeTransitioner.h"

#include "engine/base/Random.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

using namespace Engine;

ENGINE_CLASS(ColorDodgeTransitioner, Component);

using Properties = ColorDodgeTransitioner::ShaderProperties;

void ColorDodgeTransitioner::ColorDodgeInfo::Describe(Fields<ColorDodgeInfo>& fields) {
    fields.Required("DodgeTexture", &ColorDodgeInfo::DodgeTexture);
    fields.Optional("Intensity", &ColorDodgeInfo::Intensity);
}

void ColorDodgeTransitioner::Describe(Fields<ColorDodgeTransitioner>& fields) {
    fields.Required("m_ColourDodgeMaterial", &ColorDodgeTransitioner::m_ColourDodgeMaterial);
    fields.Optional("m_StartIntensity", &ColorDodgeTransitioner::m_StartIntensity);
    fields.Required("m_DodgeInfos", &ColorDodgeTransitioner::m_DodgeInfos);
}

void ColorDodgeTransitioner::Awake() {
    m_Timer.m_OnUpdate.Add(this, &ColorDodgeTransitioner::UpdateDodge);
    m_Timer.m_OnDone.Add(this, &ColorDodgeTransitioner::OnTransitionDone);
}

void ColorDodgeTransitioner::OnTransitionDone() {
    // Closes the fade as an immediate one, so the material ends exactly on the target.
    TransitionTo(m_TargetRatio, true);
}

void ColorDodgeTransitioner::TransitionOn(bool immediate) {
    const int count = static_cast<int>(m_DodgeInfos.size());
    const int drawn = Random::Range(0, count);
    // A repeated draw moves on by one: with three entries, 2 after 2 becomes (2 + 1) % 3 = 0. A
    // single entry is picked again.
    m_TargetIndex = drawn == m_TargetIndex ? (drawn + 1) % std::max(count, 1) : drawn;

    const ColorDodgeInfo& info = m_DodgeInfos.at(m_TargetIndex);
    m_ColourDodgeMaterial->SetTexture(Properties::TARGET_DODGE_TEXTURE, info.DodgeTexture);
    m_TargetIntensity = info.Intensity;
    TransitionTo(1.0f, immediate);
}

void ColorDodgeTransitioner::TransitionTo(float ratio, bool immediate) {
    m_TargetRatio = ratio;
    if (immediate) {
        // Equal ends give this ratio whatever the timer reads.
        m_StartRatio = ratio;
        UpdateDodge();
    } else {
        // Starting from the material's present ratio lets a fade be reversed halfway without a
        // jump.
        m_StartRatio = m_ColourDodgeMaterial->GetFloat(Properties::DODGE_TEXTURE_RATIO);
        m_Timer.Restart();
    }
}

void ColorDodgeTransitioner::UpdateDodge() {
    const float ratio = Mathf::Lerp(m_StartRatio, m_TargetRatio, m_Timer.Ratio());
    m_ColourDodgeMaterial->SetFloat(Properties::DODGE_TEXTURE_RATIO, ratio);
    // With intensities 0.5 and 0.9, a ratio of 0.25 gives 0.6.
    m_ColourDodgeMaterial->SetFloat(Properties::INTENSITY_RATIO,
                                    Mathf::Lerp(m_StartIntensity, m_TargetIntensity, ratio));
}
