/*
 * Fits the object to the entry whose width-to-height ratio is nearest to the camera's aspect. The
 * timing field selects Awake or Start for the first fit, and later ones follow the camera
 * manager's size event. With NONE there is no subscription, and the object is fitted when other
 * code calls Refresh.
 */
#include "presentation/screenfit/ScaleToAspectRatio.h"

#include <utility>

#include "engine/assets/Fields.h"
#include "engine/scene/Transform.h"
#include "presentation/cameras/CameraManager.h"

using namespace Engine;

ENGINE_CLASS(ScaleToAspectRatio, Component);

void ScaleToAspectRatio::ScaleInfo::Describe(Fields<ScaleInfo>& fields) {
    fields.Required("ScreenSize", &ScaleInfo::ScreenSize);
    fields.Optional("PositionOffset", &ScaleInfo::PositionOffset);
    fields.Optional("Scale", &ScaleInfo::Scale);
}

void ScaleToAspectRatio::Describe(Fields<ScaleToAspectRatio>& fields) {
    fields.Optional("m_ScaleInfo", &ScaleToAspectRatio::m_ScaleInfo);
    fields.Optional("m_Camera", &ScaleToAspectRatio::m_Camera);
    fields.Optional("m_RefreshTiming", &ScaleToAspectRatio::m_RefreshTiming);
}

void ScaleToAspectRatio::Awake() {
    if (m_RefreshTiming == eScaleTiming::AWAKE) Refresh();
    if (m_RefreshTiming != eScaleTiming::NONE)
        CameraManager::OnOrthograpicCameraSizeChanged().Add(this, [this] { Refresh(); });
}

void ScaleToAspectRatio::Start() {
    if (m_RefreshTiming == eScaleTiming::START) Refresh();
}

void ScaleToAspectRatio::Refresh() {
    if (CameraManager::IsInstanceNull() || m_ScaleInfo.empty()) return;
    if (!m_Camera) m_Camera = CameraManager::Instance()->MainCamera();

    for (ScaleInfo& info : m_ScaleInfo) {
        if (!info.IsInit()) info.CalcRatio();
    }
    const auto distance = [aspect = m_Camera->Aspect()](const ScaleInfo& info) {
        return std::abs(info.Ratio() - aspect);
    };
    // At an aspect of 1.5, entries of 4:3 and 16:9 are 0.17 and 0.28 away, so 4:3 wins. On a tie
    // the earlier entry does.
    const ScaleInfo& nearest = *std::ranges::min_element(m_ScaleInfo, {}, distance);
    GetTransform()->SetLocalScale({nearest.Scale, nearest.Scale, 1.0f});
    // Moves by the difference from the last offset: from 2 to 5 is a move of 3, and the same entry
    // again moves nothing.
    GetTransform()->Translate(nearest.PositionOffset - std::exchange(m_AppliedOffset, nearest.PositionOffset));
    m_SelectedScreenSize = nearest.ScreenSize;
}
