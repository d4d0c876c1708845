#include "game/meta/progression/tutorial/menus/ServiceLocator.h"

#include "engine/base/AppState.h"
#include "game/meta/progression/tutorial/menus/Highlighter.h"

namespace TavixStudios::Velkar::Common {
namespace {

struct Slots {
    Engine::Ref<Velkar::Highlighter> highlighter;
};

}  // namespace

Engine::Ref<Velkar::Highlighter> ServiceLocator::Highlighter() {
    return Engine::AppState<Slots>().highlighter;
}

void ServiceLocator::RegisterHighlighter(Engine::Ref<Velkar::Highlighter> highlighter) {
    Engine::AppState<Slots>().highlighter = highlighter;
}

void ServiceLocator::UnRegisterHighlighter(Engine::Ref<Velkar::Highlighter> highlighter) {
    Engine::Ref<Velkar::Highlighter>& slot = Engine::AppState<Slots>().highlighter;
    if (slot == highlighter) slot = nullptr;
}

}  // namespace TavixStudios::Velkar::Common
