#pragma once

#include <string>

#include "engine/base/Event.h"

namespace TelemetryLocationInfo {

inline constexpr std::string_view UNKNOWN_COUNTRY_CODE = "XX";
inline constexpr std::string_view UNKNOWN_CURRENCY_CODE = "XXX";

/// Raised when the store's location is learned or changes. A handler subscribed again is still held once.
class InfoChangedEvent {
public:
    using Handler = Engine::Event<>::Handler;

    void Add(const Handler& handler) {
        m_Event.Remove(handler);
        m_Event.Add(handler);
    }
    void Remove(const Handler& handler) { m_Event.Remove(handler); }
    void Raise() const { m_Event.Raise(); }
    int Count() const { return m_Event.Count(); }

private:
    Engine::Event<> m_Event;
};

void Initialize();
/// The region of the system's locale.
std::string DeviceLocation();
/// The store's currency code, as it was last known.
std::string StoreLocation();
InfoChangedEvent& InfoChanged();

}  // namespace TelemetryLocationInfo
