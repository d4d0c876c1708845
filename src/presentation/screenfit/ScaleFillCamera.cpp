/*
 * Moves the object to the main camera's x and y in each late update, at a depth of its own, and
 * rescales it when the orthographic size changes. Start must have stored the base scale and the
 * camera first.
 */
#include "presentation/screenfit/ScaleFillCamera.h"

#include "engine/assets/Fields.h"
#include "engine/scene/Transform.h"
#include "presentation/cameras/CameraManager.h"

using namespace Engine;

namespace {

/// Larger than the view, so that a shake uncovers no edge.
constexpr float kOverscan = 1.1f;

}  // namespace

ENGINE_CLASS(ScaleFillCamera, Component);

void ScaleFillCamera::Describe(Fields<ScaleFillCamera>& fields) {
    fields.Optional("m_Z_Depth", &ScaleFillCamera::m_Z_Depth);
}

void ScaleFillCamera::Start() {
    m_BaseScale = GetTransform()->LocalScale();
    m_MainCamera = CameraManager::Instance()->MainCamera();
}

void ScaleFillCamera::LateUpdate() {
    const float size = m_MainCamera->OrthographicSize();
    if (size != std::exchange(m_PreviousOrthographicSize, size)) {
        // The orthographic size is half the view's height: a size of 5 with a base of 16 by 9
        // gives 17.8 by 10, before the overscan.
        m_Scale.x = 2.0f * size * m_BaseScale.x / m_BaseScale.y;
        m_Scale.y = 2.0f * size;
        GetTransform()->SetLocalScale(m_Scale * kOverscan);
    }
    GetTransform()->SetPosition(Vectors::WithZ(m_MainCamera->GetTransform()->Position(), m_Z_Depth));
}
