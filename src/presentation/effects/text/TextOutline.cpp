/*
 * Draws a text through a second camera into a texture and shows that texture, tinted, on a set of
 * renderers. Setup happens once, on whichever comes first of the start, a render or a switch to
 * drawing in every frame. After it the camera stays disabled, and the picture changes only on an
 * explicit render or while per-frame drawing is on.
 */
#include "presentation/effects/text/TextOutline.h"

#include "engine/assets/Fields.h"
#include "engine/base/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Transform.h"
#include "engine/text/TextMesh.h"

using namespace Engine;

ENGINE_CLASS(TextOutline, Component);

void TextOutline::Describe(Fields<TextOutline>& fields) {
    fields.Optional("m_OutlineCamera", &TextOutline::m_OutlineCamera);
    fields.Optional("m_OutlineRenderers", &TextOutline::m_OutlineRenderers);
    fields.Optional("m_OutlineColor", &TextOutline::m_OutlineColor);
    fields.Optional("m_RenderOnStart", &TextOutline::m_RenderOnStart);
    fields.Optional("m_ResizeOnRender", &TextOutline::m_ResizeOnRender);
    fields.Optional("m_UseLossyScale", &TextOutline::m_UseLossyScale);
    fields.Optional("m_RepositionParentOnRender", &TextOutline::m_RepositionParentOnRender);
}

void TextOutline::Initialize() {
    // The flag is set before the work, so the Render call further down, which comes back here,
    // returns at once.
    if (std::exchange(m_IsInitalized, true)) return;
    const auto parent = GetTransform()->Parent();
    m_IsTextOnParent = parent && parent->GetComponent<TextMesh>();
    if (!m_OutlineCamera) return;
    if (m_OutlineRenderers.empty()) {
        Log::Error("Cannot have an outline camera setup without a Renderer to render to!");
        // With nothing to draw into, the camera would draw the text over the screen.
        m_OutlineCamera->SetEnabled(false);
        return;
    }

    m_RenderTexture = Create<RenderTexture>(RENDER_TEXTURE_WIDTH, RENDER_TEXTURE_HEIGHT);
    m_OutlineCamera->SetTargetTexture(m_RenderTexture);
    const auto material = m_OutlineRenderers.front()->GetMaterial();
    material->SetMainTexture(m_RenderTexture);
    material->SetColor(m_OutlineColor);
    // All the renderers get the first one's material, so its texture and colour need setting only
    // once.
    for (const auto& renderer : m_OutlineRenderers) renderer->SetSharedMaterial(material);

    ResizeCamera();
    if (m_RenderOnStart) Render();
    m_OutlineCamera->SetEnabled(false);
}

void TextOutline::Render() {
    Initialize();
    // There is no texture when the camera or the renderers were not assigned, and then there is
    // nothing to draw.
    if (!m_RenderTexture) return;
    if (m_ResizeOnRender) ResizeCamera();

    if (m_IsTextOnParent && m_RepositionParentOnRender) {
        const auto text = GetTransform()->Parent();
        // The local position is what gets restored, so the text returns to its place under its own
        // parent.
        const Vector3 home = text->LocalPosition();
        text->SetPosition(OFFSCREEN_PICTURE_LOCATION);
        m_OutlineCamera->Render();
        text->SetLocalPosition(home);
    } else {
        m_OutlineCamera->Render();
    }
    for (const auto& renderer : m_OutlineRenderers) renderer->SetEnabled(true);
}

void TextOutline::ResizeCamera() const {
    const auto quad = m_OutlineRenderers.front()->GetTransform();
    const Vector3 scale = m_UseLossyScale ? quad->WorldScale() : quad->LocalScale();
    if (scale.y == 0.0f) return;
    // The orthographic size is half the view's height. A quad scaled to 4 by 2 gives a size of 1
    // and an aspect of 2, so the view matches the quad's shape.
    m_OutlineCamera->SetOrthographicSize(scale.y / 2.0f);
    m_OutlineCamera->SetAspect(scale.x / scale.y);
}

void TextOutline::ChangeGlowColor(Color color) {
    m_OutlineColor = color;
    for (const auto& renderer : m_OutlineRenderers) {
        if (const Ref<Material> material = renderer->SharedMaterial()) material->SetColor(color);
    }
}

bool TextOutline::RenderOnUpdate() const {
    return m_OutlineCamera && m_OutlineCamera->IsEnabled();
}

void TextOutline::SetRenderOnUpdate(bool isRendering) {
    // Setup must come first: it ends by disabling the camera and would undo the switch if it ran
    // later.
    Initialize();
    if (m_OutlineCamera) m_OutlineCamera->SetEnabled(isRendering);
}
