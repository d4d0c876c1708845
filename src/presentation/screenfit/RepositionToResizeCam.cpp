/*
 * Shifts an object as the camera's view grows or shrinks against m_DefaultSize. Awake records the
 * start position and the view's size; Update and the camera's size event then call Refresh, which
 * repositions when the view differs from the last one used. Each position is worked out from the
 * start position and not from the current one, so repeated shifts do not add up.
 */
#include "presentation/screenfit/RepositionToResizeCam.h"

#include "engine/assets/Fields.h"
#include "engine/scene/Transform.h"
#include "platform/device/ScreenSafeArea.h"
#include "presentation/cameras/CameraManager.h"

using namespace Engine;

ENGINE_CLASS(RepositionToResizeCam, Component);

void RepositionToResizeCam::Describe(Fields<RepositionToResizeCam>& fields) {
    fields.Optional("m_Camera", &RepositionToResizeCam::m_Camera);
    fields.Optional("m_RepositionAxis", &RepositionToResizeCam::m_RepositionAxis);
    fields.Optional("m_DefaultSize", &RepositionToResizeCam::m_DefaultSize);
    fields.Optional("m_TweakOffset", &RepositionToResizeCam::m_TweakOffset);
    fields.Optional("m_UseAbsolutePosition", &RepositionToResizeCam::m_UseAbsolutePosition);
    fields.Optional("m_RespectSafeArea", &RepositionToResizeCam::m_RespectSafeArea);
}

Vector2 RepositionToResizeCam::GetSafeAreaRatiosForSymmetricInsets() {
    return ScreenSafeArea::NormalizedSymmetricSize();
}

void RepositionToResizeCam::Awake() {
    Setup();
    Reposition();
    CameraManager::OnOrthograpicCameraSizeChanged().Add(this, [this] { Refresh(); });
}

void RepositionToResizeCam::Setup() {
    if (!m_Camera) m_Camera = CameraManager::Instance()->GUICamera();
    const Vector2 view = ViewSize();
    m_ScreenWidth = view.x;
    m_ScreenHeight = view.y;
    // Taken only once, since a later Setup would find the object already moved and take that place
    // for its start.
    if (!std::exchange(m_Initialized, true)) m_StartPosition = GetTransform()->LocalPosition();
}

Vector2 RepositionToResizeCam::ViewSize() const {
    // The orthographic size is half the view's height: size 5 at aspect 1.6 gives a view 16 wide
    // and 10 high.
    const float height = 2.0f * m_Camera->OrthographicSize();
    return {height * m_Camera->Aspect(), height};
}

void RepositionToResizeCam::Refresh(bool forceReposition) {
    if (!m_Camera) Setup();
    Vector2 view = ViewSize();
    if (m_RespectSafeArea) {
        const Vector2 ratios = GetSafeAreaRatiosForSymmetricInsets();
        m_SafeAreaRatioX = ratios.x;
        m_SafeAreaRatioY = ratios.y;
        view *= ratios;
    }

    const bool hasChanged = view != Vector2(m_ScreenWidth, m_ScreenHeight);
    // When ShouldReposition refuses, the stored size stays as it was, so the next Refresh still
    // sees the change.
    if (!(forceReposition || hasChanged) || !ShouldReposition()) return;
    m_ScreenWidth = view.x;
    m_ScreenHeight = view.y;
    Reposition();
}

void RepositionToResizeCam::Reposition(float screenWidth, float screenHeight) {
    GetTransform()->SetLocalPosition(GetNewPosition(screenWidth, screenHeight));
    PositionUpdated.Raise();
}

Vector3 RepositionToResizeCam::GetNewPosition(float screenWidth, float screenHeight) const {
    const Vector2 view(screenWidth, screenHeight);
    const Vector2 start = Vectors::XY(m_StartPosition);
    const Vector2 outwards(Mathf::Sign(start.x), Mathf::Sign(start.y));

    // Positions count from the view's centre. For a default width of 1024, a view of 1200, a start
    // x of 400 and no tweak, the absolute way shifts by 88 to 488, still 112 from the edge, now at
    // 600. The other shifts by 0.171875 * 400 = 68.75 to 468.75, still 78.125% of the way to the
    // edge.
    Vector2 shift = m_UseAbsolutePosition ? (view - m_DefaultSize) * 0.5f * outwards
                                          : (view / m_DefaultSize - 1.0f) * (start + m_TweakOffset);
    if (m_RepositionAxis == eAxis::Y_ONLY) shift.x = 0.0f;
    if (m_RepositionAxis == eAxis::X_ONLY) shift.y = 0.0f;
    return m_StartPosition + Vector3(shift, 0.0f);
}
