#pragma once

#include <string>
#include <string_view>

#include "engine/base/Callback.h"
#include "engine/scene/Component.h"

/// Knows where the device's sound goes. The native side reports a change as a message to this object's name.
class AudioRouteListener final : public Engine::Component {
public:
    static constexpr std::string_view SPEAKER_ROUTE = "Speaker";
    static constexpr std::string_view HEADPHONES_ROUTE = "Headphones";
    static constexpr std::string_view AIRPLAY_ROUTE = "Airplay";

    static void Describe(Engine::Fields<AudioRouteListener>& fields);

    static Engine::Ref<AudioRouteListener> Instance();
    static bool IsInstanceNull();
    /// For callers that only want the instance to exist.
    void Initialize() {}

    const std::string& CurrentAudioRoute() const { return m_CurrentAudioRoute; }
    void AudioRouteChangedCallback(const std::string& newAudioRoute);

    Engine::Action<const std::string&> m_OnAudioRouteChanged;

private:
    void Awake() override;

    std::string m_CurrentAudioRoute = "Unknown";
};
