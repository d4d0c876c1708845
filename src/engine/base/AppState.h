#pragma once

namespace Engine {

namespace Detail {
void DestroyAtExit(void (*destroy)());
/// The newest state first, until none is left.
void DestroyAppStates();

template <class T>
inline T* g_AppState = nullptr;
}  // namespace Detail

/// The one T of the running application: made on first use, destroyed when the application ends. It stands in for
/// static data, so that nothing runs before main and a second application in one process starts afresh.
/// T's constructor must not ask for AppState<T>() again.
template <class T>
T& AppState() {
    if (!Detail::g_AppState<T>) [[unlikely]] {
        Detail::g_AppState<T> = new T();
        Detail::DestroyAtExit([] {
            delete Detail::g_AppState<T>;
            Detail::g_AppState<T> = nullptr;
        });
    }
    return *Detail::g_AppState<T>;
}

/// Null until AppState<T>() has been called.
template <class T>
T* FindAppState() {
    return Detail::g_AppState<T>;
}

}  // namespace Engine
