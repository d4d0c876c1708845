#pragma once

#include <string_view>

#include "engine/render/Material.h"
#include "engine/scene/Transform.h"

namespace TavixStudios::Extensions::GameObjectExtensions {

/// The nearest enabled T above the object; failing that, the root's T, which is disabled or none.
template <class T>
Engine::Ref<T> GetComponentInParent(const Engine::GameObject& self) {
    Engine::Ref<T> candidate;
    for (Engine::Ref<Engine::Transform> above = self.GetTransform()->Parent(); above; above = above->Parent()) {
        candidate = above->GetComponent<T>();
        if (candidate && candidate->IsEnabled()) break;
    }
    return candidate;
}

/// These reach every renderer of the tree, active or not, and give each a material of its own.
void ReplaceShader(Engine::GameObject& self, Engine::Ref<Engine::Shader> originalShader,
                   Engine::Ref<Engine::Shader> newShader);
void ChangeShaderMainColor(Engine::GameObject& self, Engine::Color color);
void ChangeShaderMainColorAlpha(Engine::GameObject& self, float alphaValue);
void ChangeShaderTextureAt(Engine::GameObject& self, std::string_view propertyName,
                           Engine::Ref<Engine::Texture> texture);

/// An unknown name is logged, and changes nothing.
void ChangeLayersRecursively(Engine::GameObject& self, std::string_view layerName);

}  // namespace TavixStudios::Extensions::GameObjectExtensions

/// Activity as older code asks for it.
namespace GameObjectPre4Support {

/// Its own flag and every ancestor's.
inline bool GetActivePre4(const Engine::GameObject& self) {
    return self.IsActiveInHierarchy();
}

/// Both set the object's own flag only; the children follow through the hierarchy.
inline void SetActivePre4(Engine::GameObject& self, bool active) {
    self.SetActive(active);
}

inline void SetActiveRecursivelyPre4(Engine::GameObject& self, bool active) {
    self.SetActive(active);
}

}  // namespace GameObjectPre4Support
