/*
 * Declares the one object that ties colliders, bodies, contact filter, contact table and solid
 * world together. Colliders and bodies are added and removed from outside, and steps, syncs and
 * casts then work on what is registered at that moment.
 */
#pragma once

#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/physics/world/ContactFilter.h"
#include "engine/physics/world/ContactTable.h"
#include "engine/physics/world/SolidWorld.h"

class b2DynamicTree;

namespace Engine {

/// What stands behind Physics2D: the enabled colliders and bodies, and the step that finds their contacts.
class PhysicsWorld final : public Tracked {
public:
    using Selector = std::function<bool(const PlacedCollider&)>;

    static PhysicsWorld& Get();
    PhysicsWorld();
    ~PhysicsWorld() override;

    bool AutoSimulation() const { return m_AutoSimulation; }
    void SetAutoSimulation(bool isOn) { m_AutoSimulation = isOn; }
    bool AutoSync() const { return m_AutoSync; }
    void SetAutoSync(bool isOn) { m_AutoSync = isOn; }
    ContactFilter& Filter() { return m_Filter; }
    const ContactTable& Contacts() const { return m_Contacts; }

    void Add(Collider2D& collider);
    void Remove(const Collider2D& collider);
    void Add(Rigidbody2D& body);
    void Remove(const Rigidbody2D& body);
    Ref<Rigidbody2D> BodyOf(const Collider2D& collider) const;

    void Sync();
    void Step(float seconds);
    std::vector<RaycastHit2D> Cast(Pieces shape, Vector2 direction, float distance, int maxCount,
                                   const Selector& isWanted);

private:
    void OnFixedStep();
    void Sync(PlacedCollider& placed);
    void FindTriggerContacts();
    /// Valid until the next call.
    std::vector<const PlacedCollider*>& Near(Extent2D extent);

    // Each entry has an address of its own that survives growth of the list: the tree, the
    // fixtures and the solid world all refer to it.
    std::vector<std::unique_ptr<PlacedCollider>> m_Colliders;
    // By the transform the body sits on, so that BodyOf can look up each parent on its way.
    std::unordered_map<const Transform*, Ref<Rigidbody2D>> m_Bodies;
    std::unique_ptr<b2DynamicTree> m_BroadPhase;
    ContactFilter m_Filter;
    ContactTable m_Contacts;
    // Takes a reference to m_Filter, so it must stay declared after it.
    SolidWorld m_Solids{m_Filter};
    std::vector<ConvexPiece> m_ScratchPieces;
    // Refilled by each call of Near; kept to reuse its memory.
    std::vector<const PlacedCollider*> m_Near;
    std::uint64_t m_LastSerial = 0;
    bool m_AutoSimulation = true;
    bool m_AutoSync = true;
    // True while contact handlers run; Step throws then.
    bool m_IsReporting = false;
};

}  // namespace Engine
