/*
 * Turns the help document into an ordered map from question key to answer key, plus a table of
 * help addresses. Each list element is read into a temporary pair, filtered by completeness and
 * platform, and added to a local map that replaces the member at the end.
 */
#include "services/settings/texts/HelpConfiguration.h"

#include <algorithm>

#include "core/logging/Detavix.h"
#include "engine/assets/Fields.h"

namespace TavixStudios::Settings::Help {

using namespace Engine;

ENGINE_CLASS(HelpConfiguration, ::TavixStudios::Configurations::SwrveDynamicConfiguration);

namespace {

constexpr std::string_view kTag = "TavixSettings";

// A missing or non-string value becomes an empty string, which the filter later turns down.
std::string TextOf(const Table& table, std::string_view key) {
    const std::string* text = table.Get(key).TryAs<std::string>();
    return text ? *text : std::string();
}

}  // namespace

JSON::QuestionAnswerPair::QuestionAnswerPair(const Table& entry)
    : m_Answer(TextOf(entry, Keys::ANSWER)), m_Question(TextOf(entry, Keys::QUESTION)) {
    if (const List* platforms = entry.Get(Keys::PLATFORMS).TryAs<List>()) {
        for (const Value& platform : *platforms) {
            const std::string* name = platform.TryAs<std::string>();
            if (name && !name->empty()) m_Platforms.push_back(*name);
        }
    }
}

bool HelpConfiguration::ShouldShowQuestionAnswerPair(const JSON::QuestionAnswerPair* pair) {
    if (!pair) return true;
    if (pair->Question().empty() || pair->Answer().empty()) return false;
    // One exact match is enough: "IOS" with "ANDROID" is shown, while "IOS" alone or "android" is
    // not.
    return std::ranges::any_of(pair->Platforms(), [](const std::string& platform) {
        return std::ranges::find(PLATFORM_KEYWORDS, platform) != std::end(PLATFORM_KEYWORDS);
    });
}

void HelpConfiguration::LoadFromJsonFile(const JsonUtilities::JSONFile& document) {
    // Without a table here, the addresses loaded earlier stay.
    if (const Table* urls = document.Values().Get(Keys::HELP_AND_FAQ_URL).TryAs<Table>()) m_HelpAndFaqUrl.Load(*urls);

    OrderedMap<std::string, std::string> howToPlay;
    if (const List* entries = document.Values().Get(Keys::HOW_TO_PLAY).TryAs<List>()) {
        for (const Value& element : *entries) {
            const Table* entry = element.TryAs<Table>();
            if (!entry) continue;
            // An entry without "Platforms" is for no platform, so it is not shown.
            const JSON::QuestionAnswerPair pair(*entry);
            if (!ShouldShowQuestionAnswerPair(&pair)) continue;
            // The first answer to a question is kept; a repeat is only logged.
            if (!howToPlay.TryAdd(pair.Question(), pair.Answer())) {
                Detavix::LogWarningFormat(
                    kTag, "Attempted to add the same {0} twice. Check your Help.json file for conflicts.",
                    pair.Question());
            }
        }
    }
    // Replaced even when the document has no list, which leaves the map empty.
    m_HowToPlay = std::move(howToPlay);
}

}  // namespace TavixStudios::Settings::Help
