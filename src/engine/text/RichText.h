#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"

namespace Engine {

/// A character, with the look that the tags around it give it.
struct StyledCharacter {
    char32_t code = 0;
    int offset = 0;  ///< Of its first byte in the text.
    bool isBold = false;
    bool isItalic = false;
    float size = 0;
    std::optional<Color> color;
};

/// Reads UTF-8 text a character at a time, following the tags b, i, color=#rrggbb[aa] or a colour's name, and size=N
/// or size=N%. Anything else between angle brackets is ordinary text, and a damaged sequence reads as U+FFFD.
class RichTextReader {
public:
    /// `base` is the look outside all tags. The text must outlive the reader.
    RichTextReader(std::string_view text, bool followsTags, const StyledCharacter& base);

    /// Nothing at the end.
    std::optional<StyledCharacter> Next();

private:
    bool SkipTag();
    bool ApplyTag(std::string_view name, std::string_view value);

    std::string_view m_Text;
    bool m_FollowsTags;
    StyledCharacter m_Base;
    int m_Offset = 0;
    int m_BoldDepth = 0;
    int m_ItalicDepth = 0;
    std::vector<Color> m_Colors;
    std::vector<float> m_Sizes;
};

}  // namespace Engine
