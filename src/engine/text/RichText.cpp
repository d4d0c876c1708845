/*
 * Reads styled text in one forward pass: Next consumes the tags at the current offset, then
 * decodes one character and gives it the look in force. Bold and italic are counted by depth,
 * while colours and sizes are stacks whose last entry applies. A tag that ApplyTag refuses is left
 * in place and read as ordinary characters.
 */
#include "engine/text/RichText.h"

#include <charconv>

#include <unicode/utf8.h>

namespace Engine {
namespace {

constexpr std::pair<std::string_view, Color> NAMED_COLORS[] = {
    {"white", Color::White},   {"black", Color::Black},
    {"grey", Color::Gray},     {"red", Color::Red},
    {"green", Color::Green},   {"blue", Color::Blue},
    {"yellow", Color::Yellow}, {"orange", Color::FromRgb(0xFFA500)},
    {"cyan", Color::Cyan},     {"magenta", Color::Magenta}};

std::optional<Color> ParseColor(std::string_view value) {
    for (const auto& [name, color] : NAMED_COLORS) {
        if (name == value) return color;
    }
    return Color::TryParse(value);
}

// A trailing percent sign scales the base size: 150% of 20 is 30. Reading stops after the number,
// so 12px gives 12.
std::optional<float> ParseSize(std::string_view value, float baseSize) {
    float size = 0;
    const auto [rest, error] = std::from_chars(value.begin(), value.end(), size);
    // from_chars also accepts infinity and NaN, which the last test turns away.
    if (error != std::errc() || size <= 0 || !std::isfinite(size)) return std::nullopt;
    return value.ends_with('%') ? baseSize * size / 100 : size;
}

// False without a value, so that a tag whose colour or size cannot be read remains visible text.
template <class T>
bool Push(std::vector<T>& stack, std::optional<T> value) {
    if (value) stack.push_back(*value);
    return value.has_value();
}

}  // namespace

RichTextReader::RichTextReader(std::string_view text, bool followsTags, const StyledCharacter& base)
    : m_Text(text), m_FollowsTags(followsTags), m_Base(base) {}

std::optional<StyledCharacter> RichTextReader::Next() {
    while (m_FollowsTags && SkipTag()) continue;
    const int length = static_cast<int>(m_Text.size());
    if (m_Offset >= length) return std::nullopt;

    StyledCharacter character = m_Base;
    // Stored before decoding, because the macro below moves m_Offset past the character.
    character.offset = m_Offset;
    UChar32 code = 0;
    U8_NEXT_OR_FFFD(reinterpret_cast<const std::uint8_t*>(m_Text.data()), m_Offset, length, code);
    character.code = code;
    // Tags can only add to the base look: a bold base stays bold outside them.
    character.isBold |= m_BoldDepth > 0;
    character.isItalic |= m_ItalicDepth > 0;
    if (!m_Colors.empty()) character.color = m_Colors.back();
    if (!m_Sizes.empty()) character.size = m_Sizes.back();
    return character;
}

bool RichTextReader::SkipTag() {
    const std::string_view rest = m_Text.substr(m_Offset);
    // A bracket that is never closed is no tag.
    const std::size_t end = rest.starts_with('<') ? rest.find('>') : rest.npos;
    if (end == rest.npos) return false;

    const std::string_view tag = rest.substr(1, end - 1);
    const std::size_t equals = tag.find('=');
    std::string_view value = equals != tag.npos ? tag.substr(equals + 1) : "";
    // Strips one pair of quotes. The length test keeps a lone quote from counting as both ends.
    if (value.size() >= 2 && value.starts_with('"') && value.ends_with('"')) value = value.substr(1, value.size() - 2);
    if (!ApplyTag(tag.substr(0, equals), value)) return false;
    // For <b> the closing bracket is at 2, so the offset moves on by 3.
    m_Offset += static_cast<int>(end) + 1;
    return true;
}

bool RichTextReader::ApplyTag(std::string_view name, std::string_view value) {
    if (name == "color") return Push(m_Colors, ParseColor(value));
    // Percentages refer to the base size even inside another size tag, so they do not multiply
    // when nested.
    if (name == "size") return Push(m_Sizes, ParseSize(value, m_Base.size));

    if (name == "b") {
        ++m_BoldDepth;
    } else if (name == "i") {
        ++m_ItalicDepth;
    } else if (name == "/b") {
        // Held at 0, so that a stray closing tag does not cancel a later opening one.
        m_BoldDepth = std::max(m_BoldDepth - 1, 0);
    } else if (name == "/i") {
        m_ItalicDepth = std::max(m_ItalicDepth - 1, 0);
    } else if (name == "/color") {
        if (!m_Colors.empty()) m_Colors.pop_back();
    } else if (name == "/size") {
        if (!m_Sizes.empty()) m_Sizes.pop_back();
    } else {
        return false;
    }
    return true;
}

}  // namespace Engine
