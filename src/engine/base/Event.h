#pragma once

#include <vector>

#include "engine/base/Callback.h"

namespace Engine {

class EventBase {
public:
    /// Removes every handler of that owner, lambdas too.
    void RemoveAll(const CallbackOwner& owner);
    void Clear() { m_Handlers.reset(); }
    /// Handlers whose owner is gone do not count.
    int Count() const;
    bool HasHandlers() const { return Count() > 0; }

protected:
    using Handlers = std::vector<CallbackBase>;

    void AddHandler(const CallbackBase& handler);
    void RemoveHandler(const CallbackBase& handler);
    bool HasHandler(const CallbackBase& handler) const;

    std::shared_ptr<Handlers> m_Handlers;  // shared with raises in progress and with copies; copied before a change

private:
    Handlers& Edit();
};

/// An ordered list of handlers. A raise calls the list as it was when the raise began, skipping handlers whose owner
/// has gone, so handlers may add, remove, raise again, or destroy the event itself.
template <class... Args>
class Event : public EventBase {
public:
    using Handler = Callback<void(Args...)>;

    /// A handler added twice is called twice. An empty one is ignored.
    void Add(const Handler& handler) { AddHandler(handler); }
    template <class Target, class Function>
    void Add(const Target& target, Function function) {
        AddHandler(Handler(target, std::move(function)));
    }

    /// Takes out the last copy of the handler, if there is one.
    void Remove(const Handler& handler) { RemoveHandler(handler); }
    template <class Target, class Method>
    requires std::is_member_function_pointer_v<Method>
    void Remove(const Target& target, Method method) { RemoveHandler(Handler(target, method)); }

    bool Contains(const Handler& handler) const { return HasHandler(handler); }

    /// An exception from a handler ends the raise and reaches the caller.
    void Raise(Args... args) const {
        if (const auto handlers = m_Handlers) {
            for (const CallbackBase& handler : *handlers) Handler::Invoke(handler, args...);
        }
    }
    void operator()(Args... args) const { Raise(args...); }
};

}  // namespace Engine
