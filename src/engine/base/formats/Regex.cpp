/*
 * Wraps ICU regular expressions for UTF-8 text. The constructor compiles the pattern once, and
 * Find, FindAll and both forms of Replace go through Search, which runs a new matcher on each
 * call. Matches hold copies of their group texts and share the compiled pattern, so they can be
 * used after the Regex and the text are gone.
 */
#include "engine/base/formats/Regex.h"

#include <fmt/core.h>
#include <unicode/regex.h>

#include "engine/base/Exceptions.h"

namespace Engine {

struct Regex::Compiled {
    std::unique_ptr<icu::RegexPattern> pattern;
};

Regex::Regex(std::string_view pattern, bool ignoreCase) {
    UErrorCode status = U_ZERO_ERROR;
    auto compiled = std::make_shared<Compiled>();
    compiled->pattern.reset(icu::RegexPattern::compile(icu::UnicodeString::fromUTF8(pattern),
                                                       ignoreCase ? UREGEX_CASE_INSENSITIVE : 0, status));
    // ICU reports errors through the status, so it is checked before the pattern is stored.
    if (U_FAILURE(status))
        throw ArgumentException(fmt::format("'{}' is malformed: {}.", pattern, u_errorName(status)), "pattern");
    m_Compiled = std::move(compiled);
}

std::string Regex::Match::Group(int number) const {
    // A number out of range gives empty text, just like a group that took no part in the match.
    return number >= 0 && number < std::ssize(m_Groups) ? m_Groups[number] : "";
}

std::string Regex::Match::Group(std::string_view name) const {
    UErrorCode status = U_ZERO_ERROR;
    const int number = m_Compiled->pattern->groupNumberFromName(icu::UnicodeString::fromUTF8(name), status);
    // An unknown name sets a failure status and gives empty text rather than an exception.
    return U_SUCCESS(status) ? Group(number) : "";
}

std::optional<Regex::Match> Regex::Find(std::string_view text) const {
    const std::vector<Match> matches = Search(text, 1);
    return matches.empty() ? std::nullopt : std::optional(matches.front());
}

std::vector<Regex::Match> Regex::FindAll(std::string_view text) const {
    return Search(text, SIZE_MAX);
}

std::string Regex::Replace(std::string_view text, std::string_view replacement) const {
    // The replacement is inserted literally; a "$1" in it is not expanded.
    return Replace(text, [replacement](const Match&) { return std::string(replacement); });
}

std::string Regex::Replace(std::string_view text, const std::function<std::string(const Match&)>& replacement) const {
    std::string result;
    std::size_t copied = 0;
    for (const Match& match : FindAll(text)) {
        // Copies the text between the previous match and this one. An empty match has length 0, so
        // its replacement is inserted and no text is lost.
        result += text.substr(copied, match.Index() - copied);
        result += replacement(match);
        copied = match.Index() + match.Length();
    }
    return result.append(text.substr(copied));
}

std::vector<Regex::Match> Regex::Search(std::string_view text, std::size_t limit) const {
    UErrorCode status = U_ZERO_ERROR;
    // ICU reads the UTF-8 in place, and its positions are then byte offsets. That is why they can
    // be passed to substr here and in Replace without conversion.
    const icu::LocalUTextPointer input(utext_openUTF8(nullptr, text.data(), std::ssize(text), &status));
    const std::unique_ptr<icu::RegexMatcher> matcher(m_Compiled->pattern->matcher(status));
    // After a failure there may be no matcher to reset. The status also stops the loop before its
    // first use.
    if (U_SUCCESS(status)) matcher->reset(input.getAlias());

    std::vector<Match> matches;
    while (U_SUCCESS(status) && matches.size() < limit && matcher->find(status)) {
        Match& match = matches.emplace_back();
        // Keeps the pattern alive for looking up groups by name.
        match.m_Compiled = m_Compiled;
        match.m_Index = matcher->start(status);
        for (int group = 0; group <= matcher->groupCount(); ++group) {
            const int start = matcher->start(group, status);
            // The start is -1 for a group that took no part, such as the second one of "(a)|(b)"
            // on "a". It still gets an entry, so that group numbers stay aligned.
            match.m_Groups.emplace_back(start >= 0 ? text.substr(start, matcher->end(group, status) - start) : "");
        }
    }
    // A failure midway also ends the loop, and the matches found until then are discarded.
    if (U_FAILURE(status)) throw InvalidOperation(fmt::format("The search failed: {}.", u_errorName(status)));
    return matches;
}

}  // namespace Engine
