#pragma once

#include "engine/base/TimeSpan.h"
#include "persistence/config/SwrveDynamicConfiguration.h"

class ValidatedTimeConfiguration final : public TavixStudios::Configurations::SwrveDynamicConfiguration {
public:
    static constexpr std::string_view CONFIG_FILENAME = "ValidatedTime";

    struct Keys {
        static constexpr std::string_view ERROR_MARGIN = "ErrorMargin";
        static constexpr std::string_view REFRESH_INTERVAL = "RefreshInterval";
    };
    struct Defaults {
        static constexpr Engine::TimeSpan ERROR_MARGIN{6 * Engine::TimeSpan::TicksPerHour};
        static constexpr int REFRESH_INTERVAL = 300;
    };

    std::string Key() const override { return std::string(CONFIG_FILENAME); }

    /// How far the clock may be from the last server time, and how long the game may run without a new one.
    Engine::TimeSpan ErrorMargin() const { return m_ErrorMargin; }
    /// Seconds between checks of the trust; 0 for every frame.
    int RefreshInterval() const { return m_RefreshInterval; }

private:
    void LoadFromJsonFile(const TavixStudios::JsonUtilities::JSONFile& document) override;

    Engine::TimeSpan m_ErrorMargin = Defaults::ERROR_MARGIN;
    int m_RefreshInterval = Defaults::REFRESH_INTERVAL;
};
