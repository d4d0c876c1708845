/*
 * Translates between layer names and numbers through the application settings, and builds masks
 * from names.
 */
#include "engine/scene/Layers.h"

#include "engine/device/ApplicationSettings.h"

namespace Engine {

int Layers::Find(std::string_view name) {
    for (const auto& [layer, layerName] : ApplicationSettings::Get().layers) {
        if (layerName == name) return layer;
    }
    return -1;
}

std::string Layers::NameOf(int layer) {
    const auto& layers = ApplicationSettings::Get().layers;
    const auto found = layers.find(layer);
    return found == layers.end() ? "" : found->second;
}

LayerMask LayerMask::Of(std::initializer_list<std::string_view> names) {
    LayerMask mask;
    // Names of layers 0 and 3 give 1 | 8 = 9. An unknown name gives -1, which OfLayer turns into
    // no bits.
    for (const std::string_view name : names) mask = mask | OfLayer(Layers::Find(name));
    return mask;
}

}  // namespace Engine
