#pragma once

#include <string_view>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneManager.h"

namespace Tavix::Initialization::InitializerUtility {

/// A copy of an asset, a template or a template's component. It lasts until it is destroyed.
template <class T>
Engine::Ref<T> CopyOf(const Engine::Ref<T>& original) {
    if constexpr (std::is_base_of_v<Engine::Asset, T>) {
        return Engine::Clone(original).Release();
    } else {
        return Engine::Instantiate(original);
    }
}

/// A copy of the resource, or none.
template <class T>
Engine::Ref<T> CreateResourceInstance(std::string_view path) {
    const Engine::Ref<T> original = Engine::Resources::Load<T>(path);
    return original ? CopyOf(original) : nullptr;
}

/// Copies of the entries that are set, in order.
template <class T>
std::vector<Engine::Ref<T>> Instantiate(const std::vector<Engine::Ref<T>>& targets) {
    std::vector<Engine::Ref<T>> copies;
    for (const Engine::Ref<T>& target : targets) {
        if (target) copies.push_back(CopyOf(target));
    }
    return copies;
}

/// T is GameObject or a component.
template <class T>
void DontDestroyOnLoad(const std::vector<Engine::Ref<T>>& targets) {
    for (const Engine::Ref<T>& target : targets) {
        if (target) Engine::DontDestroyOnLoad(target->GetTransform()->GetGameObject());
    }
}

}  // namespace Tavix::Initialization::InitializerUtility
