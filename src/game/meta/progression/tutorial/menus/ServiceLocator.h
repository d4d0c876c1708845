#pragma once

#include "engine/base/Ref.h"

namespace TavixStudios::Velkar {
class Highlighter;
}

namespace TavixStudios::Velkar::Common {

/// Where the menus' tutorial handlers find the highlighter of the screen that is up.
class ServiceLocator {
public:
    static Engine::Ref<Velkar::Highlighter> Highlighter();
    /// Replaces any earlier one.
    static void RegisterHighlighter(Engine::Ref<Velkar::Highlighter> highlighter);
    /// Only the registered one clears the slot.
    static void UnRegisterHighlighter(Engine::Ref<Velkar::Highlighter> highlighter);
};

}  // namespace TavixStudios::Velkar::Common
