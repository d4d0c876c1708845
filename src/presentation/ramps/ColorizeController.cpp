/*
 * Fades a counted set of materials from a start ramp to a target ramp by writing textures, a ratio
 * and a shader keyword into them. BeginTransition stores the callback, starts the timer and turns
 * the keyword on; timer updates then write the new ratio, and the timer's end runs StopTransition,
 * which turns the keyword off and calls the callback. The ramps and the enabled flag are also kept
 * in members, so that a material added later gets the current state.
 */
#include "presentation/ramps/ColorizeController.h"

#include "engine/assets/Fields.h"

using namespace Engine;

namespace {

constexpr std::string_view kStartRampProperty = "_StartRampTex";
constexpr std::string_view kTargetRampProperty = "_TargetRampTex";
constexpr std::string_view kRatioProperty = "_ColorizeRatio";
constexpr std::string_view kKeyword = "COLORIZE_ON";

}  // namespace

ENGINE_CLASS(ColorizeController, Component);

void ColorizeController::Describe(Fields<ColorizeController>& fields) {
    fields.Optional("m_StartRamp", &ColorizeController::m_StartRamp);
    fields.Optional("m_TargetRamp", &ColorizeController::m_TargetRamp);
    fields.Optional("m_ColorizeShader", &ColorizeController::m_ColorizeShader);
    fields.Optional("m_ColorizeEnabled", &ColorizeController::m_ColorizeEnabled);
}

void ColorizeController::Awake() {
    m_Timer.m_OnUpdate.Add(this, [this] { UpdateColorizeRatio(m_Timer.Ratio()); });
    m_Timer.m_OnDone.Add(this, &ColorizeController::StopTransition);
}

void ColorizeController::AddColorizeMaterial(MaterialRef material) {
    // The first add raises the count from 0 to 1 and goes on to the set-up; a second makes it 2
    // and stops here. Without a shader the material is still counted, so later transitions reach
    // it.
    if (!material || ++m_Materials[material] > 1 || !m_ColorizeShader) return;
    material->SetShader(m_ColorizeShader);
    material->SetTexture(kStartRampProperty, m_StartRamp);
    material->SetTexture(kTargetRampProperty, m_TargetRamp);
    material->SetKeyword(kKeyword, m_ColorizeEnabled);
    UpdateColorizeRatio(m_Timer.Ratio());
}

void ColorizeController::AddColorizeMaterials(const std::vector<MaterialRef>& materials) {
    // A material listed twice counts twice, so it takes the same list to remove it again.
    for (const MaterialRef& material : materials) AddColorizeMaterial(material);
}

void ColorizeController::RemoveColorizeMaterial(MaterialRef material) {
    const auto found = m_Materials.find(material);
    // The last user's leaving takes it out of the transitions; it keeps what it shows until it is added again.
    if (found != m_Materials.end() && --found->second < 1) m_Materials.erase(found);
}

void ColorizeController::RemoveColorizeMaterials(const std::vector<MaterialRef>& materials) {
    for (const MaterialRef& material : materials) RemoveColorizeMaterial(material);
}

void ColorizeController::BeginTransition(Ramp startRamp, Ramp targetRamp, float duration, Action<> onComplete) {
    // Only the target is compared, so a different start ramp alone does not begin a transition.
    if (m_Timer.IsStarted() || targetRamp == m_TargetRamp) return onComplete();
    SetRamps(startRamp, targetRamp);
    BeginTransition(duration, std::move(onComplete));
}

void ColorizeController::BeginTransition(float duration, Action<> onComplete) {
    m_OnTransitionComplete = std::move(onComplete);
    // Started first, so that the materials begin from the start ramp and not from where the last transition ended.
    m_Timer.Start(duration);
    AssignRampsToMaterials();
    EnableColorize(true);
}

// The callback is taken out of its member before it is called, so a transition begun inside it can
// store a callback of its own without losing it.
void ColorizeController::StopTransition() {
    m_Timer.Reset();
    UpdateColorizeRatio(1.0f);
    EnableColorize(false);
    // Last, since it may begin the next transition.
    std::exchange(m_OnTransitionComplete, nullptr)();
}

void ColorizeController::SetRamps(Ramp startRamp, Ramp targetRamp) {
    m_StartRamp = startRamp;
    m_TargetRamp = targetRamp;
    AssignRampsToMaterials();
}

void ColorizeController::EnableColorize(bool enabled) {
    m_ColorizeEnabled = enabled;
    for (const auto& [material, count] : LiveMaterials()) material->SetKeyword(kKeyword, enabled);
}

void ColorizeController::UpdateColorizeRatio(float ratio) {
    for (const auto& [material, count] : LiveMaterials()) material->SetFloat(kRatioProperty, ratio);
}

void ColorizeController::AssignRampsToMaterials() {
    for (const auto& [material, count] : LiveMaterials()) Assign(*material);
}

void ColorizeController::Assign(Material& material) const {
    material.SetTexture(kStartRampProperty, m_StartRamp);
    material.SetTexture(kTargetRampProperty, m_TargetRamp);
    material.SetFloat(kRatioProperty, m_Timer.Ratio());
}

const std::map<ColorizeController::MaterialRef, int>& ColorizeController::LiveMaterials() {
    // Done before the callers loop, since they dereference each key. A destroyed material is
    // dropped whatever its count.
    std::erase_if(m_Materials, [](const auto& entry) { return !entry.first; });
    return m_Materials;
}
