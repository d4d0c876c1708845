#pragma once

#include "engine/base/EnumNames.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace Engine {
class Camera;
}

/// Enlarges an object by as much as the screen's shape differs from the one that it was made for.
class ScaleToResolution final : public Engine::Component {
public:
    enum class AnchorPos { NONE, LEFT, RIGHT, BOTTOM, TOP };
    friend ENGINE_ENUM(AnchorPos, NONE, LEFT, RIGHT, BOTTOM, TOP);
    enum class ScaleType { ALL, WIDTH_ONLY, HEIGHT_ONLY };
    friend ENGINE_ENUM(ScaleType, ALL, WIDTH_ONLY, HEIGHT_ONLY);

    static void Describe(Engine::Fields<ScaleToResolution>& fields);

    ScaleToResolution() : Component(Passive{}) {}

private:
    void Awake() override;
    Engine::Vector3 AwayFromAnchor() const;

    Engine::Vector2 m_DefaultSize{1024.0f, 768.0f};
    AnchorPos m_Anchor = AnchorPos::NONE;
    ScaleType m_ScaleType = ScaleType::ALL;
    Engine::Ref<Engine::Camera> m_CameraToUse;  // the interface's unless given
    float m_ScaleRatio = 1.0f;
};
