/*
 * Lays the road piece by piece from m_LastPoint, the point where the last piece ended. Straight
 * and curved sections are both reduced to cubic control points relative to that point and go
 * through GenerateRoadPiece, which creates the piece, links it to the one before, moves
 * m_LastPoint on and adds to the total length. Initialize has to run first, since laying pieces
 * reads the config and curves also draw from the seeded random. UpdateRoadPieceGenerator then
 * frees pieces by distance along the road and builds or releases the rest by what the camera sees.
 */
#include "game/run/procedural/RoadPieceGenerator.h"

#include "core/geometry/PhysicsHelpers.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/physics/colliders/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"
#include "game/foundation/pools/RoadObjectPool.h"
#include "game/run/geometry/OptimizedBezierPath.h"
#include "game/run/procedural/RoadConfig.h"

using namespace Engine;

ENGINE_CLASS(RoadPieceGenerator, Component);

namespace {

constexpr int kNumPathPoints = 30;

// Used for object names only; halves go away from zero, so 12.5 gives 13.
int Rounded(float length) {
    return static_cast<int>(std::lround(length));
}

/// Three evenly spaced control points after the origin, straight up: a straight cubic of that length.
PathPoints::Points StraightControlPoints(float length) {
    // A length of 30 gives heights 0, 10, 20 and 30.
    return {{0.0f, 0.0f}, {0.0f, length / 3.0f}, {0.0f, 2.0f * length / 3.0f}, {0.0f, length}};
}

}  // namespace

void RoadPieceGenerator::Describe(Fields<RoadPieceGenerator>& fields) {
    fields.Required("m_RoadObjectPool", &RoadPieceGenerator::m_RoadObjectPool);
    fields.Optional("m_EdgeMaterial", &RoadPieceGenerator::m_EdgeMaterial);
    fields.Optional("m_EdgeTextureSize", &RoadPieceGenerator::m_EdgeTextureSize);
    fields.Optional("m_DottedLineMaterial", &RoadPieceGenerator::m_DottedLineMaterial);
    fields.Optional("m_DottedLineTextureSize", &RoadPieceGenerator::m_DottedLineTextureSize);
    fields.Optional("m_SolidLineMaterial", &RoadPieceGenerator::m_SolidLineMaterial);
    fields.Optional("m_SolidLineTextureSize", &RoadPieceGenerator::m_SolidLineTextureSize);
}

void RoadPieceGenerator::SeedRandom(const std::shared_ptr<SeededRandom::Random>& random) {
    m_Random = random->GetRandomInstance(*this);
}

void RoadPieceGenerator::Initialize(const std::shared_ptr<SeededRandom::Random>& parentRandom, Ref<RoadConfig> config,
                                    Ref<Camera> mainCamera) {
    SeedRandom(parentRandom);
    m_ServerConfig = config;
    m_MainCamera = mainCamera;
    // Stays null without a camera; the update tests it before resizing.
    m_CameraCollider = mainCamera ? mainCamera->GetGameObject()->GetComponent<BoxCollider2D>() : nullptr;
}

// S, M and E are the lanes before, within and after the section. A change of total between S and M
// takes a piece of its own at the start, and one between M and E a piece at the end.
void RoadPieceGenerator::GenerateStaightSection(float sectionLength, RoadPiece::sLaneDirections S,
                                                RoadPiece::sLaneDirections M, RoadPiece::sLaneDirections E) {
    const auto name = [](RoadPiece::sLaneDirections lanes, float length) {
        return Format(STRAIGHT_SECTION_GAMEOBJECT_NAME_FORMAT, lanes.NumDownLanes, lanes.NumUpLanes, Rounded(length));
    };
    if (S.TotalLanes() == M.TotalLanes() && M.TotalLanes() == E.TotalLanes()) {
        return GenerateRoadPiece(name(S, sectionLength), StraightControlPoints(sectionLength), S, std::nullopt);
    }

    const float change = m_ServerConfig->LaneChangeLength();
    // Both change pieces come out of the section's length, so the pieces still add up to it: 100
    // with a change length of 20 and changes at both ends gives 20 + 60 + 20.
    float middle = sectionLength;
    if (S.TotalLanes() != M.TotalLanes()) {
        GenerateRoadPiece(name(S, change), StraightControlPoints(change), S, M);
        middle -= change;
    }
    if (M.TotalLanes() != E.TotalLanes()) middle -= change;
    // It is still laid: the middle piece then runs backwards over the lane changes.
    if (middle < 0.0f) Log::Error("Straight section is too short to accomodate lane change!");
    GenerateRoadPiece(name(M, middle), StraightControlPoints(middle), M, std::nullopt);
    if (M.TotalLanes() != E.TotalLanes()) {
        GenerateRoadPiece(name(E, change), StraightControlPoints(change), M, E);
    }
}

// Draws a chord at a random angle, scatters anchors to both sides of it, gives each anchor
// handles, and lays one cubic piece between each two neighbours. The pieces follow the bends, so
// the returned length generally differs from sectionLength and the caller has to correct its plan
// with it.
float RoadPieceGenerator::GenerateCurveSection(const sRoadCurveConfig& config, float sectionLength,
                                               RoadPiece::sLaneDirections laneDirections) {
    const float before = m_TotalRoadLength;
    const Vector2 direction =
        PhysicsHelpers::RotateBy({0.0f, 1.0f}, m_Random->Range(-config.FinalPointMaxAngle, config.FinalPointMaxAngle));
    const float curveLength = config.CurveLengthMultiplier * sectionLength;
    const Vector2 origin(m_LastPoint);
    const Vector2 end = origin + direction * curveLength;
    // Points to the right of the direction of travel: straight up (0, 1) gives (1, 0), so a
    // positive lateral lies to the right of the chord.
    const Vector2 normal(direction.y, -direction.x);

    // Anchors step sideways between the least and the most lateral distance, steered back inside [lo, hi].
    std::vector<Vector2> anchors{origin};
    const float dyMax = config.ControlPointDistanceY.Max;
    const float dxMin = config.ControlPointDistanceX.Min;
    const float dxMax = config.ControlPointDistanceX.Max;
    const float spread = dxMax - dxMin;
    // Half the allowed width on each side: a curve length of 100 with MaxAspect 0.4 gives -20 to
    // 20.
    const float lo = -curveLength * config.MaxAspect / 2.0f;
    const float hi = curveLength * config.MaxAspect / 2.0f;
    float lateral = 0.0f;
    // Keeps dyMax free at both ends: with a length of 100 and dyMax 30, anchors start at 30 and
    // stay below 70. A curve no longer than twice dyMax gets no inner anchors and becomes a single
    // piece.
    for (float along = dyMax; along < curveLength - dyMax;) {
        // Drawn on every pass, even when the narrower draw below replaces it. Dropping it would
        // shift all later draws and change the road that a seed gives. With a spread of zero it
        // only picks the side, and the step is exactly dxMin.
        float r = m_Random->Range(-1.0f, 1.0f);
        if (spread != 0.0f) {
            // Solves the step formula below for r at the limits. With dxMin 2, dxMax 10, limits of
            // 20 either way and lateral 16, low is -1 (a step of -10, to 6) and high is (20 - 16 -
            // 2) / 8 = 0.25 (a step of 4, to 20).
            const float low = std::clamp((std::max(lo, lateral - dxMax) - lateral + dxMin) / spread, -1.0f, 0.0f);
            const float high = std::clamp((std::min(hi, lateral + dxMax) - lateral - dxMin) / spread, 0.0f, 1.0f);
            r = m_Random->Range(low, high);
        }
        // The sign of r picks the side and dxMin is added on that side, so for r within -1 to 1
        // the step measures between dxMin and dxMax.
        lateral += spread * r + dxMin * (r < 0.0f ? -1.0f : 1.0f);
        anchors.push_back(origin + direction * along + normal * lateral);
        // A step that is not positive would never reach the end.
        const float step = m_Random->Range(config.ControlPointDistanceY.Min, config.ControlPointDistanceY.Max);
        if (step <= 0.0f) break;
        along += step;
    }
    anchors.push_back(end);

    // Handles: the section starts and ends heading straight up, so that sections join smoothly.
    std::vector<Vector2> handles;
    // Fills the list so that anchor k sits at index 3k, followed by its outgoing handle and then
    // the incoming handle of the next anchor. The first anchor has no incoming handle and the last
    // no outgoing one, so 3 anchors give 7 entries.
    for (size_t k = 0; k < anchors.size(); ++k) {
        const bool isEnd = k == 0 || k + 1 == anchors.size();
        Vector2 tangent(0.0f, 1.0f);
        float length = 2.0f * config.ControlPointLength;
        if (!isEnd) {
            // An inner anchor heads along the line between its neighbours, turned by a random
            // angle. Both its handles use the same tangent, which keeps the road free of kinks
            // there.
            const Vector2 across = anchors[k + 1] - anchors[k - 1];
            // Normalizing a zero vector would give NaN, so neighbours that coincide fall back to
            // straight up.
            const Vector2 unit = glm::length(across) > 0.0f ? glm::normalize(across) : Vector2(0.0f, 1.0f);
            tangent = PhysicsHelpers::RotateBy(
                unit, m_Random->Range(-config.ControlPointMaxAngle, config.ControlPointMaxAngle));
            length = config.ControlPointLength;
        }
        if (k > 0) handles.push_back(anchors[k] - tangent * length);
        handles.push_back(anchors[k]);
        if (k + 1 < anchors.size()) handles.push_back(anchors[k] + tangent * length);
    }

    for (size_t k = 0; k + 1 < anchors.size(); ++k) {
        // Read anew for each piece, because GenerateRoadPiece moves m_LastPoint to the anchor just
        // reached. The handles are in world space, while a piece wants its control points relative
        // to its start.
        const Vector2 start(m_LastPoint);
        PathPoints::Points controls{{0.0f, 0.0f}};
        for (size_t j = 1; j <= 3; ++j) controls.push_back(handles[3 * k + j] - start);
        GenerateRoadPiece(Format(CURVED_SECTION_GAMEOBJECT_NAME_FORMAT, config.ID, laneDirections.NumDownLanes,
                                 laneDirections.NumUpLanes, Rounded(glm::length(controls.back()))),
                          controls, laneDirections, std::nullopt);
    }
    return m_TotalRoadLength - before;
}

// Control points are relative to m_LastPoint and begin at the origin. Without endLaneDirections
// the piece keeps its lanes to the end.
void RoadPieceGenerator::GenerateRoadPiece(const std::string& name, const PathPoints::Points& controlPoints,
                                           RoadPiece::sLaneDirections laneDirections,
                                           std::optional<RoadPiece::sLaneDirections> endLaneDirections) {
    const PathPoints path = OptimizedBezierPath::GetPath(controlPoints, kNumPathPoints);
    const Ref<GameObject> object = GameObject::Create(name, GetTransform());
    object->GetTransform()->SetPosition(m_LastPoint);
    const Ref<RoadPiece> piece = object->AddComponent<RoadPiece>();

    RoadPiece::sConfig config;
    config.Path = path;
    config.LaneDirections = laneDirections;
    // An empty value becomes a total of 0, which RoadPiece takes as no lane change.
    config.EndLaneDirections = endLaneDirections.value_or(RoadPiece::sLaneDirections{});
    config.LaneWidth = m_ServerConfig->LaneWidth();
    config.LaneChangeLength = m_ServerConfig->LaneChangeLength();
    config.WallDistance = m_EdgeTextureSize.x / 2.0f;
    config.RoadObjectPool = m_RoadObjectPool;
    config.EdgeMaterial = m_EdgeMaterial;
    config.EdgeTextureSize = m_EdgeTextureSize;
    config.DottedLineMaterial = m_DottedLineMaterial;
    config.DottedLineTextureSize = m_DottedLineTextureSize;
    config.SolidLineMaterial = m_SolidLineMaterial;
    config.SolidLineTextureSize = m_SolidLineTextureSize;
    // The new piece joins the list only after this call; added earlier, it would be handed itself
    // as its previous piece.
    piece->Initialize(config, m_RoadPieces.empty() ? nullptr : m_RoadPieces.back());
    m_RoadPieces.push_back(piece);

    m_LastPoint += Vector3(controlPoints.back(), 0.0f);
    // The road's middle follows the lanes when one side gains or loses one.
    if (endLaneDirections && std::abs(endLaneDirections->TotalLanes() - laneDirections.TotalLanes()) == 1) {
        // With a lane width of 4, gaining a down lane or losing an up lane moves the next start 2
        // to the left; the opposite cases move it 2 to the right. One lane more or less on both
        // sides changes the total by 2 and leaves the middle where it is.
        const bool towardsLeft = endLaneDirections->NumUpLanes < laneDirections.NumUpLanes ||
                                 endLaneDirections->NumDownLanes > laneDirections.NumDownLanes;
        m_LastPoint.x += (towardsLeft ? -0.5f : 0.5f) * m_ServerConfig->LaneWidth();
    }
    m_TotalRoadLength += path.Length();
}

// Both distances run along the road. With the player at 1000, a piece that ends at 650 is freed
// and one that ends at 720 stays.
void RoadPieceGenerator::UpdateRoadPieceGenerator(float playerDistance) {
    // Walked over a copy: freed pieces leave the list.
    for (const Ref<RoadPiece>& piece : std::vector(m_RoadPieces)) {
        if (!piece || playerDistance - BACK_BUFFER_DISTANCE <= piece->StartDistance() + piece->Path().Length()) {
            continue;
        }
        // The pooled objects go back while the piece still exists; destroying its object comes
        // after.
        piece->ReleasePooledObjects();
        Destroy(piece->GetGameObject());
        std::erase(m_RoadPieces, piece);
    }

    if (!m_MainCamera) return;
    // An orthographic size is half the view's height: size 10 gives 20, and the margin of 1.2
    // makes it 24. The margin lets pieces be built shortly before they come into sight.
    const float height = 2.0f * m_MainCamera->OrthographicSize() * ROAD_TEXTURE_VISIBILITY_VIEWPORT_MARGIN;
    const Vector2 view(height * m_MainCamera->Aspect(), height);
    if (m_CameraCollider) m_CameraCollider->SetSize(view);
    const Vector2 middle(m_MainCamera->GetTransform()->Position());
    for (const Ref<RoadPiece>& piece : m_RoadPieces) {
        const Bounds bounds = piece->Bounds();
        // Compares boxes, so a bent piece may count as visible while only an empty corner of its
        // bounds is in view.
        if (PhysicsHelpers::Overlaps(Vector2(bounds.Min()), Vector2(bounds.Max()), middle - view / 2.0f,
                                     middle + view / 2.0f)) {
            piece->SetMeshesAndColliders();
        } else {
            piece->ReleaseRoadTexture();
        }
    }
}
