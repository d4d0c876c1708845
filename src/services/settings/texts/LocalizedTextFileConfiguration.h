#pragma once

#include <string>

#include "persistence/config/SwrveDynamicConfiguration.h"

namespace TavixStudios::Settings::LocalizedTextFile {

/// A long text in several languages, with a localized title: {"en": {"Content": ["line", ...]}, "de": {...}}.
class LocalizedTextFileConfiguration : public ::TavixStudios::Configurations::SwrveDynamicConfiguration {
public:
    static constexpr std::string_view DEFAULT_LANGUAGE_CODE = "en";
    static constexpr std::string_view CONTENT_KEY = "Content";
    static constexpr std::string_view ERROR_LOG = "Could not load {0} from config file.";

    virtual std::string TitleLocalizationKey() const = 0;

    /// Empty when the title key has no text.
    std::string Title() const { return GetLocalizedText(TitleLocalizationKey(), ""); }
    std::string Text() const { return GetLocalizedContent(); }
    /// The current language's text, else the English one with a warning, else empty with an error.
    std::string GetLocalizedContent() const;

    static std::string GetLocalizedText(std::string_view key, std::string_view defaultValue);

protected:
    void LoadFromJsonFile(const JsonUtilities::JSONFile& document) override;

private:
    Engine::OrderedMap<std::string, std::string> m_Content;
};

class PrivacyPolicyConfiguration final : public LocalizedTextFileConfiguration {
public:
    std::string Key() const override { return "PrivacyPolicy"; }
    std::string TitleLocalizationKey() const override { return "SETTINGS_PRIVACY_POLICY_BUTTON"; }
};

class UserAgreementConfiguration final : public LocalizedTextFileConfiguration {
public:
    std::string Key() const override { return "UserAgreement"; }
    std::string TitleLocalizationKey() const override { return "SETTINGS_USER_AGREEMENT_BUTTON"; }
};

class HelpAndFaqConfiguration final : public LocalizedTextFileConfiguration {
public:
    std::string Key() const override { return "HelpAndFaq"; }
    std::string TitleLocalizationKey() const override { return "SETTINGS_HELP_BUTTON"; }
};

}  // namespace TavixStudios::Settings::LocalizedTextFile
