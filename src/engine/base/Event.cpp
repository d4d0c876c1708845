#include "engine/base/Event.h"

namespace Engine {

EventBase::Handlers& EventBase::Edit() {
    if (!m_Handlers) m_Handlers = std::make_shared<Handlers>();
    if (m_Handlers.use_count() > 1) m_Handlers = std::make_shared<Handlers>(*m_Handlers);
    std::erase_if(*m_Handlers, [](const CallbackBase& handler) { return !handler; });
    return *m_Handlers;
}

void EventBase::AddHandler(const CallbackBase& handler) {
    if (handler) Edit().push_back(handler);
}

void EventBase::RemoveHandler(const CallbackBase& handler) {
    if (!HasHandler(handler)) return;
    Handlers& handlers = Edit();
    const auto last = std::find(handlers.rbegin(), handlers.rend(), handler);
    if (last != handlers.rend()) handlers.erase(std::next(last).base());
}

void EventBase::RemoveAll(const CallbackOwner& owner) {
    if (m_Handlers) std::erase_if(Edit(), [&](const CallbackBase& handler) { return handler.IsOwnedBy(owner); });
}

bool EventBase::HasHandler(const CallbackBase& handler) const {
    return m_Handlers && std::ranges::find(*m_Handlers, handler) != m_Handlers->end();
}

int EventBase::Count() const {
    if (!m_Handlers) return 0;
    return static_cast<int>(std::ranges::count_if(*m_Handlers, [](const auto& handler) { return bool(handler); }));
}

}  // namespace Engine
