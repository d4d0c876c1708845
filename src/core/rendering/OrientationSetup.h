#pragma once

#include "engine/assets/Fields.h"
#include "engine/scene/Component.h"

/// Says which ways the screen may turn, and turns it to one of them.
class OrientationSetup final : public Engine::Component {
public:
    enum class Orientation {
        LandscapeBoth,
        PortraitBoth,
        All,
        LandscapeLeft,
        LandscapeRight,
        Portrait,
        PortraitUpsideDown
    };
    friend ENGINE_ENUM(Orientation, LandscapeBoth, PortraitBoth, All, LandscapeLeft, LandscapeRight, Portrait,
                       PortraitUpsideDown);

    static void Describe(Engine::Fields<OrientationSetup>& fields);
    /// The device's own number for it.
    static int GetScreenOrientation();

    OrientationSetup() : Component(Passive{}) {}

    void SetAllowedOrientation(Orientation orientation);
    void UpdateOrientation();

private:
    void Awake() override { UpdateOrientation(); }
    Engine::Routine ReturnToAutoRotation();

    Orientation m_AllowedOrientation = Orientation::LandscapeBoth;
};
