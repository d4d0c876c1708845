/*
 * Fades a list of sprites and a list of mesh renderers by writing their alpha each frame. Trigger
 * notes the start time, Update turns the elapsed time into progress from 0 to 1, and Show applies
 * it. The optional start time is the whole state: while it is empty, Update does nothing.
 */
#include "game/foundation/triggerables/FadeOnTrigger.h"

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Time.h"
#include "presentation/sprites/TavixSprite.h"

using namespace Engine;

ENGINE_CLASS(FadeOnTrigger, Triggerable);

void FadeOnTrigger::Describe(Fields<FadeOnTrigger>& fields) {
    fields.Optional("m_IsFadeIn", &FadeOnTrigger::m_IsFadeIn);
    fields.Optional("m_FadeTime", &FadeOnTrigger::m_FadeTime);
    fields.Optional("m_Sprites", &FadeOnTrigger::m_Sprites);
    fields.Optional("m_Renderers", &FadeOnTrigger::m_Renderers);
}

void FadeOnTrigger::Trigger(Ref<GameEntity> ge, const List& parameters) {
    // Firing again during a fade does not restart it. After the fade has ended the start time is
    // empty, so a new firing runs it from the beginning.
    if (!m_StartTime) m_StartTime = Time::GameTime();
    Triggerable::Trigger(ge, parameters);
}

// Everything is drawn again, at the alpha that the fade starts from.
void FadeOnTrigger::ResetTrigger() {
    const float alpha = m_IsFadeIn ? 0.0f : 1.0f;
    for (const Ref<TavixSprite>& sprite : m_Sprites) {
        if (!sprite) continue;
        sprite->GetMeshRenderer()->SetEnabled(true);
        sprite->SetAlpha(alpha);
    }
    for (const Ref<MeshRenderer>& renderer : m_Renderers) {
        renderer->SetEnabled(true);
        if (const Ref<Material> material = renderer->GetMaterial())
            material->SetColor(material->GetColor().WithAlpha(alpha));
    }
    m_StartTime.reset();
    Triggerable::ResetTrigger();
}

void FadeOnTrigger::Update() {
    if (!m_StartTime) return;
    // With a fade time of 2, fired at 10, the progress at 10.5 is 0.25, which gives alpha 0.25
    // when fading in and 0.75 when fading out. A time of 0 or less finishes in one update and
    // avoids the division.
    const float progress = m_FadeTime > 0.0f ? Mathf::Clamp01((Time::GameTime() - *m_StartTime) / m_FadeTime) : 1.0f;
    Show(progress);
    // Cleared only after Show has applied the final alpha.
    if (progress >= 1.0f) m_StartTime.reset();
}

void FadeOnTrigger::Show(float progress) {
    const float alpha = m_IsFadeIn ? progress : 1.0f - progress;
    for (const Ref<TavixSprite>& sprite : m_Sprites) {
        if (!sprite) continue;
        sprite->SetAlpha(alpha);
        // Fully faded things are not drawn at all, and a fade-in turns them on with its first
        // alpha above 0.
        sprite->GetMeshRenderer()->SetEnabled(alpha > 0.0f);
    }
    for (const Ref<MeshRenderer>& renderer : m_Renderers) {
        if (const Ref<Material> material = renderer->GetMaterial())
            material->SetColor(material->GetColor().WithAlpha(alpha));
        renderer->SetEnabled(alpha > 0.0f);
    }
}
