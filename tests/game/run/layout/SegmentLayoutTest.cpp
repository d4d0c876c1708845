/*
 * Checks how a segment's written layout becomes a list of entity records, and that the real road
 * segments can be played. Short entries are expanded by loading a small segment document and
 * reading back its records, with their positions, links and data. The last test goes through the
 * loaded road segments, places each standing hazard at its record's position and looks for coins
 * that would lead the car into it.
 */
#include "engine/assets/Resources.h"
#include "engine/physics/colliders/Collider2D.h"
#include "engine/scene/Instantiate.h"
#include "game/foundation/attributes/EntityAttributesDataManager.h"
#include "game/foundation/entities/GameEntityCollidable.h"
#include "game/run/motion/OnRailMovement.h"
#include "game/run/road/Segment.h"
#include "support/EngineTest.h"

namespace {

using namespace Engine;
using testing::ElementsAre;

class SegmentLayoutTest : public EngineTest {
protected:
    // The layout has to start with a line break, since it is appended right after its key. The
    // result refers to the list inside the loaded segment and is no copy of it.
    const auto& Expand(const std::string& layout) {
        AddContent("Test/Segment",
                   "class: Segment\nm_Type: ROBOT_STATE\nm_Biome: BASE\nm_UnitLengthCount: 2\nlayout:" + layout);
        return Resources::Load<Segment>("Test/Segment")->m_GameEntities;
    }
};

float Bottom(const GameEntityData& record) {
    // LocalMin is the lower edge relative to the position, so it is negative for something that
    // reaches below its own origin.
    return record.transform.localPosition.y + record.LocalMin();
}

TEST_F(SegmentLayoutTest, SpreadsEntriesAndLeavesOutAWrongOne) {
    // Announced before loading, since the error is raised while the layout is expanded.
    ExpectError("no template \"Nothing\"");
    const auto& records = Expand(R"(
  - {Ground/Base: all}
  - {Nothing: [0, 0]}
  - {Props/TrafficCone: [[0, 0], [0, 10], [10, 10]], count: 5})");

    std::vector<Vector2> places;
    for (const auto& record : records) places.push_back(record->transform.localPosition);
    // The word all gives one base per unit, 0 and 25 for two units. The unknown template leaves no
    // record. The cones share a path of 20, so five of them stand 5 apart, and the third falls on
    // the corner.
    EXPECT_THAT(places, ElementsAre(Vector2(0, 0), Vector2(0, 25), Vector2(0, 0), Vector2(0, 5), Vector2(0, 10),
                                    Vector2(5, 10), Vector2(10, 10)));
    EXPECT_EQ(records.back()->m_ID, "Prefabs/GameEntities/Props/TrafficCone");
    EXPECT_LT(records.back()->LocalMin(), -1.0f);
}

TEST_F(SegmentLayoutTest, LinkedEntitiesComeIntoReachTogetherAndKeepTheirTemplatesDefaults) {
    const auto& records = Expand(R"(
  - {RobotMode/BarrierWall: [0, 5], as: gate}
  - {RobotMode/PressurePlate: [0, 30], links: [gate], data: {TIMER_HOLD_SECONDS: 2}}
  - {RobotMode/TeslaCoil: [[0, 45], [0, 40], [0, 35]], chain: true})");

    // The plate holds the hash code of the entity named gate. The number in braces is part of the
    // list's key.
    EXPECT_THAT(records[1]->GetIterativeList<int>("LINKED_ACTIVATE{0}"), ElementsAre(records[0]->m_HashCode));
    EXPECT_EQ(records[1]->Get<float>("TIMER_HOLD_SECONDS"), 2.0f);
    EXPECT_EQ(records[1]->Get<bool>("PROGRESS_DECAY_ACTIVE"), false);
    // The gate was written at 5 and the plate at 30, yet their lower edges end up level.
    EXPECT_EQ(Bottom(*records[0]), Bottom(*records[1]));
    // A chain links each coil to the next one written, here the second to the third.
    EXPECT_THAT(records[3]->GetIterativeList<int>("LINKED_COIL{0}"), ElementsAre(records[4]->m_HashCode));
    EXPECT_EQ(Bottom(*records[2]), Bottom(*records[4]));
}

/// The collider of something that hurts and stands still, where its record puts it; none for anything else.
Ref<Collider2D> PlaceHazard(const GameEntityData& record) {
    const auto prefab = Resources::Load<GameEntityCollidable>(record.m_ID);
    const EntityAttributesData row =
        EntityAttributesDataManager::Instance()->GetObjectAttribute(record.m_AttributeID, 0);
    // The prefab is tested first because the last condition reads from it. Something that moves on
    // a rail is left out, since its recorded place does not tell where the car meets it.
    if (!prefab || row.DamageAmountOnCollision == 0 || prefab->GetComponent<OnRailMovement>()) return nullptr;
    const Ref<GameEntityCollidable> hazard = Instantiate(prefab);
    // The collider's bounds are of use only once the record's transform is applied. The caller has
    // to destroy the object.
    record.transform.SetTransform(*hazard->GetTransform());
    return hazard->Collider();
}

TEST_F(SegmentLayoutTest, TheCoinsOfEveryDodgingSegmentLeaveRoomForTheCar) {
    // The car's size, centred on each coin. The great depth makes sure that a difference in z
    // cannot hide an overlap.
    constexpr Vector3 kCar{2.0f, 2.8f, 100.0f};
    for (const Ref<Segment>& segment : Resources::LoadAll<Segment>("Segments/Road")) {
        if (segment->m_Type != eGameModeStateId::DODGING_STATE) continue;
        for (const auto& record : segment->m_GameEntities) {
            const Ref<Collider2D> hazard = PlaceHazard(*record);
            if (!hazard) continue;
            for (const auto& coin : segment->m_GameEntities) {
                const Vector3 place = coin->transform.localPosition;
                // Records that are no pickups pass at the first half of the condition, so the
                // bounds are compared for pickups only.
                EXPECT_FALSE(coin->m_ID.starts_with("Prefabs/Pickups") && hazard->GetBounds().Intersects({place, kCar}))
                    << segment->Name() << " at " << place.x << ", " << place.y;
            }
            // Removed at once, so that hazards do not pile up over the many records.
            DestroyImmediate(hazard->GetGameObject());
        }
    }
}

}  // namespace
