#pragma once

#include "core/geometry/PathPoints.h"
#include "game/foundation/entities/GameEntity.h"
#include "game/foundation/surfaces/TilingMaterialData.h"

namespace Engine {
class MeshRenderer;
}

/// Ground: textured strips side by side along one curve. The spawner tells each strip where its texture starts, so
/// that it runs on from the segment before.
class GameEntityTilingUV final : public GameEntity {
public:
    static constexpr std::string_view TILING_DATA_ASSET_PATH =
        "Assets/Resources/DynamicConfigs/TilingMaterialData.asset";
    static constexpr float MESH_TILING_DISTANCE = 1.0f;
    static constexpr int NUM_VERTICES_WIDE = 2;
    /// How far the shadow lies behind the first strip, in two steps.
    static constexpr float SHADOW_DEPTH = 0.05f;
    /// Keys that records may carry, though the ground takes its width and its side from its strips.
    static constexpr std::string_view WIDTH_KEY = "WIDTH_KEY";
    static constexpr std::string_view MIRROR_KEY = "MIRROR_KEY";
    /// Stretches a straight surface.
    static constexpr std::string_view LENGTH_KEY = "LENGTH_KEY";
    static constexpr std::string_view FLIP_KEY = "FLIP_KEY";
    static constexpr std::string_view ORDER_FLIPPED_KEY = "ORDER_LAYER_FLIPPED_KEY";

    static void Describe(Engine::Fields<GameEntityTilingUV>& fields);

    GameEntityTilingUV() { EntityType = eEntityType::TilingUV; }

    const PathPoints& GetPathPoints();
    float PathLength() { return GetPathPoints().Length(); }
    float TilingDistance() const { return m_TilingDistance; }
    int UVKeyCount() const { return static_cast<int>(m_UV_Key.size()); }
    /// "EMPTY" past the last strip.
    std::string GetUVKey(int index) const;

    /// Sets the distance at which that strip's texture starts. It takes effect once the entity is initialized.
    void SetUVs(float startY, int index);
    float GetEndUVs(int index) const;

    void OnRemoved() override;

private:
    struct Strip {
        const TilingData* data = nullptr;  // null for a type that the table lacks, which is not drawn
        Engine::Ref<Engine::MeshRenderer> renderer;
        float startUV = 0.0f;
        float endUV = 1.0f;
        float leftReach = 0.0f;  // past the strip's sides, where it is one of the ground's outer strips
        float rightReach = 0.0f;
    };

    void InternalInit() override;
    Engine::Ref<Engine::GameObject> GenerateShadow(const std::vector<Engine::Vector3>& edgeVertices) override;
    float LengthFactor() const;
    void CalculateMesh(Strip& strip, float offset);
    void AssignUvs();
    void MapTexture(Strip& strip);
    void Colorize(Engine::Ref<Engine::MeshRenderer> renderer);
    void ReleaseMesh(Engine::Ref<Engine::GameObject> holder);

    std::vector<Engine::Vector2> m_ControlPoints;
    float m_TilingDistance = MESH_TILING_DISTANCE;
    Engine::Color m_MeshColor = Engine::Color::White;
    std::vector<std::string> m_MaterialKeys;
    std::vector<eTilingType> m_UV_Key;

    std::optional<PathPoints> m_Path;
    std::vector<Strip> m_Strips;
    Engine::Ref<Engine::GameObject> m_Shadow;
    bool m_UVsSet = false;
};

/// Repeats an outline that is `span` high, from the height `phase` in it, and cuts it to run from 0 to `height`.
/// Empty when the outline never reaches the phase.
std::vector<Engine::Vector3> RepeatOutline(const std::vector<Engine::Vector3>& outline, float span, float phase,
                                           float height);
