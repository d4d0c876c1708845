#pragma once

#include <vector>

#include "engine/animation/cameras/CameraBlends.h"
#include "engine/animation/cameras/CameraState.h"
#include "engine/scene/Component.h"

namespace Engine {

class VirtualCamera;

/// After the late updates, gives the camera on its object the view of the virtual camera of highest priority. While
/// there is no virtual camera it leaves the camera alone.
class CameraBrain final : public Component {
public:
    static void Describe(Fields<CameraBrain>& fields);

    /// Asked before the default blend.
    void SetCustomBlends(Ref<CameraBlends> blends) { m_CustomBlends = blends; }
    /// The transform whose up axis framing takes as up.
    void SetWorldUpOverride(Ref<Transform> transform) { m_WorldUpOverride = transform; }

    Ref<VirtualCamera> ActiveVirtualCamera() const;
    bool IsBlending() const { return m_Shots.size() > 1; }

private:
    /// A camera fading in over those before it. All of them stay live, so that a blend can be interrupted and the
    /// world shifted without a jump.
    struct Shot {
        Ref<VirtualCamera> camera;
        CameraBlend blend;
        float elapsed = 0.0f;
    };

    void OnEnable() override;
    void OnDisable() override;

    void Advance();
    void SwitchTo(Ref<VirtualCamera> camera);
    CameraState Mix(float deltaTime);

    CameraBlend m_DefaultBlend;
    Ref<CameraBlends> m_CustomBlends;
    Ref<Transform> m_WorldUpOverride;
    std::vector<Shot> m_Shots;
};

}  // namespace Engine
