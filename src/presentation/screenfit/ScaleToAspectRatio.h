#pragma once

#include <vector>

#include "engine/base/EnumNames.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace Engine {
class Camera;
}

/// Gives an object the scale and offset authored for the screen shape nearest to the camera's.
class ScaleToAspectRatio final : public Engine::Component {
public:
    enum class eScaleTiming { START, AWAKE, NONE };
    friend ENGINE_ENUM(eScaleTiming, START, AWAKE, NONE);

    struct ScaleInfo {
        static void Describe(Engine::Fields<ScaleInfo>& fields);

        bool IsInit() const { return m_DecimalRatio > 0.0f; }
        void CalcRatio() { m_DecimalRatio = ScreenSize.x / ScreenSize.y; }
        float Ratio() const { return m_DecimalRatio; }

        Engine::Vector2 ScreenSize;
        Engine::Vector3 PositionOffset;
        float Scale = 1.0f;
        float m_DecimalRatio = 0.0f;  // until worked out
    };

    static void Describe(Engine::Fields<ScaleToAspectRatio>& fields);

    /// Takes back the offset of the last fit before it adds that of the present shape, so that it can run again
    /// whenever the view changes its size, as it does when a window is resized.
    void Refresh();
    Engine::Vector2 SelectedScreenSize() const { return m_SelectedScreenSize; }

private:
    void Awake() override;
    void Start() override;

    std::vector<ScaleInfo> m_ScaleInfo;
    Engine::Ref<Engine::Camera> m_Camera;  // the main one unless given
    eScaleTiming m_RefreshTiming = eScaleTiming::START;
    Engine::Vector2 m_SelectedScreenSize;
    Engine::Vector3 m_AppliedOffset{0.0f};
};
