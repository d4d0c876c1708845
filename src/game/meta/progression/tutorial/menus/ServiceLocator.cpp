/*
 * Keeps one highlighter reference in application state, where a screen's highlighter puts itself
 * and tutorial handlers look it up.
 */
#include "game/meta/progression/tutorial/menus/ServiceLocator.h"

#include "engine/base/AppState.h"
#include "game/meta/progression/tutorial/menus/Highlighter.h"

namespace TavixStudios::Velkar::Common {
ServiceLocator::Statics& ServiceLocator::Stored() {
    // Returned by reference, so that registering and unregistering change the stored slot itself.
    return Engine::AppState<Statics>();
}

Engine::Ref<Velkar::Highlighter> ServiceLocator::Highlighter() {
    return Stored().m_Highlighter;
}

void ServiceLocator::RegisterHighlighter(Engine::Ref<Velkar::Highlighter> highlighter) {
    Stored().m_Highlighter = highlighter;
}

void ServiceLocator::UnRegisterHighlighter(Engine::Ref<Velkar::Highlighter> highlighter) {
    // A reference again: a copy would leave the slot untouched.
    Engine::Ref<Velkar::Highlighter>& slot = Stored().m_Highlighter;
    if (slot == highlighter) slot = nullptr;
}

}  // namespace TavixStudios::Velkar::Common
