#pragma once

#include <span>
#include <vector>

#include "core/geometry/Plane.h"
#include "engine/assets/Fields.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

namespace TavixStudios::Math {

/// A flat outline that fills the MeshRenderer and the MeshCollider on its object, where there are any.
class Polygon final : public Engine::Component {
public:
    static void Describe(Engine::Fields<Polygon>& fields);

    /// By ear clipping, three indices to a clockwise triangle. Empty for an outline that has no area or crosses itself.
    static std::vector<int> Triangulate(std::span<const Engine::Vector2> points);
    /// Every triangle is as likely, whatever its area. Not a number without any.
    static Engine::Vector2 GetRandomPoint(std::span<const Engine::Vector2> points, std::span<const int> indices);
    static std::vector<Engine::Vector3> GenerateUnitCircle(int verticesCount);

    Polygon() : Component(Passive{}) {}

    bool IsValid() const { return !m_TriangulationIndices.empty(); }
    /// In the world, without the closing edge.
    float Length() const;
    bool Render() const { return m_Render; }
    void SetRender(bool render);

    /// It takes effect at the next Refresh.
    void SetVertice(int index, Engine::Vector2 point);
    /// The z is dropped: the outline lies in its object's plane.
    void SetVertice(int index, Engine::Vector3 point) { SetVertice(index, Engine::Vector2(point)); }
    void Refresh();
    void Triangulate();
    void CreateMesh();

    Engine::Vector2 ToVector2(Engine::Vector3 point) const { return Plane::ToVector2(point, m_ProjectedPlane); }
    std::vector<Engine::Vector3> GetWorldSpaceVertices() const;
    Engine::Vector3 ToWorldSpaceVertice(int index) const { return ToWorldSpaceVertice(m_Vertices.at(index)); }
    Engine::Vector3 ToWorldSpaceVertice(Engine::Vector3 point) const;
    Engine::Vector3 ToLocalSpaceVertice(Engine::Vector3 point) const;

    bool IsInside(Engine::Vector3 worldPosition) const;
    /// Where the polygon lay when it was last triangulated.
    Engine::Vector2 GetRandomPoint() const { return GetRandomPoint(m_ProjectedVertices, m_TriangulationIndices); }

    std::vector<Engine::Vector3> m_Vertices = GenerateUnitCircle(3);
    PlaneType m_ProjectedPlane = PlaneType::XY;
    bool m_StretchUV = false;
    bool m_InvertU = false;
    bool m_InvertV = false;
    bool m_UseColliderDepth = false;
    float m_ColliderDepth = 1.0f;

private:
    void Awake() override { Refresh(); }

    std::vector<Engine::Vector2> TextureCoordinates() const;
    Engine::Ref<Engine::Mesh> BuildExtrudedMesh();

    bool m_Render = false;
    std::vector<int> m_TriangulationIndices;
    std::vector<Engine::Vector2> m_ProjectedVertices;
    Engine::Owned<Engine::Mesh> m_Mesh;
    Engine::Owned<Engine::Mesh> m_ExtrudedMesh;
};

}  // namespace TavixStudios::Math
