#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Asset.h"

/// Gives the listed views one camera size and all other views another.
class SceneCameraSetup final : public Engine::Asset {
public:
    static constexpr std::string_view PATH = "Prefabs/Cameras/SceneCameraSetup";
    static constexpr Engine::Rect CAMERA_DEFAULT_RECT{0.0f, 0.0f, 1.0f, 1.0f};

    static void Describe(Engine::Fields<SceneCameraSetup>& fields);
    /// Empty when the record is missing.
    static Engine::Ref<SceneCameraSetup> GetCameraSetup();

    /// For the flow to call with the top view's key after each change.
    void RefreshCamerasForScene(std::string_view sceneKey) const;
    bool ShouldApplyCameraChanges() const;
    bool ContainsKeyForScene(std::string_view sceneKey) const;
    void ReloadDefaults() const;

private:
    bool m_RespectSafeAreas = true;
    float m_DefaultCameraOrthographicSize = 384.0f;
    float m_MinSupportAspectRatio = 4.0f / 3.0f;
    float m_OrthographicSize = 320.0f;
    std::vector<std::string> m_SceneKeys;
};
