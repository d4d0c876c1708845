#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

/// The scale for the screens below one size.
struct ScaleByDeviceScreenSizeData {
    static void Describe(Engine::Fields<ScaleByDeviceScreenSizeData>& fields);

    std::string m_Name;                  // a label for the author
    float m_ScreenSizeLowerThan = 0.0f;  // inches, across the diagonal
    float m_ScaleRatio = 0.0f;
};

/// Scales an object by the first band that the physical screen falls into.
class ScaleByDeviceScreenSize : public Engine::Component {
public:
    static void Describe(Engine::Fields<ScaleByDeviceScreenSize>& fields);
    static float GetPhysicalScreenSize();

    /// Each call multiplies again.
    virtual void UpdateScale();

protected:
    void Awake() override;
    void Start() override;

    bool m_ApplyOnAwake = true;
    std::vector<ScaleByDeviceScreenSizeData> m_ScreenSizeData;
};
