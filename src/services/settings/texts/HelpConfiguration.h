#pragma once

#include <string>
#include <vector>

#include "persistence/config/SwrveDynamicConfiguration.h"
#include "services/settings/configurations/UrlMap.h"

namespace TavixStudios::Settings::Help {

namespace JSON {

/// One how-to-play entry of the document: localization keys, and the platforms it is for.
class QuestionAnswerPair {
public:
    struct Keys {
        static constexpr std::string_view ANSWER = "Answer";
        static constexpr std::string_view PLATFORMS = "Platforms";
        static constexpr std::string_view QUESTION = "Question";
    };

    explicit QuestionAnswerPair(const Engine::Table& entry);

    const std::vector<std::string>& Platforms() const { return m_Platforms; }
    const std::string& Answer() const { return m_Answer; }
    const std::string& Question() const { return m_Question; }

private:
    std::vector<std::string> m_Platforms;
    std::string m_Answer;
    std::string m_Question;
};

}  // namespace JSON

/// The document "Help": how to play, by question and answer keys, and the address of the help pages.
class HelpConfiguration final : public ::TavixStudios::Configurations::SwrveDynamicConfiguration {
public:
    struct Keys {
        static constexpr std::string_view HELP_AND_FAQ_URL = "HelpAndFaqUrl";
        static constexpr std::string_view HOW_TO_PLAY = "HowToPlay";
    };
    /// The words that entries may carry in "Platforms".
    struct Platforms {
        static constexpr std::string_view AMAZON = "AMAZON";
        static constexpr std::string_view ANDROID = "ANDROID";
        static constexpr std::string_view GOOGLEPLAY = "GOOGLEPLAY";
        static constexpr std::string_view IOS = "IOS";
        static constexpr std::string_view TVOS = "TVOS";
    };
    /// The platforms whose entries this build shows.
    static constexpr std::string_view PLATFORM_KEYWORDS[] = {Platforms::GOOGLEPLAY, Platforms::ANDROID};

    std::string Key() const override { return "Help"; }

    /// Question key to answer key, in the document's order.
    const Engine::OrderedMap<std::string, std::string>& HowToPlay() const { return m_HowToPlay; }
    std::string HelpAndFaqUrl() const { return m_HelpAndFaqUrl.GetUrl(); }
    const ::TavixStudios::Configurations::JSON::LocalizedUrl& HelpAndFaqUrlMap() const { return m_HelpAndFaqUrl; }

    /// A pair with a question, an answer and one of this build's platforms.
    static bool ShouldShowQuestionAnswerPair(const JSON::QuestionAnswerPair* pair);

private:
    void LoadFromJsonFile(const JsonUtilities::JSONFile& document) override;

    Engine::OrderedMap<std::string, std::string> m_HowToPlay;
    ::TavixStudios::Configurations::JSON::LocalizedUrl m_HelpAndFaqUrl;
};

}  // namespace TavixStudios::Settings::Help
