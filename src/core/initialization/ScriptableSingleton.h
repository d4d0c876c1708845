#pragma once

#include <string>
#include <string_view>

#include "engine/assets/Resources.h"
#include "engine/base/AppState.h"

namespace Tavix::Initialization {

/// Where a class's one asset lies.
class ResourcePathAttribute {
public:
    /// A leading "/" is dropped. An empty path is logged.
    explicit ResourcePathAttribute(std::string_view path);

    const std::string& Path() const { return m_Path; }
    void SetPath(std::string path) { m_Path = std::move(path); }

private:
    std::string m_Path;
};

/// An authored asset of which there is one. T names it: `static constexpr std::string_view kResourcePath = "UI/Style";`
template <class T>
class ScriptableSingleton : public Engine::Asset {
public:
    /// Empty while there is no such asset; each call then looks again.
    static Engine::Ref<T> Instance() {
        Engine::Ref<T>& instance = Engine::AppState<State>().instance;
        if (!instance) instance = Engine::Resources::Load<T>(ResourcePathAttribute(T::kResourcePath).Path());
        return instance;
    }

    /// Never loads.
    static bool IsInstanceNull() { return !Engine::AppState<State>().instance; }

private:
    struct State {
        Engine::Ref<T> instance;
    };
};

}  // namespace Tavix::Initialization
