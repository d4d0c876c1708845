/*
 * Copies an object tree in two passes. CopyShape builds the objects and components and records
 * each original with its copy. CopyFields then copies the fields with that complete map, so a
 * reference can be led to a counterpart that was made later than the component holding it. The
 * copy is introduced last, when its fields and placement are set.
 */
#include "engine/scene/Instantiate.h"

#include "engine/assets/fields/ClassInfo.h"
#include "engine/base/Exceptions.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/runtime/Hierarchy.h"

namespace Engine::Detail {
namespace {

class TreeCopier {
public:
    Ref<GameObject> CopyShape(GameObject& original, Ref<Transform> parent) {
        // Counted first: the copy may be put below its own original.
        const std::vector<Ref<Transform>> children = original.GetTransform()->Children();
        const Ref<GameObject> copy = Hierarchy::MakeObject(original.Name(), parent, SceneManager::ActiveScene());
        copy->SetLayer(original.Layer());
        copy->SetTag(original.Tag());
        // SetActive would refresh activity while the tree is still half built.
        Hierarchy::PresetActive(*copy, original.IsActiveSelf());
        m_Counterparts.Add(original, *copy);

        for (size_t i = 0; i < original.ComponentCount(); ++i) {
            const Ref<Component> from = original.ComponentAt(i);
            // Component 0 is the transform, which the new object already has, so it is paired
            // rather than made.
            const Ref<Component> to = i == 0 ? copy->ComponentAt(0) : Hierarchy::Attach(*copy, MakeLike(*from));
            m_Counterparts.Add(*from, *to);
            m_Components.emplace_back(from, to);
        }
        for (const Ref<Transform>& child : children) {
            // Keeps the recursion finite when the parent lies inside the tree. If R is copied
            // below its child C, the new R is already among C's children when C is visited.
            if (!m_Counterparts.IsCopy(*child)) CopyShape(*child->GetGameObject(), copy->GetTransform());
        }
        return copy;
    }

    void CopyFields() {
        for (const auto& [from, to] : m_Components) ClassInfo::Of(*from).CopyFields(*to, *from, m_Counterparts);
        // A loop of its own, so that each OnAfterLoad finds the fields of the whole tree copied.
        // One that throws is logged and the rest still run.
        for (const auto& [from, to] : m_Components) Guarded([&to = to] { to->OnAfterLoad(); });
    }

    Ref<Object> CounterpartOf(Object& original) const { return m_Counterparts.Find(original.GetHandle()); }

private:
    static std::unique_ptr<Component> MakeLike(const Component& original) {
        return ClassInfo::Of(original).Make<Component>();
    }

    RefMap m_Counterparts;
    std::vector<std::pair<Ref<Component>, Ref<Component>>> m_Components;
};

}  // namespace

Ref<Object> Instantiate(Object& original, const Placement& placement) {
    const auto* component = dynamic_cast<Component*>(&original);
    const Ref<GameObject> root = component ? component->GetGameObject() : Ref(&original).As<GameObject>();
    if (!root) throw InvalidOperation("Instantiate copies scene objects; an asset is copied with Clone.");

    TreeCopier copier;
    const Ref<GameObject> copy = copier.CopyShape(*root, placement.parent);
    copy->SetName(root->Name() + "(Clone)");
    copier.CopyFields();
    // Comes after CopyFields, which also copies the transform's fields and would overwrite the
    // placement.
    if (placement.position) copy->GetTransform()->SetPosition(*placement.position);
    if (placement.rotation) copy->GetTransform()->SetRotation(*placement.rotation);
    const Ref<Object> counterpart = copier.CounterpartOf(original);
    Hierarchy::Introduce(*copy);
    return counterpart;
}

}  // namespace Engine::Detail
