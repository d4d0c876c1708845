#pragma once

#include <optional>
#include <utility>

#include "engine/base/AppState.h"

namespace Engine {

/// A static data member that, like AppState, starts afresh with each application: it reads and assigns as a T.
/// Tag tells apart two such members of one type.
template <class T, class Tag>
class AppStatic {
public:
    constexpr explicit AppStatic(T initial) : m_Initial(std::move(initial)) {}
    AppStatic(const AppStatic&) = delete;
    AppStatic& operator=(const AppStatic&) = delete;

    operator T() const { return Get(); }
    AppStatic& operator=(T value) {
        Get() = std::move(value);
        return *this;
    }
    /// The value it held.
    T Exchange(T value) { return std::exchange(Get(), std::move(value)); }

private:
    struct Slot {
        std::optional<T> value;
    };
    T& Get() const {
        std::optional<T>& value = AppState<Slot>().value;
        if (!value) value = m_Initial;
        return *value;
    }

    T m_Initial;
};

}  // namespace Engine
