#pragma once

#include <array>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Tavix::UIComponents {

/// Looks texts up, and wraps them by the rules of the current language.
class LocalizedTextUtility {
public:
    using WidthCalculator = std::function<float(std::string_view)>;

    static constexpr std::string_view SPACE = " ";
    /// Marks where a line may break in a language that has no spaces.
    static constexpr std::string_view ZERO_WIDTH_SPACE = "\u200B";
    static constexpr std::array<std::string_view, 2> LanguagesThatDontUseSpaces{"zh", "zh-Hant"};

    /// The default also stands in while there is no localization service.
    static std::string GetLocalizedText(std::string_view key, std::string_view defaultValue);
    /// The key is its own default.
    static std::string GetLocalizedText(std::string_view key) { return GetLocalizedText(key, key); }
    static bool LanguageUsesSpaces();

    /// Wraps each paragraph of the text. These two throw for a negative width.
    static std::string FormatMultiline(std::string_view text, float lineWidth, const WidthCalculator& widthCalculator);
    /// A word that is wider than a line gets a line of its own.
    static std::vector<std::string> SplitLines(std::string_view text, float lineWidth,
                                               const WidthCalculator& widthCalculator);
    static std::string JoinLines(std::span<const std::string> lines);
    /// Whether it begins with a hole such as "{0}".
    static bool IsStringFormattingToken(std::string_view token);
};

}  // namespace Tavix::UIComponents
