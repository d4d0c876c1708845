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

private:
    struct Statics {
        Engine::Ref<Velkar::Highlighter> m_Highlighter;
    };
    static Statics& Stored();
};

}  // namespace TavixStudios::Velkar::Common
