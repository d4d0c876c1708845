/*
 * Serves .json, .xml, .txt and .html resources with one loader, which puts whatever
 * ResourceStore::ReadFile returns into a new TextAsset without parsing or checking it.
 */
#include "engine/assets/TextAsset.h"

#include "engine/assets/Resources.h"
#include "engine/assets/loading/ResourceStore.h"

namespace Engine {
namespace {

std::unique_ptr<Asset> LoadText(const std::string& file) {
    return std::make_unique<TextAsset>(ResourceStore::ReadFile(file));
}

}  // namespace

ENGINE_ASSET_LOADER(TextAsset, ".json", &LoadText);
ENGINE_ASSET_LOADER(TextAsset, ".xml", &LoadText);
ENGINE_ASSET_LOADER(TextAsset, ".txt", &LoadText);
ENGINE_ASSET_LOADER(TextAsset, ".html", &LoadText);

}  // namespace Engine
