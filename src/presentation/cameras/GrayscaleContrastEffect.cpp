/*
 * Passes a camera's finished picture through a value-contrast material, and switches a separate
 * camera for this on and off. The effect hooks into the RenderImage event of the camera on its
 * object while enabled. The static functions keep their one camera in AppState, so Toggle can tell
 * from it whether the view is on.
 */
#include "presentation/cameras/GrayscaleContrastEffect.h"

#include "engine/assets/Fields.h"
#include "engine/assets/Resources.h"
#include "engine/base/AppState.h"
#include "engine/base/Log.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneManager.h"

using namespace Engine;

namespace TavixStudios::Cameras::DebugTools::GrayscaleContrast {

namespace {

struct RenderingState {
    Ref<Camera> valueContrastCamera;
};

}  // namespace

ENGINE_CLASS(GrayscaleContrastEffect, Component);

void GrayscaleContrastEffect::Describe(Fields<GrayscaleContrastEffect>& fields) {
    fields.Requires<Camera>();
    fields.Optional("m_Shader", &GrayscaleContrastEffect::m_Shader);
}

void GrayscaleContrastEffect::OnEnable() {
    GetComponent<Camera>()->RenderImage.Add(this, &GrayscaleContrastEffect::OnRenderImage);
    // A shader set in the asset wins over the lookup by name. One that is found stays in m_Shader,
    // so enabling again needs no new search.
    if (!m_Shader) m_Shader = Shader::Find(VALUE_CONTRAST_SHADER);
    if (m_Shader) {
        m_Material = Create<Material>(m_Shader);
    } else {
        Log::Error("Could not create value-contrast material.");
    }
}

void GrayscaleContrastEffect::OnDisable() {
    // The camera may already be gone when this runs. The material is dropped in either case, as
    // OnEnable makes a new one.
    if (const Ref<Camera> camera = GetComponent<Camera>()) camera->RenderImage.RemoveAll(this);
    m_Material.Reset();
}

void GrayscaleContrastEffect::OnRenderImage(RenderTexture& source, RenderTexture* destination) {
    Graphics::Blit(source, destination, m_Material.Get());
}

void GrayscaleContrastRendering::Toggle() {
    if (AppState<RenderingState>().valueContrastCamera) {
        Deactivate();
    } else {
        Activate();
    }
}

void GrayscaleContrastRendering::Activate() {
    // A reference to the stored slot, so the assignment below is what Toggle and Deactivate see.
    // While that camera lives, another call does nothing.
    Ref<Camera>& camera = AppState<RenderingState>().valueContrastCamera;
    if (camera) return;
    camera = Instantiate(Resources::Load<Camera>(CAMERA_PREFAB_PATH));
    DontDestroyOnLoad(camera->GetGameObject());
}

void GrayscaleContrastRendering::Deactivate() {
    // The slot is emptied before the object is destroyed, so a second call finds nothing to
    // destroy.
    const Ref<Camera> camera = std::exchange(AppState<RenderingState>().valueContrastCamera, nullptr);
    if (camera) Destroy(camera->GetGameObject());
}

}  // namespace TavixStudios::Cameras::DebugTools::GrayscaleContrast
