/*
 * Keeps the contacts of the present step and the one before, and tells listeners which began, last
 * or ended. A step calls BeginStep, then adds its contacts, then calls Report, which compares the
 * two tables. Both stay sorted by a key made of the two serials and the trigger flag, since
 * lookups rely on binary search.
 */
#include "engine/physics/world/ContactTable.h"

#include "engine/scene/FrameLoop.h"
#include "engine/scene/GameObject.h"

namespace Engine {

void ContactTable::BeginStep() {
    m_Previous.swap(m_Present);
    m_Present.clear();
    // A contact retired before its enter was told is dropped, so that no stay or exit follows for
    // it.
    std::erase_if(m_Previous, [](const Contact& contact) { return !contact.hasEntered; });
}

bool ContactTable::TouchedBefore(const PlacedCollider& a, const PlacedCollider& b) const {
    return Find(m_Previous, KeyOf(a, b, true)) != nullptr;
}

void ContactTable::AddTrigger(const PlacedCollider& a, const PlacedCollider& b) {
    Add(a, b, true);
}

void ContactTable::AddSolid(const PlacedCollider& a, const PlacedCollider& b, Vector2 point, Vector2 normal) {
    // The normal is stored as if the older collider had come first: with serials 7 and 3 it is
    // turned round. Further points of the same pair gather in one contact.
    Add(a, b, false).points.push_back({point, a.serial < b.serial ? normal : -normal});
}

void ContactTable::Report() {
    // Exits go out before the enters and stays of this step. They include contacts that were
    // retired after entering and not found again.
    for (const Contact& contact : m_Previous) {
        if (!Find(m_Present, contact.key)) Tell(contact, Phase::Exit);
    }
    for (Contact& contact : m_Present) {
        // Set ahead of the check for retired contacts, so that one that had entered earlier still
        // gets its exit in the next step.
        contact.hasEntered = Find(m_Previous, contact.key) != nullptr;
        if (contact.isRetired) continue;  // by an earlier handler of this step

        const Phase phase = contact.hasEntered ? Phase::Stay : Phase::Enter;
        contact.hasEntered = true;
        Tell(contact, phase);
    }
}

void ContactTable::Retire(std::uint64_t serial) {
    // Only marks the contacts, because erasing would upset Report if a handler calls this during
    // its loop.
    for (Contact& contact : m_Present) {
        if (contact.key.older == serial || contact.key.newer == serial) contact.isRetired = true;
    }
}

std::vector<Ref<Collider2D>> ContactTable::PartnersOf(const Collider2D& collider, int maxCount) const {
    std::vector<Ref<Collider2D>> partners;
    for (const Contact& contact : m_Present) {
        if (contact.isRetired || std::ssize(partners) >= maxCount) continue;
        if (contact.older.collider == &collider) partners.push_back(contact.newer.collider);
        if (contact.newer.collider == &collider) partners.push_back(contact.older.collider);
    }
    return partners;
}

ContactTable::Key ContactTable::KeyOf(const PlacedCollider& a, const PlacedCollider& b, bool isTrigger) {
    // Serials 7 and 3 give 3 and 7 whichever comes first. As the flag is part of the key, a pair
    // that changes from solid to trigger ends one contact and begins another.
    return {std::min(a.serial, b.serial), std::max(a.serial, b.serial), isTrigger};
}

const ContactTable::Contact* ContactTable::Find(const std::vector<Contact>& table, Key key) {
    const auto place = std::ranges::lower_bound(table, key, {}, &Contact::key);
    return place != table.end() && place->key == key ? &*place : nullptr;
}

ContactTable::Contact& ContactTable::Add(const PlacedCollider& a, const PlacedCollider& b, bool isTrigger) {
    const Key key = KeyOf(a, b, isTrigger);
    const auto place = std::ranges::lower_bound(m_Present, key, {}, &Contact::key);
    if (place != m_Present.end() && place->key == key) return *place;

    const PlacedCollider& older = a.serial < b.serial ? a : b;
    const PlacedCollider& newer = a.serial < b.serial ? b : a;
    // Inserting at the place found keeps the table sorted. The reference holds only until the next
    // insertion, which may move the contacts.
    return *m_Present.insert(place, Contact{key, {older.collider, older.body}, {newer.collider, newer.body}});
}

void ContactTable::Tell(const Contact& contact, Phase phase) {
    TellSide(contact, contact.older, phase);
    TellSide(contact, contact.newer, phase);
}

void ContactTable::TellSide(const Contact& contact, const Side& side, Phase phase) {
    // Compares addresses, so `side` must be a member of `contact` and not a copy.
    const bool isOlder = &side == &contact.older;
    Collision2D collision{side.collider, (isOlder ? contact.newer : contact.older).collider};
    if (phase != Phase::Exit) {
        for (const auto& [point, normal] : contact.points)
            collision.contacts.push_back({point, isOlder ? -normal : normal});
    }

    const Ref<GameObject> colliderObject = side.collider ? side.collider->GetGameObject() : nullptr;
    // A body on the collider's own object is left out, or its listeners would be told twice.
    const bool hasBodyElsewhere = side.body && colliderObject != side.body->GetGameObject();
    const Ref<GameObject> bodyObject = hasBodyElsewhere ? side.body->GetGameObject() : nullptr;
    for (const Ref<GameObject>& object : {colliderObject, bodyObject}) {
        if (!object || !object->IsActiveInHierarchy()) continue;
        for (const Ref<IContactListener2D>& listener : object->GetComponents<IContactListener2D>()) {
            // Tested before each listener, in case an earlier handler has cost the contact one of
            // its colliders.
            if (!listener || !collision.ownCollider || !collision.incomingCollider) continue;
            Guarded([&] { TellListener(*listener, collision, contact.key.isTrigger, phase); });
        }
    }
}

void ContactTable::TellListener(IContactListener2D& listener, const Collision2D& collision, bool isTrigger,
                                Phase phase) {
    Collider2D& other = *collision.incomingCollider;
    switch (phase) {
        case Phase::Enter: return isTrigger ? listener.OnTriggerEnter2D(other) : listener.OnCollisionEnter2D(collision);
        case Phase::Stay: return isTrigger ? listener.OnTriggerStay2D(other) : listener.OnCollisionStay2D(collision);
        case Phase::Exit: return isTrigger ? listener.OnTriggerExit2D(other) : listener.OnCollisionExit2D(collision);
    }
}

}  // namespace Engine
