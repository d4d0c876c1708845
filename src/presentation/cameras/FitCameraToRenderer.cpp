/*
 * Matches a camera's view to a renderer's scaled transform, once at Awake and again whenever
 * ResizeCamera is called. Switching rendering on or off switches the camera itself, for which
 * m_Camera must be set.
 */
#include "presentation/cameras/FitCameraToRenderer.h"

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

using namespace Engine;

namespace TavixStudios::Velkar::Utilities::RendererUtilities {

ENGINE_CLASS(FitCameraToRenderer, Component);

void FitCameraToRenderer::Describe(Fields<FitCameraToRenderer>& fields) {
    fields.Optional("m_Camera", &FitCameraToRenderer::m_Camera);
    fields.Optional("m_Renderer", &FitCameraToRenderer::m_Renderer);
    fields.Optional("m_Scale", &FitCameraToRenderer::m_Scale);
}

void FitCameraToRenderer::ResizeCamera() const {
    if (!m_Camera || !m_Renderer) return;
    // The transform's scale is taken as the size, which holds for a mesh one unit wide and high. A
    // scale of 4 by 2 with m_Scale 1 gives size 1 and aspect 2; m_Scale changes the size but not
    // the aspect.
    const Vector3 size = m_Renderer->GetTransform()->WorldScale();
    m_Camera->SetOrthographicSize(m_Scale * size.y / 2.0f);
    m_Camera->SetAspect(size.x / size.y);
}

bool FitCameraToRenderer::RenderOnUpdate() const {
    return m_Camera->IsEnabled();
}

void FitCameraToRenderer::SetRenderOnUpdate(bool isRendering) {
    m_Camera->SetEnabled(isRendering);
}

}  // namespace TavixStudios::Velkar::Utilities::RendererUtilities
