/*
 * Holds the settings of the age gates: a record that starts out with usable defaults and can be
 * filled from a JSON document, and the static entry points that load it and announce changes.
 * Readers take values through the plain getters, or ask GetLocationOverride when the kind of
 * question depends on the place. Listeners subscribe to ConfigurationUpdated, which hands them the
 * record by reference rather than as a copy.
 */
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "persistence/config/SwrveDynamicConfiguration.h"
#include "services/settings/agegate/AgeGate.h"

/// The gates' defaults and the kinds asked at particular places, from the document "AgeGate".
class AgeGateConfiguration final : public TavixStudios::Configurations::SwrveDynamicConfiguration {
public:
    static constexpr std::string_view CONFIG_FILENAME = "AgeGate";
    // The strings follow the document's spelling, which can differ from the constant's own name:
    // SHOW_EXIT_GATE_ESRB_LOGO stands for "ShowESRBLogoInExitGate".
    struct Keys {
        static constexpr std::string_view MAXIMUM_AGE = "MaximumAge";
        static constexpr std::string_view MINIMUM_AGE = "MinimumAge";
        static constexpr std::string_view SHOW_CLOSE_BUTTON = "ShowCloseButton";
        static constexpr std::string_view AGE_ENTERED_DELAY = "AgeEnteredDelay";
        static constexpr std::string_view SHOW_EXIT_GATE_ESRB_LOGO = "ShowESRBLogoInExitGate";
        static constexpr std::string_view EXIT_GATE_IMAGES = "ExitGateImages";
        static constexpr std::string_view FULL_SCREEN_CLOSE_BUTTON_ENABLED = "FullScreenCloseButtonEnabled";
        static constexpr std::string_view DEFAULT_AGE_GATE_CHALLENGE_TYPE = "DefaultAgeGateChallengeType";
        static constexpr std::string_view AGE_GATE_OVERRIDES = "AgeGateOverrides";
        static constexpr std::string_view OVERRIDE_LOCATION = "Location";
        static constexpr std::string_view OVERRIDE_CHALLENGE_TYPE = "OverrideChallengeType";
    };
    struct Defaults {
        static constexpr int MAXIMUM_AGE = 114;
        static constexpr int MINIMUM_AGE = 0;
        static constexpr bool SHOW_CLOSE_BUTTON = true;
        static constexpr bool SHOW_EXIT_GATE_ESRB_LOGO = true;
        static constexpr float AGE_ENTERED_DELAY = 0;
        static constexpr bool FULL_SCREEN_CLOSE_BUTTON_ENABLED = true;
        static constexpr AgeGate::eChallengeType DEFAULT_AGE_GATE_CHALLENGE_TYPE = AgeGate::eChallengeType::DEFAULT;
        // A vector of strings can't be a constexpr member like the others, so this default comes
        // from a function.
        static const std::vector<std::string>& EXIT_GATE_IMAGES();
    };

    // Built from CONFIG_FILENAME, so the record's key and its document's name can't drift apart.
    std::string Key() const override { return std::string(CONFIG_FILENAME); }
    void LoadFromJsonFile(const TavixStudios::JsonUtilities::JSONFile& document) override;
    /// The kind configured for exactly that place, else the default kind.
    AgeGate::eChallengeType GetLocationOverride(const std::string& location) const;

    int MaximumAge() const { return m_MaximumAge; }
    // Stores the age as given: nothing here compares it with the minimum, so a caller that sets
    // both has to keep them in order.
    void SetMaximumAge(int age) { m_MaximumAge = age; }
    int MinimumAge() const { return m_MinimumAge; }
    void SetMinimumAge(int age) { m_MinimumAge = age; }
    bool ShowCloseButton() const { return m_ShowCloseButton; }
    float AgeEnteredDelay() const { return m_AgeEnteredDelay; }
    bool FullScreenCloseButtonEnabled() const { return m_FullScreenCloseButtonEnabled; }
    // The general kind, whatever the place; GetLocationOverride is the call that takes a place
    // into account.
    AgeGate::eChallengeType AgeGateChallengeType() const { return m_ChallengeType; }
    void SetAgeGateChallengeType(AgeGate::eChallengeType type) { m_ChallengeType = type; }
    bool ShowESRBLogoInExitGate() const { return m_ShowESRBLogoInExitGate; }
    // A reference into the record, so a caller that needs the list for longer than the record
    // lives has to copy it.
    const std::vector<std::string>& ExitGateImages() const { return m_ExitGateImages; }

private:
    // The initialisers give a new record usable values before any document has been read.
    int m_MaximumAge = Defaults::MAXIMUM_AGE;
    int m_MinimumAge = Defaults::MINIMUM_AGE;
    bool m_ShowCloseButton = Defaults::SHOW_CLOSE_BUTTON;
    float m_AgeEnteredDelay = Defaults::AGE_ENTERED_DELAY;
    bool m_FullScreenCloseButtonEnabled = Defaults::FULL_SCREEN_CLOSE_BUTTON_ENABLED;
    AgeGate::eChallengeType m_ChallengeType = Defaults::DEFAULT_AGE_GATE_CHALLENGE_TYPE;
    bool m_ShowESRBLogoInExitGate = Defaults::SHOW_EXIT_GATE_ESRB_LOGO;
    // Copies the default list, so a change to this record's list leaves the defaults as they are.
    std::vector<std::string> m_ExitGateImages = Defaults::EXIT_GATE_IMAGES();
    // Keyed by place and compared exactly, case included; std::less<> also allows a lookup by
    // string_view without building a string.
    std::map<std::string, AgeGate::eChallengeType, std::less<>> m_OverridenChallengeLocations;
};

/// Loads the gates' configuration when the application loads, and passes its updates on to live gates.
class AgeGateInitializer {
public:
    static constexpr std::string_view OVERRIDE_CONFIG_PATH = "DynamicConfigs/AgeGate";
    static void OnApplicationLaunch();
    static Engine::Ref<AgeGateConfiguration> Configuration();
    static Engine::Event<AgeGateConfiguration&>& ConfigurationUpdated();
    /// The record authored at that path, named after its file, or else a new one with the defaults, named after its
    /// class; either way loaded.
    template <class T>
    static Engine::Ref<T> Load(std::string_view resourcePath);
    static void OnConfigurationUpdated(TavixStudios::Configurations::DynamicConfiguration& record);
};
