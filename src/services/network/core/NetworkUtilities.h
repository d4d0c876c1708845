#pragma once

#include "core/patterns/SingletonComponent.h"
#include "engine/base/DateTime.h"
#include "engine/base/Event.h"
#include "engine/render/Sprite.h"

namespace TavixStudios::TavixNetwork {

/// Unix seconds by the device's clock, and validated dates.
class Timestamp {
public:
    /// Whole seconds, held in a double.
    static double GetUnixTimestamp();
    static double GetUnixTimestampUnTruncated();
    static Engine::DateTime GetUTCDateTime();
    /// The validated UTC date, at 00:00.
    static Engine::DateTime GetDateTime();
};

/// A stopwatch in Unix seconds. One that was never begun measures from 1970.
class DurationTracker {
public:
    void Begin(bool unTruncated = false);
    /// The time since Begin; the tracker is then idle.
    double End(bool unTruncated = false);
    double CurrentTimeElapsed(bool unTruncated = false);

private:
    double m_StartTime = 0.0;
    double m_EndTime = 0.0;
};

/// Passes the application's pauses and resumes on to whoever listens, from one persistent object.
class ApplicationPauseRelay final : public SingletonComponent<ApplicationPauseRelay> {
public:
    static void Describe(Engine::Fields<ApplicationPauseRelay>&) {}
    static void Init() { PrewarmInstance(); }
    /// True when the application goes to the background.
    static Engine::Event<bool>& OnApplicationPaused();

private:
    void OnApplicationPause(bool isPaused) override { OnApplicationPaused()(isPaused); }
};

class MathExtensions {
public:
    static constexpr int PERCENTAGE = 100;
    static double Truncate(double value);
    /// Rounds, midpoints away from zero.
    static float TruncateToTwoDecimals(float value);
    static float TruncateTwoDecimalsNoRounding(float value);
};

class GraphicExtensions {
public:
    /// The whole texture, pivot at its centre, one pixel per unit.
    static Engine::Owned<Engine::Sprite> SpriteFromTexture(const Engine::Ref<Engine::Texture>& texture);
};

}  // namespace TavixStudios::TavixNetwork
