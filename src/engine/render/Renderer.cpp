/*
 * Joins a component to the RenderSystem while it is enabled, and settles which material it draws
 * with: its own copy, else the assigned one, else the default. Copies are remembered beside their
 * source, so going back to a source reuses its copy.
 */
#include "engine/render/Renderer.h"

#include "engine/assets/Fields.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Notifications.h"
#include "engine/scene/Transform.h"

namespace Engine {

ENGINE_CLASS(Renderer, Component);

void Renderer::Describe(Fields<Renderer>& fields) {
    fields.Optional("material", &Renderer::m_Material);
    fields.Optional("sortingOrder", &Renderer::m_SortingOrder);
}

Ref<Material> Renderer::SharedMaterial() const {
    if (m_OwnMaterial) return m_OwnMaterial;
    return m_Material ? m_Material : DefaultMaterial();
}

void Renderer::SetSharedMaterial(Ref<Material> material) {
    const auto own = std::ranges::find_if(m_Copies, [&](const MaterialCopy& each) { return each.copy == material; });
    // Given one of its own copies, the renderer goes on using it and records the source behind it
    // as the assigned material.
    m_OwnMaterial = own != m_Copies.end() ? material : nullptr;
    m_Material = own != m_Copies.end() ? own->source : material;
}

Ref<Material> Renderer::GetMaterial() {
    const Ref<Material> source = SharedMaterial();
    if (m_OwnMaterial || !source) return source;

    auto own = std::ranges::find_if(m_Copies, [&](const MaterialCopy& each) { return each.source == source; });
    if (own == m_Copies.end()) own = m_Copies.insert(own, {source, {}});
    if (!own->copy) own->copy = Create<Material>();
    own->copy->SetName(source->Name() + " (Instance)");
    // Also done for a reused copy, so changes made to it before the renderer left it are
    // overwritten.
    own->copy->CopyFrom(*source);
    return m_OwnMaterial = own->copy;
}

Bounds Renderer::GetBounds() const {
    return GetGameObject()->IsActiveInHierarchy() ? ComputeBounds() : WorldBoundsOf({});
}

void Renderer::OnEnable() {
    RenderSystem::Current().Add(*this);
}

void Renderer::OnDisable() {
    // Removed first, so listeners hear of the change when the renderer is already out of the
    // system.
    RenderSystem::Current().Remove(*this);
    SetVisible(false);
}

const Matrix4& Renderer::LocalToWorld() const {
    return GetTransform()->LocalToWorld();
}

Bounds Renderer::WorldBoundsOf(const Rect& local) const {
    // A flipped size such as (-2, 3) still gives a box of 2 by 3.
    return Bounds({local.Center(), 0}, {glm::abs(local.Size()), 0}).Transformed(LocalToWorld());
}

void Renderer::SetVisible(bool isVisible) {
    // The new state is stored before anyone is told, and setting the same state again tells
    // nobody.
    if (std::exchange(m_IsVisible, isVisible) != isVisible) {
        Notifications::VisibilityChanged(*GetGameObject(), isVisible);
    }
}

}  // namespace Engine
