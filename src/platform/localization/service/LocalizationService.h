#pragma once

#include <memory>

#include "platform/localization/processors/ITextProcessor.h"
#include "platform/localization/service/ILocalizationService.h"
#include "platform/localization/service/LocalizationConfiguration.h"
#include "platform/localization/service/Localized.h"
#include "platform/localization/service/UserPreferences.h"
#include "platform/localization/sources/IInterop.h"

namespace Tavix::Localization::Services {

class LocalizationService final : public Engine::Tracked, public ILocalizationService {
public:
    static constexpr std::string_view DEBUG_TAG = "Localization";

    /// Reads its configuration, and so chooses the first locale.
    explicit LocalizationService(const std::vector<Assets::LocalizedFont>& fonts);

    /// Takes the first that can be served of the saved, the system's and the default locale. With none saved it saves
    /// that one, so the game keeps its language when the device's changes.
    void Refresh();

    const std::optional<Locale>& GetLocale() const override { return m_Locale; }
    void SetLocale(const Locale& locale) override;
    void SetPreferredLocale(const std::optional<Locale>& locale) override;

    std::optional<Locale> DefaultLocale() const override { return m_Configuration->DefaultLocale(); }
    const std::vector<Locale>& SupportedLocales() const override { return m_Configuration->SupportedLocales(); }
    std::optional<Locale> SystemLocale() const override { return m_Platform->CurrentLocale(); }

    std::string FormatCurrency(const Locale& locale, double value) const override;
    std::vector<Locale> GetFallbacks(const Locale& locale) const override;
    const Assets::LocalizedFont* GetFont(const Locale& locale, Engine::Ref<Engine::Font> font) const override;

    std::string GetText(std::string_view key, std::string_view defaultValue) const override;
    std::string GetText(std::string_view key, const Locale& locale, std::string_view defaultValue) const override;

    using TextProcessors = std::vector<std::unique_ptr<Processors::ITextProcessor>>;
    using ContentProviders = std::vector<std::unique_ptr<IO::IContentProvider>>;

    /// The locale bridge. The desktop's host answers as the phone plugin does, so the system's locale is known.
    static std::unique_ptr<Interop::IInterop> CreatePlatformInterop();
    /// Entries by locale; a later entry replaces an earlier one for the same locale.
    static Assets::Localized<Assets::LocalizedFont> LoadFonts(const std::vector<Assets::LocalizedFont>& fonts);
    /// The locale's texts, each table of a more specific locale over those of its fallbacks.
    static IO::StringTable LoadContent(const Locale& locale,
                                       const Configurations::LocalizationConfiguration& configuration,
                                       const ContentProviders& providers);
    /// The locale when it is supported, else its first supported fallback.
    static std::optional<Locale> GetSupportedLocale(const Locale& locale,
                                                    const Configurations::LocalizationConfiguration& configuration);
    static std::string ProcessText(std::string value, const Locale& locale, const TextProcessors& processors);

private:
    void OnConfigurationUpdated(TavixStudios::Configurations::DynamicConfiguration&) { Refresh(); }

    std::unique_ptr<Interop::IInterop> m_Platform;
    TextProcessors m_Processors;
    ContentProviders m_ContentProviders;  // a later one's texts win
    Configurations::UserPreferences m_UserPreferences;
    Engine::Owned<Configurations::LocalizationConfiguration> m_Configuration;
    Assets::Localized<Assets::LocalizedFont> m_Fonts;
    std::optional<Locale> m_Locale;
    IO::StringTable m_Content;
};

}  // namespace Tavix::Localization::Services
