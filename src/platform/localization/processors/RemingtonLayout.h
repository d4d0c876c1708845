#pragma once

#include <span>
#include <string_view>

namespace Tavix::Localization::Processors {

struct RemingtonKey {
    std::u32string_view unicode;
    std::u32string_view glyphs;  // not yet shifted
};

/// In the order of replacing: conjuncts come before their parts.
std::span<const RemingtonKey> RemingtonLayout();

}  // namespace Tavix::Localization::Processors
