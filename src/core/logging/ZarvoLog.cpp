/*
 * Checks a call's tags against a fixed table and passes on only those calls whose tags are all
 * switched on.
 */
#include "core/logging/ZarvoLog.h"

#include "engine/base/Exceptions.h"

namespace TavixStudios::Velkar::Utilities {
namespace {

constexpr std::pair<std::string_view, bool> TAG_LOOKUP[] = {
    {"DEFAULT", false},
    {"LoadingManager", false},
    {"ReferenceCounterAtlas", false},
    {"SEEDED_RANDOM", false},
};

}  // namespace

// A tag missing from the table counts as off, and the match is exact. "DEFAULT,LoadingManager"
// therefore needs both entries set to true, while a text without any tag passes, as all_of holds
// for an empty list.
bool ZarvoLog::IsEnabled(std::string_view tags) {
    return std::ranges::all_of(Detavix::SplitTags(tags), [](std::string_view tag) {
        return std::ranges::count(TAG_LOOKUP, std::pair(tag, true)) > 0;
    });
}

void ZarvoLog::Log(std::string_view tags, std::string_view message) {
    if (IsEnabled(tags)) Detavix::Log(tags, message);
}

void ZarvoLog::LogWarning(std::string_view tags, std::string_view message) {
    if (IsEnabled(tags)) Detavix::LogWarning(tags, message);
}

void ZarvoLog::LogError(std::string_view tags, std::string_view message) {
    if (IsEnabled(tags)) Detavix::LogError(tags, message);
}

void ZarvoLog::LogException(std::string_view tags, std::string_view message) {
    LogException(tags, Engine::Exception(message));
}

// Writes to the engine's log directly, so the sinks of Detavix do not receive it.
void ZarvoLog::LogException(std::string_view tags, const std::exception& exception) {
    if (IsEnabled(tags)) Engine::Log::Exception(exception);
}

}  // namespace TavixStudios::Velkar::Utilities
