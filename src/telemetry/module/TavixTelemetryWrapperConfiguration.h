/*
 * Describes the telemetry settings: the document's keys, the values used without them, and the
 * fields that hold the result. Each default serves twice, as a field's value before a document is
 * read and as the fallback while one is read. So a setting that an earlier document changed
 * returns to its default when a later one leaves its key out. The module list is the exception and
 * keeps its last value.
 */
#pragma once

#include "persistence/config/SwrveDynamicConfiguration.h"

/// The document "Telemetry". Reading it selects the active sinks.
class TavixTelemetryWrapperConfiguration final : public TavixStudios::Configurations::SwrveDynamicConfiguration {
public:
    /// The document's keys.
    struct Keys {
        // These texts are the contract with the document and often differ from the constants'
        // names. If one is changed here alone, the setting quietly falls back to its default.
        static constexpr const char* ENABLE_CONSOLE = "ShowConsoleWindow";
        static constexpr const char* ENABLE_EVENT_COLLECTION = "EnableEventNameCollection";
        static constexpr const char* ENABLE_SEARCH_AD_ATTRIBUTES = "EnableSearchAdsAttributes";
        static constexpr const char* ENABLE_SERVICE_DEBUGGING = "EnableServiceDebug";
        static constexpr const char* ENABLE_SERVICE_LOGGING = "EnableServiceLogging";
        static constexpr const char* APP_NAME_LOCALIZATION_KEY = "AppTitleLocalizationKey";
        static constexpr const char* EMAIL_RECIPIENT = "EmailRecipient";
        static constexpr const char* TIMER_CUTOFF = "TimerCutoff";
        static constexpr const char* LIST_OF_SERVICES = "ListOfServices";
        static constexpr const char* MODULES_USER_PROPERTIES = "ModulesUserProperties";
    };

    /// What a document that lacks a key gives.
    struct Defaults {
        static constexpr bool ENABLE_CONSOLE = false;
        static constexpr bool ENABLE_EVENT_COLLECTION = false;
        static constexpr bool ENABLE_SERVICE_DEBUGGING = false;
        static constexpr bool ENABLE_SEARCH_AD_ATTRIBUTES = false;
        static constexpr bool ENABLE_SERVICE_LOGGING = false;
        static constexpr const char* APP_NAME_LOCALIZATION_KEY = "APP_TITLE";
        static constexpr const char* EMAIL_RECIPIENT = "support@tavixstudios.com";
        // 60 days * 24 hours * 3600 seconds = 5184000.
        static constexpr int TIMER_CUTOFF = 5184000;  // seconds: 60 days
        // Defined in the .cpp, as a vector with these contents cannot be a constexpr member.
        static const std::vector<std::string> MODULES_USER_PROPERTIES;
        static const Engine::List LIST_OF_SERVICES;
    };

    std::string Key() const override { return "Telemetry"; }

    /// The modules whose versions become user properties.
    const std::vector<std::string>& ModulesUserProperties() const { return m_ModulesUserProperties; }
    // Replaces the whole list, defaults included, whereas a document adds to the defaults. A later
    // document that has the key discards what was set here.
    void SetModulesUserProperties(std::vector<std::string> modules) { m_ModulesUserProperties = std::move(modules); }

    bool IsConsoleEnabled = Defaults::ENABLE_CONSOLE;
    /// For a developer to switch on; no document can.
    bool IsEventNameCollectionEnabled = Defaults::ENABLE_EVENT_COLLECTION;
    bool IsSearchAdAttributesEnabled = Defaults::ENABLE_SEARCH_AD_ATTRIBUTES;
    bool IsMixpanelEnabled = false;  // no document sets it
    bool IsServiceDebuggingEnabled = Defaults::ENABLE_SERVICE_DEBUGGING;
    bool IsServiceLoggingEnabled = Defaults::ENABLE_SERVICE_LOGGING;
    std::string AppNameLocalizationKey = Defaults::APP_NAME_LOCALIZATION_KEY;
    std::string EmailRecipient = Defaults::EMAIL_RECIPIENT;
    int TimerCutoff = Defaults::TIMER_CUTOFF;
    // Filled before the manager is told of it, so both work from the same list.
    Engine::List ListOfServices = Defaults::LIST_OF_SERVICES;

private:
    void LoadFromJsonFile(const TavixStudios::JsonUtilities::JSONFile& document) override;

    std::vector<std::string> m_ModulesUserProperties = Defaults::MODULES_USER_PROPERTIES;
};
