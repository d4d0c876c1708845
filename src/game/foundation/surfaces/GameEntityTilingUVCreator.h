#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "game/foundation/surfaces/TilingMaterialData.h"

/// The recipe of a special piece of ground, for the authoring tools: which strips it lays, in which order and whether
/// flipped. The game itself never reads it.
class GameEntityTilingUVCreator final : public Engine::Component {
public:
    /// How finely the piece's curve is sampled.
    static constexpr int PATH_MESH_NUM_SECTIONS = 50;
    static constexpr std::string_view MATERIAL_KEY = "MATERIAL_KEY";
    /// Where the made template goes, named by `m_Id`.
    static constexpr std::string_view PREFAB_PATH_FORMAT = "Prefabs/GameEntities/Ground/Special/{0}";

    GameEntityTilingUVCreator() : Component(Passive{}) {}

    static void Describe(Engine::Fields<GameEntityTilingUVCreator>& fields);

    const std::string& Id() const { return m_Id; }
    const std::vector<eTilingType>& TiledPieces() const { return m_TiledPieces; }
    bool IsLayerOrderFlipped() const { return m_IsLayerOrderFlipped; }
    bool Flip() const { return m_Flip; }

private:
    std::string m_Id = "newPrefab";
    std::vector<eTilingType> m_TiledPieces;
    bool m_IsLayerOrderFlipped = false;
    bool m_Flip = false;
};
