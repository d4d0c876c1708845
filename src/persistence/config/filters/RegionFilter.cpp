/*
 * Matches the client's country and region codes, taken from the configuration source, against an
 * entry's lists. The country is settled first, and regions only narrow a country that was matched
 * by name.
 */
#include "persistence/config/filters/RegionFilter.h"

#include "core/patterns/ServiceLocator.h"
#include "persistence/config/IConfigurationSource.h"

namespace TavixStudios::Configurations::Filtering {
namespace {

constexpr std::string_view kWildcard = "*";

bool Contains(const Engine::List& codes, std::string_view code) {
    return std::find(codes.begin(), codes.end(), Engine::Value(code)) != codes.end();
}

}  // namespace

bool RegionFilter::AreRequirementsMet(const Engine::Table& entry) {
    const auto countries = entry.Get("Countries").AsOr<Engine::List>();
    // Returns before the source is needed, so "*" holds even while the country is unknown, and
    // "Regions" is then ignored.
    if (Contains(countries, kWildcard)) return true;

    const auto source = Tavix::Core::CoreServices::Get<IConfigurationSource>();
    if (!source) return false;
    const std::string country = source->ClientCountryCode();
    if (country == IConfigurationSource::kUnknownCode || !Contains(countries, country)) return false;

    const auto regions = entry.Get("Regions").AsOr<Engine::List>();
    // An empty or missing region list means the whole country.
    return regions.empty() || Contains(regions, source->ClientRegionCode()) || Contains(regions, kWildcard);
}

}  // namespace TavixStudios::Configurations::Filtering
