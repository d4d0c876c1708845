#pragma once

#include <cstdint>
#include <vector>

#include "engine/physics/ContactListener2D.h"
#include "engine/physics/world/PlacedCollider.h"

namespace Engine {

/// The pairs of colliders that touch. Enter, stay and exit are the difference between two steps' tables, so nothing
/// that happens to a shape between steps, be it rescaled or shifted across the world, can break a contact.
class ContactTable {
public:
    /// Makes the present table the previous one.
    void BeginStep();
    bool TouchedBefore(const PlacedCollider& a, const PlacedCollider& b) const;
    void AddTrigger(const PlacedCollider& a, const PlacedCollider& b);
    /// Once for each point. `normal` leads from `a` to `b`.
    void AddSolid(const PlacedCollider& a, const PlacedCollider& b, Vector2 point, Vector2 normal);
    /// Tells both sides of every contact that ended, began or lasts.
    void Report();

    /// The collider's contacts are over, though their exits wait for the next step.
    void Retire(std::uint64_t serial);
    std::vector<Ref<Collider2D>> PartnersOf(const Collider2D& collider, int maxCount) const;
    bool IsEmpty() const { return m_Present.empty(); }

private:
    enum class Phase { Enter, Stay, Exit };

    struct Key {
        std::uint64_t older;
        std::uint64_t newer;
        bool isTrigger;

        auto operator<=>(const Key&) const = default;
    };

    struct Side {
        Ref<Collider2D> collider;
        Ref<Rigidbody2D> body;
    };

    struct Contact {
        Key key;
        Side older;
        Side newer;
        std::vector<ContactPoint2D> points;  // normals lead to the newer side
        bool isRetired = false;
        bool hasEntered = false;
    };

    static Key KeyOf(const PlacedCollider& a, const PlacedCollider& b, bool isTrigger);
    static const Contact* Find(const std::vector<Contact>& table, Key key);
    Contact& Add(const PlacedCollider& a, const PlacedCollider& b, bool isTrigger);
    static void Tell(const Contact& contact, Phase phase);
    static void TellSide(const Contact& contact, const Side& side, Phase phase);
    static void TellListener(IContactListener2D& listener, const Collision2D& collision, bool isTrigger, Phase phase);

    // Both in the order of their keys.
    std::vector<Contact> m_Present;
    std::vector<Contact> m_Previous;
};

}  // namespace Engine
