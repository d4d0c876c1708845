#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/patterns/ServiceLocator.h"
#include "engine/base/Event.h"
#include "platform/localization/service/LocalizedFont.h"

namespace Tavix::Localization::Services {

using Locales::Locale;

/// Texts, fonts and the current locale.
class ILocalizationService {
public:
    /// The one in CoreServices; empty until the module has started.
    static Engine::Ref<ILocalizationService> Find() { return Core::CoreServices::Get<ILocalizationService>(); }

    virtual ~ILocalizationService() = default;

    /// None only until the first one is chosen.
    virtual const std::optional<Locale>& GetLocale() const = 0;
    /// Takes the nearest supported locale, with a warning when that is another. It does not save the choice.
    virtual void SetLocale(const Locale& locale) = 0;
    /// Saves the player's choice for later launches. It does not change the current locale.
    virtual void SetPreferredLocale(const std::optional<Locale>& locale) = 0;

    virtual std::optional<Locale> DefaultLocale() const = 0;
    virtual const std::vector<Locale>& SupportedLocales() const = 0;
    virtual std::optional<Locale> SystemLocale() const = 0;

    virtual std::string FormatCurrency(const Locale& locale, double value) const = 0;
    /// The locale itself first.
    virtual std::vector<Locale> GetFallbacks(const Locale& locale) const = 0;
    /// Null when nothing replaces that font. The entry lasts as long as the service.
    virtual const Assets::LocalizedFont* GetFont(const Locale& locale, Engine::Ref<Engine::Font> font) const = 0;

    virtual std::string GetText(std::string_view key, std::string_view defaultValue) const = 0;
    /// Slow for any locale but the current one, whose tables it reads each time.
    virtual std::string GetText(std::string_view key, const Locale& locale, std::string_view defaultValue) const = 0;

    Engine::Event<const Locale&> LocaleUpdated;
};

}  // namespace Tavix::Localization::Services
