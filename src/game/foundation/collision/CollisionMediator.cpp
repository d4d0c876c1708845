/*
 * Turns reports of physics contacts into rule calls, once per frame. The Add methods all feed
 * AddPair, which finds the two handlers and either stores a new pair or marks the one that the
 * partner stored before. FixedUpdateCollisionMediator empties the list before the frame's physics;
 * LateFixedUpdateCollisionMediator afterwards copies the marked pairs, sorts them and looks up a
 * rule for each. Rules and pairs meet through the integer key of GetHashCode, so both sides must
 * build it there. A rule has to be set before the dispatch that is to use it.
 */
#include "game/foundation/collision/CollisionMediator.h"

#include "engine/assets/Fields.h"
#include "engine/physics/colliders/Collider2D.h"

ENGINE_CLASS(CollisionMediator, SingletonComponent<CollisionMediator>);

using Engine::Collider2D;
using Engine::Collision2D;
using Engine::Ref;

namespace {

/// Crashes between cars are settled before anything else in the frame can wreck one of them.
constexpr std::pair<eColliderType, eColliderType> CRASH_PRIORITIES[] = {
    {eColliderType::PLAYER_CAR, eColliderType::ENEMY_CAR},
    {eColliderType::PLAYER_CAR, eColliderType::TRAFFIC_CAR},
    {eColliderType::ENEMY_CAR, eColliderType::TRAFFIC_CAR},
};

/// Lower goes first.
int PriorityOf(int key) {
    // The result is the index in the table, or its length when the key is not in it: a crash of
    // PLAYER_CAR and TRAFFIC_CAR gives 1, and a contact outside the table gives 3. Only
    // COLLISION_ENTER keys can match, so a stay or exit between the same cars also gives 3.
    int priority = 0;
    for (const auto& [a, b] : CRASH_PRIORITIES) {
        if (key == CollisionMediator::GetHashCode(a, b, CollisionMediator::eInteractionType::COLLISION_ENTER)) break;
        ++priority;
    }
    return priority;
}

Ref<ICollisionHandler> HandlerOf(const Ref<Collider2D>& collider) {
    return collider ? collider->GetComponentInParent<ICollisionHandler>() : nullptr;
}

}  // namespace

ICollisionHandler& CollisionMediator::sPair::OfType(eColliderType type) const {
    // One of the partners must be of this type: if neither is, ColliderB comes back. If both are,
    // this gives ColliderA and OtherThan gives ColliderB, so the two methods still name different
    // partners.
    return ColliderA->ColliderType() == type ? *ColliderA : *ColliderB;
}

ICollisionHandler& CollisionMediator::sPair::OtherThan(eColliderType type) const {
    return ColliderA->ColliderType() == type ? *ColliderB : *ColliderA;
}

void CollisionMediator::SetRule(eColliderType typeA, eColliderType typeB, eInteractionType interaction, Rule rule) {
    // A second rule for the same key replaces the first.
    m_HandlerFunctionMap[GetHashCode(typeA, typeB, interaction)] = std::move(rule);
}

void CollisionMediator::AddTriggerEnter2D(Ref<Collider2D> sourceCollider, Collider2D& otherCollider) {
    AddPair(sourceCollider, &otherCollider, eInteractionType::TRIGGER_ENTER, {});
}

void CollisionMediator::AddTriggerStay2D(Ref<Collider2D> sourceCollider, Collider2D& otherCollider) {
    AddPair(sourceCollider, &otherCollider, eInteractionType::TRIGGER_STAY, {});
}

void CollisionMediator::AddTriggerExit2D(Ref<Collider2D> sourceCollider, Collider2D& otherCollider) {
    AddPair(sourceCollider, &otherCollider, eInteractionType::TRIGGER_EXIT, {});
}

void CollisionMediator::AddCollisionEnter2D(const Collision2D& collisionInfo) {
    AddPair(collisionInfo.ownCollider, collisionInfo.incomingCollider, eInteractionType::COLLISION_ENTER,
            collisionInfo);
}

void CollisionMediator::AddCollisionStay2D(const Collision2D& collisionInfo) {
    AddPair(collisionInfo.ownCollider, collisionInfo.incomingCollider, eInteractionType::COLLISION_STAY, collisionInfo);
}

void CollisionMediator::AddCollisionExit2D(const Collision2D& collisionInfo) {
    AddPair(collisionInfo.ownCollider, collisionInfo.incomingCollider, eInteractionType::COLLISION_EXIT, collisionInfo);
}

void CollisionMediator::AddPair(Ref<Collider2D> source, Ref<Collider2D> incoming, eInteractionType interactionType,
                                const Collision2D& collisionInfo) {
    const Ref<ICollisionHandler> sourceHandler = HandlerOf(source);
    const Ref<ICollisionHandler> incomingHandler = HandlerOf(incoming);
    // Scenery without a handler ends here, so rules can count on two partners.
    if (!sourceHandler || !incomingHandler) return;

    // Only the partner's first report is ever marked, so a contact counts once however many sub-steps report it.
    for (sPair& pair : m_InteractionPairs) {
        // The partners are compared crosswise, because the second report names the same contact
        // from the other side. The interaction must match too: an enter from one side never
        // completes a stay from the other.
        if (pair.InteractionType == interactionType && pair.ColliderA == incomingHandler &&
            pair.ColliderB == sourceHandler) {
            pair.HasPair = true;
            return;
        }
    }
    m_InteractionPairs.push_back({sourceHandler, incomingHandler, collisionInfo, interactionType});
}

int CollisionMediator::GetHashCode(eColliderType typeA, eColliderType typeB, eInteractionType interaction) {
    constexpr int INTERACTION_SHIFT = 16;  // above one bit for each collider type
    // Each type sets its own bit and the interaction sits above them. PLAYER_CAR (0) and ENEMY_CAR
    // (1) on COLLISION_ENTER (1) give 1 | 2 | 65536 = 65539 in either order. Two partners of one
    // type set a single bit. A new collider type must keep its value below 16, or its bit runs
    // into the interaction.
    return 1 << static_cast<int>(typeA) | 1 << static_cast<int>(typeB) |
           static_cast<int>(interaction) << INTERACTION_SHIFT;
}

int CollisionMediator::KeyOf(const sPair& pair) {
    return GetHashCode(pair.ColliderA->ColliderType(), pair.ColliderB->ColliderType(), pair.InteractionType);
}

bool CollisionMediator::SortPairs(const sPair& a, const sPair& b) {
    // Priority decides first and the interaction breaks ties. A crash of hero and enemy (0,
    // COLLISION_ENTER) thus goes before a trigger enter (3, TRIGGER_ENTER), although TRIGGER_ENTER
    // is the lower enum value.
    return std::pair(PriorityOf(KeyOf(a)), a.InteractionType) < std::pair(PriorityOf(KeyOf(b)), b.InteractionType);
}

void CollisionMediator::FixedUpdateCollisionMediator() {
    m_InteractionPairs.clear();
}

void CollisionMediator::LateFixedUpdateCollisionMediator() {
    m_TempSortedPairsList.clear();
    for (const sPair& pair : m_InteractionPairs) {
        // Copies are dispatched, so a report added while a rule runs goes to the other list and
        // cannot disturb the loop below.
        if (pair.HasPair && pair.ColliderA && pair.ColliderB) m_TempSortedPairsList.push_back(pair);
    }
    // The sort is stable, so pairs that compare equal keep the order in which they were first
    // reported.
    std::ranges::stable_sort(m_TempSortedPairsList, SortPairs);

    // Raised even when no pair is left, so listeners can reset what they keep for each frame.
    DispatchStarting();
    for (const sPair& pair : m_TempSortedPairsList) {
        if (!pair.ColliderA || !pair.ColliderB) continue;  // destroyed by an earlier rule
        const auto rule = m_HandlerFunctionMap.find(KeyOf(pair));
        if (rule != m_HandlerFunctionMap.end()) rule->second(pair);
    }
}
