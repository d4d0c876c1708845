/*
 * Builds the font list, creates the localization service with it and registers the service in
 * CoreServices, where ILocalizationService::Find looks for it. Instantiate completes the authored
 * fonts before the service sees them. The module counts as initialized as soon as a service is
 * registered.
 */
#include "platform/localization/service/LocalizationInitializer.h"

#include "platform/localization/service/LocalizationService.h"

using namespace Tavix::Localization;

namespace {

constexpr std::string_view kLegacyHindiFontPath = "Fonts/hi/Kruti Dev 010 Regular (Shift-0xD000)";

}  // namespace

bool LocalizationInitializer::ContainsFontForLanguage(const LocalizationSettings::FontList& fonts,
                                                      const Locales::Language& language) {
    for (const Assets::LocalizedFont& font : fonts) {
        for (const Locales::Locale& locale : font.GetLocales()) {
            // Only the language counts, so an entry for a single region of it is enough.
            if (locale.GetLanguage() == language) return true;
        }
    }
    return false;
}

LocalizationSettings::FontList LocalizationInitializer::Instantiate(const LocalizationSettings::FontList& fonts) {
    // A copy, so the authored settings stay as they were.
    LocalizationSettings::FontList list = fonts;
    const Locales::Language hindi(Locales::LanguageCodes::ISO6391::Alpha2::HI);
    if (!ContainsFontForLanguage(list, hindi)) {
        list.emplace_back(Engine::Resources::Load<Engine::Font>(kLegacyHindiFontPath),
                          std::vector{Locales::Locale(hindi)});
    }
    return list;
}

ENGINE_CLASS(LocalizationSettings, Tavix::Initialization::ModuleSettings);
ENGINE_CLASS(LocalizationInitializer, Tavix::Initialization::ModuleInitializer<LocalizationSettings>);

void LocalizationSettings::Describe(Engine::Fields<LocalizationSettings>& fields) {
    fields.Optional("m_Fonts", &LocalizationSettings::m_Fonts);
}

void LocalizationInitializer::InitializeModule() {
    // When loading the font or constructing the service throws, nothing is registered and
    // OnSuccess is not reached.
    const auto service = std::make_shared<Services::LocalizationService>(Instantiate(m_Settings->Fonts()));
    Tavix::Core::CoreServices::Set<Services::ILocalizationService>(service);
    OnSuccess();
}

bool LocalizationInitializer::IsModuleInitialized() const {
    return static_cast<bool>(Services::ILocalizationService::Find());
}
