/*
 * Composes an event's emblem from two sprite layers and shows it on a quad. SetCurrentEvent cuts
 * the picture from the run's icon sheet if one is assigned; otherwise it goes the same way as
 * SetPreviousEvent, through SetIcons, which switches the sprites, shows the layers for a single
 * render into the icon's own texture and hides them again. Both ways end by turning the quad on
 * and writing the clip settings to its material.
 */
#include "game/meta/progression/events/EventIcon.h"

#include "core/time/DelayCall.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "game/meta/progression/events/EventManager.h"
#include "game/run/capture/InGameRenderTexture.h"
#include "presentation/sprites/TavixSprite.h"

using namespace Engine;

namespace TavixStudios::Velkar::WorldWideEvents {
namespace {

// Texels per world unit of the quad: twice the interface's own density keeps the emblem sharp on large screens.
constexpr float CAPTURE_DENSITY = 2.0f;
constexpr int MIN_CAPTURE_SIZE = 32;
constexpr int MAX_CAPTURE_SIZE = 512;

// Rounds up, then bounds each side by itself: a length of 100.3 gives 201 texels, 10 gives 32 and
// 300 gives 512.
int CaptureSize(float worldLength) {
    return std::clamp(static_cast<int>(std::ceil(worldLength * CAPTURE_DENSITY)), MIN_CAPTURE_SIZE, MAX_CAPTURE_SIZE);
}

}  // namespace

ENGINE_CLASS(EventIcon, Component);

void EventIcon::Describe(Fields<EventIcon>& fields) {
    fields.Required("m_Background", &EventIcon::m_Background);
    fields.Required("m_Foreground", &EventIcon::m_Foreground);
    fields.Required("m_Quad", &EventIcon::m_Quad);
    fields.Required("m_CaptureCamera", &EventIcon::m_CaptureCamera);
    fields.Optional("m_ClipUSettings", &EventIcon::m_ClipUSettings);
    fields.Optional("m_ClipVSettings", &EventIcon::m_ClipVSettings);
    fields.Optional("m_IconCapture", &EventIcon::m_IconCapture);
}

void EventIcon::Awake() {
    // Each icon has clip and texture settings of its own.
    m_Quad->GetMaterial();
    // The camera stays off, so the layers are drawn only when SetIcons calls Render.
    m_CaptureCamera->SetEnabled(false);
    ShowLayers(false);
}

void EventIcon::SetCurrentEvent() {
    const auto events = EventManager::Instance();
    if (!events->HasCurrentEvent()) return;
    if (m_IconCapture) {
        GetIconCapture();
    } else {
        SetIcons(events->CurrentIconBackground(), events->CurrentIconForeground());
    }
}

void EventIcon::SetPreviousEvent() {
    const auto events = EventManager::Instance();
    if (events->PreviousEventData()) SetIcons(events->PreviousIconBackground(), events->PreviousIconForeground());
}

void EventIcon::SetIcons(std::string_view background, std::string_view foreground) {
    // The names are copied into the delayed call, because the views may no longer be valid a frame
    // later.
    if (!m_Background->IsAwake() || !m_Foreground->IsAwake()) {
        // The layers build their meshes as they wake, so an icon asked for before then is drawn a frame later.
        DelayCall::ByOneFrame({this, [this, background = std::string(background),
                                      foreground = std::string(foreground)] { SetIcons(background, foreground); }});
        return;
    }
    m_Background->SwitchSprite(std::string(background));
    m_Foreground->SwitchSprite(std::string(foreground));
    ShowLayers(true);

    const Vector3 size = m_Quad->GetTransform()->WorldScale();
    // A quad without height has no aspect to compute, so nothing is rendered and m_Capture stays
    // as it was.
    if (size.x > 0.0f && size.y > 0.0f) {
        m_CaptureCamera->SetTargetTexture(CaptureTexture());
        m_CaptureCamera->SetOrthographicSize(size.y / 2.0f);
        // The aspect is the quad's, not the texture's, whose sides are bounded separately. A quad
        // of 400 by 100 gets 512 by 200 texels but is drawn at 4 to 1, and stretching the texture
        // over the quad restores the shape.
        m_CaptureCamera->SetAspect(size.x / size.y);
        m_CaptureCamera->Render();
    }

    ShowLayers(false);
    const Ref<Material> material = m_Quad->GetMaterial();
    material->SetMainTexture(m_Capture);
    // Undoes the cut that GetIconCapture may have left, so that the whole texture shows.
    material->SetMainTextureScale({1.0f, 1.0f});
    material->SetMainTextureOffset({0.0f, 0.0f});
    m_Quad->SetEnabled(true);
    WriteClipSettings();
}

void EventIcon::GetIconCapture() {
    Vector2 uvMin;
    Vector2 uvMax;
    m_IconCapture->GetIconUV(InGameRenderTexture::eIconType::EVENT, uvMin, uvMax);
    m_Quad->SetEnabled(true);
    const Ref<Material> material = m_Quad->GetMaterial();
    material->SetMainTexture(m_IconCapture->Texture());
    material->SetMainTextureScale(uvMax - uvMin);
    material->SetMainTextureOffset(uvMin);
    WriteClipSettings();
}

void EventIcon::ShowLayers(bool show) {
    for (const Ref<TavixSprite>& layer : {m_Background, m_Foreground}) layer->GetMeshRenderer()->SetEnabled(show);
}

void EventIcon::WriteClipSettings() {
    const Ref<Material> material = m_Quad->GetMaterial();
    material->SetVector(CLIP_U_MINMAX_LENGTHS_SHADER_KEY, m_ClipUSettings);
    material->SetVector(CLIP_V_MINMAX_LENGTHS_SHADER_KEY, m_ClipVSettings);
}

Ref<RenderTexture> EventIcon::CaptureTexture() {
    const Vector3 size = m_Quad->GetTransform()->WorldScale();
    const int width = CaptureSize(size.x);
    const int height = CaptureSize(size.y);
    // The texture is replaced only when the quad's size asks for other dimensions; otherwise
    // repeated calls draw into the same one.
    if (!m_Capture || m_Capture->Width() != width || m_Capture->Height() != height) {
        m_Capture = Create<RenderTexture>(width, height);
    }
    return m_Capture;
}

}  // namespace TavixStudios::Velkar::WorldWideEvents
