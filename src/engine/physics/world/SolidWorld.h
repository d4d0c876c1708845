#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/physics/world/PlacedCollider.h"

class b2Body;
class b2Fixture;
class b2World;

namespace Engine {

class ContactFilter;
class ContactTable;

/// Moves the bodies, with Box2D keeping the solid colliders apart. Transforms and components hold the truth: it is
/// copied in before each step and back after it. Box2D's bodies never turn; a turned collider gets new fixtures.
class SolidWorld {
public:
    explicit SolidWorld(ContactFilter& filter);
    ~SolidWorld();

    void Add(Rigidbody2D& body);
    void Remove(const Rigidbody2D& body);
    void Remove(const PlacedCollider& placed);

    /// Brings a collider's fixtures up to date; a trigger has none.
    void Update(const PlacedCollider& placed);
    /// Moves the bodies' transforms, and enters the solid contacts in `contacts`.
    void Step(float seconds, ContactTable& contacts);

private:
    class Referee;

    struct Mover {
        Ref<Rigidbody2D> body;
        b2Body* twin;
        Vector2 start;   // of the step in progress
        Vector2 target;  // where nothing stands in its way
    };

    struct Solid {
        b2Body* host = nullptr;
        bool ownsHost = false;            // a collider without a body has a static one to itself
        std::vector<ConvexPiece> pieces;  // relative to the host
        std::vector<b2Fixture*> fixtures;
    };

    b2Body* TwinOf(const Rigidbody2D& body) const;
    void Reshape(Solid& solid, const PlacedCollider& placed, Vector2 hostPosition);
    static void Prepare(Mover& mover, float seconds);
    static void Conclude(Mover& mover);
    void MoveTransforms();
    void Collect(ContactTable& contacts) const;

    std::unique_ptr<Referee> m_Referee;
    std::unique_ptr<b2World> m_World;
    std::vector<Mover> m_Movers;
    std::unordered_map<const PlacedCollider*, Solid> m_Solids;
    std::vector<ConvexPiece> m_ScratchPieces;
    std::vector<std::pair<int, const Mover*>> m_MovedByDepth;
};

}  // namespace Engine
