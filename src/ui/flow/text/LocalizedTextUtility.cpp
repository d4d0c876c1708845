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

/// The pieces between which a line may break, each with the space that follows it. A language without spaces
/// breaks at its zero-width marks and adds nothing to its words, but an ordinary space, such as one between two
/// Latin words of such a text, stays where it was written.
std::vector<std::string> Tokenize(std::string_view text) {
    const bool usesSpaces = LocalizedTextUtility::LanguageUsesSpaces();
    const std::string_view mark = LocalizedTextUtility::ZERO_WIDTH_SPACE;
    std::vector<std::string> tokens;
    size_t position = 0;
    while (position <= text.size()) {
        const size_t space = std::min(text.find(' ', position), text.size());
        const size_t zeroWidth = std::min(text.find(mark, position), text.size());
        const size_t end = std::min(space, zeroWidth);
        const std::string token = Strings::Trim(text.substr(position, end - position));
        if (!token.empty()) tokens.push_back(token + (usesSpaces || (end == space && end < text.size()) ? " " : ""));
        position = end + (end == zeroWidth && end < text.size() ? mark.size() : 1);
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
    if (!widthCalculator) throw ArgumentNull("widthCalculator");
    if (lineWidth < 0.0f) throw ArgumentOutOfRange("lineWidth");

    std::vector<std::string> lines;
    std::string line;
    float width = 0.0f;
    for (std::string& piece : Tokenize(text)) {
        float pieceWidth = widthCalculator(piece);
        if (width + pieceWidth >= lineWidth) {
            // A closing mark ends the line it belongs to rather than beginning the next. The rest of the word keeps
            // its space, or it would run into the word after it.
            size_t firstEnd = 0;
            if (ClingsToPrevious(Strings::NextCodePoint(piece, firstEnd)) && !IsStringFormattingToken(piece)) {
                line += piece.substr(0, firstEnd);
                piece.erase(0, firstEnd);
                pieceWidth = widthCalculator(piece);
            }
            // A mark that went up alone leaves only its space behind, which is no line of its own.
            if (!Strings::IsBlank(line)) lines.push_back(Strings::Trim(line));
            line.clear();
            width = pieceWidth;
        } else {
            width += pieceWidth;
        }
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
