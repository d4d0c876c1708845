#pragma once

#include "engine/base/TimeSpan.h"
#include "persistence/config/SwrveDynamicConfiguration.h"

class ValidatedTimeConfiguration final : public TavixStudios::Configurations::SwrveDynamicConfiguration {
public:
    static constexpr std::string_view CONFIG_FILENAME = "ValidatedTime";

    std::string Key() const override { return std::string(CONFIG_FILENAME); }

    /// How far the clock may be from the last server time, and how long the game may run without a new one.
    Engine::TimeSpan ErrorMargin() const { return m_ErrorMargin; }
    /// Seconds between checks of the trust; 0 for every frame.
    int RefreshInterval() const { return m_RefreshInterval; }

private:
    static constexpr Engine::TimeSpan kDefaultErrorMargin{6 * Engine::TimeSpan::TicksPerHour};
    static constexpr int kDefaultRefreshInterval = 300;

    void LoadFromJsonFile(const TavixStudios::JsonUtilities::JSONFile& document) override;

    Engine::TimeSpan m_ErrorMargin = kDefaultErrorMargin;
    int m_RefreshInterval = kDefaultRefreshInterval;
};
