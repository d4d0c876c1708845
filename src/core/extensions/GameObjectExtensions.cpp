/*
 * Applies material and layer changes to an object's whole tree. The material functions first
 * gather the materials through OwnMaterials, then change those that qualify. The layer function
 * resolves the name once and hands the number to the object's own recursive setter.
 */
#include "core/extensions/GameObjectExtensions.h"

#include "engine/base/Log.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Layers.h"

using namespace Engine;

namespace TavixStudios::Extensions::GameObjectExtensions {
namespace {

// Holds at most one material for each renderer and skips renderers without one. Gathering alone
// already gives a renderer its own material, even if the caller then leaves it unchanged.
std::vector<Ref<Material>> OwnMaterials(GameObject& root) {
    std::vector<Ref<Material>> materials;
    for (const Ref<Renderer>& renderer : root.GetComponentsInChildren<Renderer>(Search::IncludeInactive)) {
        if (const Ref<Material> material = renderer->GetMaterial()) materials.push_back(material);
    }
    return materials;
}

}  // namespace

void ReplaceShader(GameObject& self, Ref<Shader> originalShader, Ref<Shader> newShader) {
    for (const Ref<Material>& material : OwnMaterials(self)) {
        if (material->GetShader() == originalShader) material->SetShader(newShader);
    }
}

void ChangeShaderMainColor(GameObject& self, Color color) {
    for (const Ref<Material>& material : OwnMaterials(self)) {
        if (material->HasProperty(Material::MAIN_COLOR)) material->SetColor(color);
    }
}

void ChangeShaderMainColorAlpha(GameObject& self, float alphaValue) {
    for (const Ref<Material>& material : OwnMaterials(self)) {
        // Red, green and blue come from the material's present color; only alpha is replaced.
        if (material->HasProperty(Material::MAIN_COLOR)) material->SetColor(material->GetColor().WithAlpha(alphaValue));
    }
}

void ChangeShaderTextureAt(GameObject& self, std::string_view propertyName, Ref<Texture> texture) {
    for (const Ref<Material>& material : OwnMaterials(self)) material->SetTexture(propertyName, texture);
}

void ChangeLayersRecursively(GameObject& self, std::string_view layerName) {
    const int layer = Layers::Find(layerName);
    // A negative index means that the name is unknown, so this returns before any object is
    // touched.
    if (layer < 0) return Log::Error("There is no layer \"{}\".", layerName);
    self.SetLayerRecursively(layer);
}

}  // namespace TavixStudios::Extensions::GameObjectExtensions
