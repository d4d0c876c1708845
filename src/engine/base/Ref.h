#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <type_traits>

#include "engine/base/Handle.h"

namespace Engine {

namespace Detail {
/// `context` is the signature of the Ref's function, which names its type even where that is incomplete.
[[noreturn]] void ThrowNullReference(const char* context);

template <class T>
Handle HandleOf(const T* target) {
    if constexpr (std::is_base_of_v<Tracked, T>) {
        return target ? target->GetHandle() : Handle();
    } else {
        const auto* tracked = dynamic_cast<const Tracked*>(target);  // an interface of a tracked object
        if (target && !tracked) ThrowNullReference(__PRETTY_FUNCTION__);
        return tracked ? tracked->GetHandle() : Handle();
    }
}
}  // namespace Detail

/// A reference that owns nothing and tests false once its target is gone. T is a Tracked class or an interface of one.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(U* target) : m_Target(target), m_Handle(Detail::HandleOf(target)) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other)
        : m_Target(other.Get()), m_Handle(other.GetHandle()) {}

    /// Null once the target is gone. Do not keep the pointer beyond the current call.
    T* Get() const { return m_Handle.IsAlive() ? m_Target : nullptr; }
    explicit operator bool() const { return m_Handle.IsAlive(); }

    /// Throws NullReference when there is no target.
    T* operator->() const {
        if (!m_Handle.IsAlive()) Detail::ThrowNullReference(__PRETTY_FUNCTION__);
        return m_Target;
    }
    T& operator*() const { return *operator->(); }

    /// Empty when the target is not a U.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    Handle GetHandle() const { return m_Handle; }

    /// All references without a target are equal.
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return m_Handle == other.GetHandle() || (!*this && !other);
    }
    template <class U>
    bool operator==(U* other) const {
        return *this == Ref<U>(other);
    }
    bool operator==(std::nullptr_t) const { return !*this; }
    /// An arbitrary order for map keys, which does not change when the target goes.
    bool operator<(const Ref& other) const { return m_Handle.Bits() < other.m_Handle.Bits(); }

private:
    T* m_Target = nullptr;
    Handle m_Handle;
};

template <class T>
Ref(T*) -> Ref<T>;

}  // namespace Engine

template <class T>
struct std::hash<Engine::Ref<T>> {
    size_t operator()(const Engine::Ref<T>& ref) const { return ref.GetHandle().Bits(); }
};
