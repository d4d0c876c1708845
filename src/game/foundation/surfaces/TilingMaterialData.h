#pragma once

#include "engine/assets/Fields.h"
#include "engine/scene/Asset.h"

enum class eTilingType {
    EMPTY,
    SidewalkLeft,
    SidewalkRight,
    ForestLeft,
    ForestRight,
    ConcreteBarrierLeft,
    ConcreteBarrierRight,
    Grass,
    Dirt,
    WhiteLine,
    Road,
    BaseWallLeft,
    TreeLeft,
    TreeRight,
    ForestRoadGrass,
    BaseFloor,
    BaseOuterWall,
    CliffRight,
    YellowLine,
    LightMud,
    ForestWallLeft,
    ForestWallRight,
    ForestRoad,
    BaseWallRight,
    Cliff01Left,
    Cliff01Right,
    Cliff01Left_Shadow,
    RiverPatern,
    ValknBaseFloor,
};
ENGINE_ENUM(eTilingType, EMPTY, SidewalkLeft, SidewalkRight, ForestLeft, ForestRight, ConcreteBarrierLeft,
            ConcreteBarrierRight, Grass, Dirt, WhiteLine, Road, BaseWallLeft, TreeLeft, TreeRight, ForestRoadGrass,
            BaseFloor, BaseOuterWall, CliffRight, YellowLine, LightMud, ForestWallLeft, ForestWallRight, ForestRoad,
            BaseWallRight, Cliff01Left, Cliff01Right, Cliff01Left_Shadow, RiverPatern, ValknBaseFloor);

/// How one kind of ground strip is laid.
struct TilingData {
    static void Describe(Engine::Fields<TilingData>& fields);

    eTilingType UV_Key = eTilingType::EMPTY;
    float m_Width = 0.0f;
    float m_SelfOffset = 0.0f;  ///< Its sideways shift among other strips.
    float m_LeftOffset = 0.0f;  ///< How far it overlaps its neighbour on that side.
    float m_RightOffset = 0.0f;
    float m_SingularOffset = 0.0f;  ///< Its sideways shift when it is alone.
    float m_ZDepth = 0.0f;
    Engine::Color m_RampColor{0.0f, 0.0f, 0.0f, 0.0f};  ///< All 0 leaves the colour to the entity.
    bool m_UseSpriteMap = false;  ///< The material repeats only the part of its texture from m_UVMin to m_UVMax.
    Engine::Vector2 m_UVMin;
    Engine::Vector2 m_UVMax;
    bool m_SwapAxis = false;
    Engine::Vector2 m_WorldUVTiling;  ///< With both above 0, the texture is anchored in the world at this size.
};

/// The table of all kinds of ground strip.
class TilingMaterialData final : public Engine::Asset {
public:
    static void Describe(Engine::Fields<TilingMaterialData>& fields);

    /// The first entry of that type, or null.
    const TilingData* GetTilingData(eTilingType type) const;

private:
    std::vector<TilingData> TilingMaterialDataList;
};
