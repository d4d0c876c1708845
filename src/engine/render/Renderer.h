#pragma once

#include <vector>

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace Engine {

class Batch;

/// The base of everything that cameras draw. There is no depth buffer: renderers are drawn by rising sorting order,
/// then from far to near by the centre of their bounds, and then in the order in which they were made.
class Renderer : public Component {
public:
    static void Describe(Fields<Renderer>& fields);

    /// What it draws with, which others may be drawing with too. Its own copy once GetMaterial has made one.
    Ref<Material> SharedMaterial() const;
    void SetSharedMaterial(Ref<Material> material);
    /// A material that only this renderer uses, copied from the shared one at the first call and gone with the
    /// renderer. It costs a draw call of its own. Empty when there is nothing to copy.
    Ref<Material> GetMaterial();

    /// In the world, and always up to date. Of zero size while the object is inactive.
    Bounds GetBounds() const;

    int SortingOrder() const { return m_SortingOrder; }
    void SetSortingOrder(int order) { m_SortingOrder = order; }

    /// Whether its bounds were in some enabled camera's view at the end of the last frame, drawn or not. Changes reach
    /// the object's components as OnBecameVisible and OnBecameInvisible; the second also, at once, when it is disabled.
    bool IsVisible() const { return m_IsVisible; }

protected:
    Renderer() = default;
    explicit Renderer(Passive passive) : Component(passive) {}

    // A subclass that overrides these two calls them.
    void OnEnable() override;
    void OnDisable() override;

    /// World bounds. Called every frame, also when nothing is drawn.
    virtual Bounds ComputeBounds() const = 0;
    /// Called for each camera that sees it, and only when that camera really draws, so it must not change the game.
    /// The batch is using SharedMaterial(); without one this is not called.
    virtual void Draw(Batch& batch) = 0;
    /// Prefetches what Draw will read (its mesh, its matrix), a few renderers before Draw is called. The renderer
    /// itself has been asked for already.
    virtual void PrefetchDrawing() const {}
    /// Stands in while no material is set.
    virtual Ref<Material> DefaultMaterial() const { return Material::Default(); }

    const Matrix4& LocalToWorld() const;

    /// The world bounds of a rectangle in the local xy plane.
    Bounds WorldBoundsOf(const Rect& local) const;

private:
    friend class RenderSystem;

    struct MaterialCopy {
        Ref<Material> source;
        Owned<Material> copy;
    };

    void SetVisible(bool isVisible);

    Ref<Material> m_Material;
    Ref<Material> m_OwnMaterial;
    // Copies outlive a change of material, since whoever made the change often puts the old one back.
    std::vector<MaterialCopy> m_Copies;
    int m_SortingOrder = 0;
    int m_SystemIndex = -1;
    bool m_IsVisible = false;
};

}  // namespace Engine
