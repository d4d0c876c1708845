#pragma once

#include <array>
#include <cstring>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/base/Ref.h"

namespace Engine {

/// Whose lifetime a callback shares: a tracked object, which it does not keep, or a shared record, which it does.
class CallbackOwner {
public:
    CallbackOwner() = default;
    template <class T>
    CallbackOwner(T* owner) : CallbackOwner(Ref<T>(owner)) {
        static_assert(std::is_polymorphic_v<T>, "The owner of a callback derives from Engine::Tracked.");
    }
    template <class T>
    CallbackOwner(const Ref<T>& owner) : m_Handle(owner.GetHandle()), m_IsWeak(true) {}
    template <class T>
    CallbackOwner(const std::shared_ptr<T>& owner) : m_Kept(owner), m_IsWeak(!owner) {
        if constexpr (std::is_base_of_v<Tracked, T>) m_Handle = Detail::HandleOf(owner.get());
    }

    /// An owner that names nobody (a free function's) never goes.
    bool IsAlive() const { return !m_IsWeak || m_Handle.IsAlive(); }
    bool operator==(const CallbackOwner& other) const {
        return m_Handle == other.m_Handle && (m_Handle.WasOpened() || m_Kept == other.m_Kept);
    }

private:
    Handle m_Handle;
    std::shared_ptr<const void> m_Kept;
    bool m_IsWeak = false;
};

/// What callbacks of every signature have in common.
class CallbackBase {
public:
    /// False when empty, or when the owner is gone.
    explicit operator bool() const { return m_Body && m_Body->owner.IsAlive(); }
    /// Equal when they name the same method of the same target, the same function, or are copies of one lambda.
    bool operator==(const CallbackBase& other) const;
    bool IsOwnedBy(const CallbackOwner& owner) const { return m_Body && m_Body->owner == owner; }

protected:
    struct Body {
        virtual ~Body();
        CallbackOwner owner;
        std::array<char, 2 * sizeof(void*)> code{};  // the method's or function's address; zero for a lambda
    };

    void Adopt(Body* body, CallbackOwner owner, const void* code, size_t codeSize);

    std::shared_ptr<const Body> m_Body;
};

template <class Signature = void()>
class Callback;

/// A function to call later, dropped with its owner:
///   {this, &Beacon::OnLit}     a method (of a pointer, Ref or shared_ptr); can be removed from an event by naming it
///   again {this, [this] { ... }}     a lambda, with the owner that keeps its captures valid &FreeFunction or a lambda
///   that captures nothing
template <class Result, class... Args>
class Callback<Result(Args...)> : public CallbackBase {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class Function>
    requires(std::is_invocable_r_v<Result, Function&, Args...> &&
             (std::is_pointer_v<Function> || std::is_empty_v<Function>)) Callback(Function function) {
        if constexpr (std::is_pointer_v<Function>) {
            if (function) Adopt(new Holder<Function>(function), {}, &function, sizeof function);
        } else {
            Adopt(new Holder<Function>(function), {}, nullptr, 0);
        }
    }

    template <class Target, class Function>
    requires(std::is_member_function_pointer_v<Function> || std::is_invocable_r_v<Result, Function&, Args...>)
        Callback(const Target& target, Function function) {
        if constexpr (std::is_member_function_pointer_v<Function>) {
            auto call = [self = target ? &*target : nullptr, function](Args... args) {
                return (self->*function)(std::forward<Args>(args)...);
            };
            Adopt(new Holder<decltype(call)>(call), target, &function, sizeof function);
        } else {
            Adopt(new Holder<Function>(std::move(function)), target, nullptr, 0);
        }
    }

    /// Does nothing, and gives a default result, when empty or when the owner is gone. It may reassign itself.
    Result operator()(Args... args) const { return Invoke(*this, std::forward<Args>(args)...); }

private:
    template <class...>
    friend class Event;

    struct Callable : Body {
        virtual Result Call(Args... args) const = 0;
    };

    template <class Function>
    struct Holder final : Callable {
        explicit Holder(Function held) : function(std::move(held)) {}
        Result Call(Args... args) const override { return static_cast<Result>(function(std::forward<Args>(args)...)); }
        mutable Function function;
    };

    static Result Invoke(const CallbackBase& callback, Args... args) {
        if (!callback) return Result();
        const auto body = callback.*(&Callback::m_Body);
        return static_cast<const Callable&>(*body).Call(std::forward<Args>(args)...);
    }
};

/// The commonest callbacks, which give no result.
template <class... Args>
using Action = Callback<void(Args...)>;

}  // namespace Engine
