/*
 * Keeps a list of handler objects for each game event in application-wide state and calls them by
 * method name. Register admits an object only if it describes a method named like the event, and
 * Fire later uses that same name for the call.
 */
#include "core/events/GameEvents.h"

#include "engine/assets/fields/ClassInfo.h"
#include "engine/base/AppState.h"
#include "engine/base/Log.h"

namespace Tavix::Core {

using namespace Engine;

namespace {

std::vector<Ref<Object>>& HandlersOf(GameEvent gameEvent) {
    return AppState<std::map<GameEvent, std::vector<Ref<Object>>>>()[gameEvent];
}

}  // namespace

void GameEvents::Register(GameEvent gameEvent, Ref<Object> handler) {
    if (!handler) return;
    if (!ClassInfo::Of(*handler).AllFields().FindMethod(EnumName(gameEvent))) {
        return Log::Warning("Object {} doesn't handle the game event {}", handler->Name(), gameEvent);
    }
    HandlersOf(gameEvent).push_back(handler);
}

void GameEvents::Unregister(GameEvent gameEvent, Ref<Object> handler) {
    std::vector<Ref<Object>>& handlers = HandlersOf(gameEvent);
    // Takes out one entry only, so an object registered twice is still called once per Fire.
    if (const auto found = std::ranges::find(handlers, handler); found != handlers.end()) handlers.erase(found);
}

void GameEvents::Fire(GameEvent gameEvent, Ref<Object> sender, List args) {
    const Value arguments = Arguments{sender, std::move(args)};
    // Walks a copy, so handlers may register or unregister during the calls; such changes count
    // from the next Fire.
    for (const Ref<Object>& handler : std::vector(HandlersOf(gameEvent))) {
        if (handler) CallMethod(*handler, EnumName(gameEvent), arguments);
    }
}

}  // namespace Tavix::Core
