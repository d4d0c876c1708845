/*
 * Tests the device's system version against an entry's list of exact versions and its four bounds,
 * all of which must pass. The list compares text, while the bounds compare parsed versions. A
 * condition that is absent passes.
 */
#include "persistence/config/filters/OSVersionFilter.h"

#include "core/logging/Detavix.h"
#include "core/patterns/ServiceLocator.h"
#include "engine/base/Version.h"
#include "persistence/config/IConfigurationDevice.h"

namespace TavixStudios::Configurations::Filtering {
namespace {

using Engine::Version;

std::optional<Version> ReadVersion(const std::string& text, std::string_view errorFormat) {
    // A version needs at least two parts to parse, so "8" is read as "8.0".
    const auto version = Version::TryParse(text.find('.') == text.npos ? text + ".0" : text);
    if (!version) Detavix::LogErrorFormat("OSVersionFilter", errorFormat, text);
    return version;
}

template <class Compare>
bool MeetsBound(const Engine::Table& entry, std::string_view key, const std::string& deviceText, Compare compare) {
    if (!entry.Contains(key)) return true;
    const std::string targetText = entry.Get(key).ToString();
    // A bound that is present but empty fails the entry, unlike one that is absent.
    if (targetText.empty()) return false;
    const auto device = ReadVersion(deviceText, "Unable to parse Hardware Manager OS version: {0}");
    // The target is parsed only if the device's version was, so one failure logs one error and the
    // bound is not met.
    const auto target = device ? ReadVersion(targetText, "Unable to parse target OS version: {0}") : std::nullopt;
    return target && compare(*device, *target);
}

bool IsListed(const Engine::Table& entry, std::string_view key, const std::string& deviceText) {
    // As text, "8.1" does not match a device that reports "8.1.0".
    return !entry.Contains(key) ||
           std::ranges::any_of(entry.Get(key).AsOr<Engine::List>(),
                               [&](const Engine::Value& item) { return item.ToString() == deviceText; });
}

}  // namespace

bool OSVersionFilter::AreRequirementsMet(const Engine::Table& entry) {
    const auto device = Tavix::Core::CoreServices::Get<IConfigurationDevice>();
    // With no device the version is empty, so an entry with any bound fails.
    const std::string version = device ? device->GetOSVersion() : "";
    return IsListed(entry, "AnyOSVersion", version) && MeetsBound(entry, "GreaterThan", version, std::greater()) &&
           MeetsBound(entry, "GreaterThanOrEqual", version, std::greater_equal()) &&
           MeetsBound(entry, "LessThan", version, std::less()) &&
           MeetsBound(entry, "LessThanOrEqual", version, std::less_equal());
}

}  // namespace TavixStudios::Configurations::Filtering
