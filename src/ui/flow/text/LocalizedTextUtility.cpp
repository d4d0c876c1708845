#include "ui/flow/text/LocalizedTextUtility.h"

#include <unicode/uchar.h>

#include "engine/base/Format.h"
#include "engine/base/Strings.h"
#include "platform/localization/service/ILocalizationService.h"

using namespace Engine;
using Tavix::Localization::Services::ILocalizationService;

namespace Tavix::UIComponents {

namespace {

/// Punctuation that belongs with what comes before it. Opening marks stay with their word.
bool ClingsToPrevious(char32_t codePoint) {
    const bool opens =
        (U_GET_GC_MASK(codePoint) & (U_GC_PS_MASK | U_GC_PI_MASK)) || codePoint == U'¡' || codePoint == U'¿';
    return u_ispunct(codePoint) && !opens;
}

/// For a translation without break marks: a line may begin at any ideograph, and after any space.
std::vector<std::string> SplitAtIdeographs(std::string_view text) {
    std::vector<std::string> tokens(1);
    char32_t previous = 0;
    for (size_t position = 0; position < text.size();) {
        const char32_t codePoint = Strings::NextCodePoint(text, position);
        const bool mayBreak = previous == U' ' || u_hasBinaryProperty(codePoint, UCHAR_IDEOGRAPHIC);
        const bool followsOpening = u_ispunct(previous) && !ClingsToPrevious(previous);
        if (mayBreak && !followsOpening) tokens.emplace_back();
        Strings::AppendCodePoint(tokens.back(), codePoint);
        previous = codePoint;
    }
    return tokens;
}

/// The pieces between which a line may break, each with the space that follows it.
std::vector<std::string> Tokenize(std::string_view text) {
    const bool usesSpaces = LocalizedTextUtility::LanguageUsesSpaces();
    if (!usesSpaces && !Strings::Contains(text, LocalizedTextUtility::ZERO_WIDTH_SPACE)) return SplitAtIdeographs(text);

    std::vector<std::string> tokens;
    for (const std::string& word :
         Strings::Split(Strings::Replace(text, LocalizedTextUtility::ZERO_WIDTH_SPACE, " "), ' ')) {
        if (!Strings::IsBlank(word)) tokens.push_back(Strings::Trim(word) + (usesSpaces ? " " : ""));
    }
    return tokens;
}

}  // namespace

std::string LocalizedTextUtility::GetLocalizedText(std::string_view key, std::string_view defaultValue) {
    const Ref<ILocalizationService> service = ILocalizationService::Find();
    return service ? service->GetText(key, defaultValue) : std::string(defaultValue);
}

bool LocalizedTextUtility::LanguageUsesSpaces() {
    const Ref<ILocalizationService> service = ILocalizationService::Find();
    if (!service || !service->GetLocale()) return true;
    return std::ranges::count(LanguagesThatDontUseSpaces, service->GetLocale()->ID()) == 0;
}

std::string LocalizedTextUtility::FormatMultiline(std::string_view text, float lineWidth,
                                                  const WidthCalculator& widthCalculator) {
    std::vector<std::string> paragraphs = Strings::Split(text, '\n');
    for (std::string& paragraph : paragraphs) paragraph = JoinLines(SplitLines(paragraph, lineWidth, widthCalculator));
    return Strings::Join(paragraphs, "\n");
}

std::vector<std::string> LocalizedTextUtility::SplitLines(std::string_view text, float lineWidth,
                                                          const WidthCalculator& widthCalculator) {
    if (lineWidth < 0.0f) throw ArgumentOutOfRange("lineWidth");

    std::vector<std::string> lines;
    std::string line;
    float width = 0.0f;
    for (std::string& piece : Tokenize(text)) {
        if (!line.empty() && !piece.empty() && width + widthCalculator(piece) >= lineWidth) {
            size_t firstEnd = 0;
            if (ClingsToPrevious(Strings::NextCodePoint(piece, firstEnd)) && !IsStringFormattingToken(piece)) {
                line += piece.substr(0, firstEnd);
                piece.erase(0, firstEnd);
            }
            lines.push_back(Strings::Trim(std::exchange(line, {})));
            width = 0.0f;
        }
        width += widthCalculator(piece);
        line += piece;
    }
    if (!Strings::IsBlank(line)) lines.push_back(Strings::Trim(line));
    return lines;
}

std::string LocalizedTextUtility::JoinLines(std::span<const std::string> lines) {
    return Strings::Trim(Strings::Join(lines, "\n"));
}

bool LocalizedTextUtility::IsStringFormattingToken(std::string_view token) {
    const size_t end = token.find('}');
    return token.starts_with('{') && end != std::string_view::npos &&
           TryParse<int>(token.substr(1, end - 1), NumberStyle::Any);
}

}  // namespace Tavix::UIComponents
