#pragma once

#include "core/patterns/SingletonComponent.h"
#include "engine/base/EnumNames.h"
#include "engine/base/Event.h"

namespace Engine {
class Batch;
}

namespace LOD {

/// Knows how fast the device is. The tier is worked out from the first score that is ever reported, and then saved.
class LODManager final : public SingletonComponent<LODManager> {
public:
    enum class eLODLevels { LOW, MEDIUM, HIGH, NONE };
    friend ENGINE_ENUM(eLODLevels, LOW, MEDIUM, HIGH, NONE);

    /// The lowest scores of a MEDIUM and of a HIGH device.
    static constexpr int MIN_TIER_VALUE = 9000;
    static constexpr int MED_TIER_VALUE = 20000;

    /// NONE until the manager exists and has a tier.
    static eLODLevels CurrentTier();
    static int PerformanceScore();
    static void SetPerformanceScore(int score) { Instance()->SetDevicePerformace(score); }
    static bool DisplayPerformanceScore();
    static void SetDisplayPerformanceScore(bool displays);

    /// Every device is treated with the care that a slow one needs.
    static bool IsLowTierDevice() { return true; }

    void SetDevicePerformace(int score);
    void CalculateLODGroup();
    int LoadPrevPerformance() const;
    void SavePrevPerformance() const;

    /// A handler for Graphics::Overlay() that draws the frame time while the debug buttons are shown.
    void ShowFPS(Engine::Batch& overlay) const;

    Engine::Event<> OnScoreDetermined;
    /// The frame time in seconds, smoothed.
    float deltaTime = 0.0f;

private:
    void Initialize() override;
    void Update() override;
};

}  // namespace LOD
