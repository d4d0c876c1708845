#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// A regular expression over UTF-8, in Perl's syntax with (?<name>...) groups and inline flags such as (?i).
class Regex {
    struct Compiled;

public:
    class Match {
    public:
        /// Where the match stands in the text, in bytes.
        std::size_t Index() const { return m_Index; }
        std::size_t Length() const { return Text().size(); }
        const std::string& Text() const { return m_Groups.front(); }

        /// Empty for a group that took no part, or that the pattern lacks. Group 0 is the whole match.
        std::string Group(int number) const;
        std::string Group(std::string_view name) const;

    private:
        friend class Regex;

        std::shared_ptr<const Compiled> m_Compiled;
        std::vector<std::string> m_Groups;
        std::size_t m_Index = 0;
    };

    /// Throws ArgumentException for a malformed pattern.
    explicit Regex(std::string_view pattern, bool ignoreCase = false);

    /// These search anywhere in the text.
    bool IsMatch(std::string_view text) const { return Find(text).has_value(); }
    std::optional<Match> Find(std::string_view text) const;
    std::vector<Match> FindAll(std::string_view text) const;

    /// Replaces every match. The replacement text is taken as it stands.
    std::string Replace(std::string_view text, std::string_view replacement) const;
    std::string Replace(std::string_view text, const std::function<std::string(const Match&)>& replacement) const;

private:
    std::vector<Match> Search(std::string_view text, std::size_t limit) const;

    std::shared_ptr<const Compiled> m_Compiled;
};

}  // namespace Engine
