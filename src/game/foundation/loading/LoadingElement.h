/*
 * Names one asset by path and kind, read from data or built in code, as the unit that the loading
 * queue holds.
 */
#pragma once

#include <string>

#include "engine/assets/Fields.h"

enum class eAssetType { Null, GameObject, Material, Texture, GameEntity, Segment };
ENGINE_ENUM(eAssetType, Null, GameObject, Material, Texture, GameEntity, Segment);

/// An asset for the run's loader to fetch: `{path: Prefabs/Projectiles/Bullet, assetType: GameObject}`.
struct LoadingElement {
    static void Describe(Engine::Fields<LoadingElement>& fields) {
        fields.Required("path", &LoadingElement::path).NamesResource();
        fields.Optional("assetType", &LoadingElement::assetType);
    }

    // Goes by the path alone, wherever the folder stands in it, and ignores `assetType`.
    bool IsGameEntity() const { return path.find("Prefabs/GameEntities") != std::string::npos; }

    std::string path;
    eAssetType assetType = eAssetType::GameObject;
};
