/*
 * Fills the address table from a parsed object and answers lookups by falling from the subclass's
 * key to the default key and then to the built-in default address.
 */
#include "services/settings/configurations/UrlMap.h"

#include "platform/localization/service/ILocalizationService.h"

namespace TavixStudios::Configurations::JSON {

using namespace Engine;

void UrlMap::Load(const Table* table) {
    m_UrlMap = {};
    if (!table) return;
    for (const auto& [key, value] : *table) {
        const std::string* url = value.TryAs<std::string>();
        if (!key.empty() && url && !url->empty()) m_UrlMap.Set(key, *url);
    }
}

std::string UrlMap::GetUrl() const {
    if (const std::string* url = m_UrlMap.Find(GetKey())) return *url;
    if (const std::string* url = m_UrlMap.Find(DEFAULT_KEY)) return *url;
    return std::string(DEFAULT_URL);
}

std::optional<std::string> UrlMap::GetValue(std::string_view key) const {
    if (const std::string* url = m_UrlMap.Find(key)) return *url;
    return std::nullopt;
}

std::string LocalizedUrl::GetKey() const {
    const auto service = Tavix::Localization::Services::ILocalizationService::Find();
    // An empty key matches no entry, because Load drops empty names, so GetUrl goes on to the
    // default entry.
    if (!service || !service->GetLocale()) return {};
    return service->GetLocale()->ID();
}

}  // namespace TavixStudios::Configurations::JSON
