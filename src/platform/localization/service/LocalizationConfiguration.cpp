/*
 * Reads the locale settings and the text overrides from their JSON documents, and works out the
 * fallback chain of a locale. LocalizationConfiguration creates the overrides when it is enabled,
 * so looking them up needs that step first. Both classes parse a document into a temporary and
 * only then change their members, so a parse that throws leaves the earlier values in use.
 */
#include "platform/localization/service/LocalizationConfiguration.h"

#include <set>

#include "engine/assets/Fields.h"

namespace Tavix::Localization::Configurations {
namespace {

using TavixStudios::JsonUtilities::JSONFile;

// Made anew for each document, so a field starts from its default and not from the last document's
// value.
struct Content {
    static void Describe(Engine::Fields<Content>& fields) {
        using Keys = LocalizationConfiguration::Keys;
        fields.Optional(Keys::DEFAULT_LOCALE, &Content::defaultLocale);
        fields.Optional(Keys::SUPPORTED_LOCALES, &Content::supportedLocales);
        fields.Optional(Keys::LOCALE_FALLBACKS, &Content::localeFallbacks);
        fields.Optional(Keys::CUSTOM_FALLBACKS, &Content::customFallbacks);
    }

    std::string defaultLocale{LocalizationConfiguration::Defaults::DEFAULT_LOCALE};
    std::vector<std::string> supportedLocales{LocalizationConfiguration::Defaults::SUPPORTED_LOCALES};
    Engine::OrderedMap<std::string, std::string> localeFallbacks{LocalizationConfiguration::Defaults::LOCALE_FALLBACKS};
    Engine::OrderedMap<std::string, std::string> customFallbacks{LocalizationConfiguration::Defaults::CUSTOM_FALLBACKS};
};

void AppendOnce(std::vector<Locale>& chain, const std::optional<Locale>& locale) {
    if (locale &&
        std::none_of(chain.begin(), chain.end(), [&](const Locale& each) { return each.ID() == locale->ID(); }))
        chain.push_back(*locale);
}

}  // namespace

void OverridesConfiguration::LoadFromJsonFile(const JSONFile& document) {
    Engine::Table values = document.Values();
    // Each remaining key is read as a locale identifier, so the hash must go first.
    values.Remove(JSONFile::HASH_KEY);
    decltype(m_Content) content;
    Engine::FromValue(values, content);
    m_Content = std::move(content);
}

void LocalizationConfiguration::OnEnable() {
    FilterableConfiguration::OnEnable();
    m_Overrides = Create<OverridesConfiguration>();
    // Added before Load, so that an update raised during loading is passed on too.
    m_Overrides->Updated.Add(this, &LocalizationConfiguration::OnOverridesUpdated);
    m_Overrides->Load();
}

void LocalizationConfiguration::LoadFromJsonFile(const JSONFile& document) {
    if (!document.HasValues()) return;
    Content content;
    Engine::FromValue(document.Values(), content);

    m_DefaultLocale = Locale::Parse(content.defaultLocale);
    m_LocaleFallbacks = std::move(content.localeFallbacks);
    m_CustomFallbacks = std::move(content.customFallbacks);
    // One that cannot be read is left out: the language list gives every entry a button.
    m_SupportedLocales.clear();
    for (const std::string& id : content.supportedLocales) {
        if (const std::optional<Locale> locale = Locale::Parse(id)) {
            m_SupportedLocales.push_back(*locale);
        } else {
            Engine::Log::Error("The supported locale \"{}\" is not a locale, and is left out.", id);
        }
    }
}

bool LocalizationConfiguration::IsSupported(const Locale& locale) const {
    // The whole identifier must match, apart from case: support for en alone does not cover en-GB.
    return std::any_of(m_SupportedLocales.begin(), m_SupportedLocales.end(), [&](const Locale& supported) {
        return Engine::Strings::EqualsIgnoreCase(supported.ID(), locale.ID());
    });
}

std::vector<Locale> LocalizationConfiguration::GetFallbacks(const Locale& locale) const {
    std::vector<Locale> chain{locale};

    // Ends a circle in the authored table: with a to b and b to a, the walk from a adds b and
    // stops when a comes up again.
    std::set<std::string> visited{locale.ID()};
    const std::string* next = m_LocaleFallbacks.Find(locale.ID());
    for (; next && visited.insert(*next).second; next = m_LocaleFallbacks.Find(*next)) {
        AppendOnce(chain, Locale::Parse(*next));
    }

    // Language zh with script Hant and region TW adds zh with Hant, zh with TW, and then zh alone.
    if (!locale.GetScript().IsEmpty()) AppendOnce(chain, Locale(locale.GetLanguage(), {}, locale.GetScript()));
    if (!locale.GetRegion().IsEmpty()) AppendOnce(chain, Locale(locale.GetLanguage(), locale.GetRegion()));
    AppendOnce(chain, Locale(locale.GetLanguage()));

    // By index, because the chain grows inside the loop and added targets have their own targets
    // looked up. It ends because AppendOnce takes no identifier twice.
    for (size_t i = 0; i < chain.size(); ++i) {
        if (const std::string* target = m_CustomFallbacks.Find(chain[i].ID()))
            AppendOnce(chain, Locale::Parse(*target));
    }
    return chain;
}

}  // namespace Tavix::Localization::Configurations
