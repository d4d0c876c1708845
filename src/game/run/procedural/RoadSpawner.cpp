/*
 * Plans the road as a list of straight and curved sections up to a goal distance, then has them
 * built one at a time as the player comes near. SetRoadSections makes the plan and
 * UpdateRoadSpawner, called with the player's distance, carries it out. A curve's real length is
 * known only once it is built, so later start distances are then shifted, and the plan is extended
 * if its last section ends short of the goal. Initialize must run first, since planning needs both
 * the settings and the seeded random.
 */
#include "game/run/procedural/RoadSpawner.h"

#include <limits>

#include "engine/base/Log.h"
#include "game/run/procedural/RoadConfig.h"
#include "game/run/procedural/RoadPieceGenerator.h"

using namespace Engine;

ENGINE_CLASS(RoadSpawner, Component);

void RoadSpawner::Describe(Fields<RoadSpawner>& fields) {
    fields.Required("m_RoadPieceGenerator", &RoadSpawner::m_RoadPieceGenerator);
}

void RoadSpawner::SeedRandom(const std::shared_ptr<SeededRandom::Random>& random) {
    m_Random = random->GetRandomInstance(*this);
}

void RoadSpawner::Initialize(const std::shared_ptr<SeededRandom::Random>& parentRandom, Ref<RoadConfig> serverConfig,
                             Ref<Camera> mainCamera) {
    SeedRandom(parentRandom);
    m_ServerConfig = serverConfig;
    // Passes on m_Random rather than parentRandom, so SeedRandom has to come before this call.
    m_RoadPieceGenerator->Initialize(m_Random, serverConfig, mainCamera);
}

// A curve's kind is its index in CurveConfigs: two curves give the straight kind, 0 and 1.
std::vector<int> RoadSpawner::GetSectionIndeces() const {
    std::vector<int> kinds{STRAIGHT_SECTION_INDEX};
    for (int kind = 0; kind < static_cast<int>(m_ServerConfig->CurveConfigs().size()); ++kind) kinds.push_back(kind);
    return kinds;
}

// Takes the kind out of the pool, so it cannot be picked again until the caller puts it back.
// Range must leave out its upper bound here, as pool.size() is one past the last index.
std::optional<int> RoadSpawner::PickKind(std::vector<int>& pool) {
    if (pool.empty()) return std::nullopt;
    const int index = m_Random->Range(0, static_cast<int>(pool.size()));
    const int kind = pool[index];
    pool.erase(pool.begin() + index);
    return kind;
}

void RoadSpawner::SetRoadSections(float nextRobotModeDistance) {
    m_NextRobotModeDistance = nextRobotModeDistance;
    m_RoadSections.clear();
    std::vector<int> pool = GetSectionIndeces();
    const std::optional<int> first = PickKind(pool);
    // Planning starts where the road laid so far ends, so a new goal continues the same road.
    GenerateRoadSections(m_RoadPieceGenerator->TotalRoadLength(), DEFAULT_LANE_DIRECTIONS, first, std::move(pool));
}

void RoadSpawner::GenerateRoadSections(float start, RoadPiece::sLaneDirections lanes, std::optional<int> kind,
                                       std::vector<int> pool) {
    const auto& curves = m_ServerConfig->CurveConfigs();
    // Without curves this stays at the largest float, so the first pass below fills the whole
    // distance with one straight section.
    float shortestCurve = std::numeric_limits<float>::max();
    for (const sRoadCurveConfig& curve : curves) shortestCurve = std::min(shortestCurve, curve.SectionLengthRange.Min);

    while (kind && start < m_NextRobotModeDistance) {
        // No curve fits in what is left, so a straight section ends exactly at the goal: at 950 of
        // 1000 with a shortest curve of 80, it is 50 long.
        if (m_NextRobotModeDistance - start < shortestCurve) {
            AddStraightSection(m_NextRobotModeDistance - start, start, lanes);
            kind = STRAIGHT_SECTION_INDEX;
        } else if (*kind == STRAIGHT_SECTION_INDEX) {
            // A length of 0 asks for a random length and a chance of more lanes.
            AddStraightSection(0.0f, start, lanes);
        } else {
            // A straight stretch between two curves takes a lane reduction that the next curve needs.
            const bool isAfterCurve =
                !m_RoadSections.empty() && m_RoadSections.back().CurveIndex != STRAIGHT_SECTION_INDEX;
            if (isAfterCurve && lanes.TotalLanes() - curves[*kind].MaxNumLanes >= 1) {
                // The stretch keeps the old lanes. The reduction is built into its last piece,
                // because BuildSection hands it the lanes of the curve that follows.
                AddStraightSection(2.0f * m_ServerConfig->LaneChangeLength(), start, lanes);
                start += m_RoadSections.back().SectionLength;
            }
            AddCurveSection(start, *kind, lanes);
        }
        const sRoadSection& added = m_RoadSections.back();
        lanes = added.LaneDirections;
        // Settings whose lengths are not positive would plan for ever.
        if (added.SectionLength <= 0.0f) {
            Log::Error("RoadSpawner: a section of length {} stops the planning; check the road settings.",
                       added.SectionLength);
            return;
        }
        const int used = *kind;
        // Picked before the used kind goes back, so the same kind is not picked twice in a row. An
        // empty pool gives no kind and ends the loop.
        kind = PickKind(pool);
        pool.push_back(used);
        start += added.SectionLength;
    }
}

// A length other than 0 is taken as it is, with the lanes unchanged.
void RoadSpawner::AddStraightSection(float length, float start, RoadPiece::sLaneDirections lanes) {
    if (length == 0.0f) {
        const RoadConfig& settings = *m_ServerConfig;
        const float v = m_Random->value();
        // One draw decides both: with chances of 0.3 and 0.1, up to 0.3 gains one lane, up to 0.4
        // gains two, and anything above gains none.
        int gain = v <= settings.SingleLaneGainChance()                                     ? 1
                   : v <= settings.SingleLaneGainChance() + settings.DoubleLaneGainChance() ? 2
                                                                                            : 0;
        const int room = MAX_NUM_LANES - lanes.TotalLanes();
        // With room for one lane only, a gain of two becomes one and is placed by the last branch
        // below.
        gain = std::min(gain, room);
        if (gain == 2) {
            ++lanes.NumDownLanes;
            ++lanes.NumUpLanes;
        } else if (gain == 1 && room > 1) {
            ++(m_Random->value() <= settings.UpLaneDirectionChance() ? lanes.NumUpLanes : lanes.NumDownLanes);
        } else if (gain == 1) {
            // The last free lane goes up, unless there are already three or more up lanes.
            ++(lanes.NumUpLanes > 2 ? lanes.NumDownLanes : lanes.NumUpLanes);
        }
        length = m_Random->Range(settings.StraightSectionLength().Min, settings.StraightSectionLength().Max);
    }
    m_RoadSections.push_back({STRAIGHT_SECTION_INDEX, start, length, lanes});
}

void RoadSpawner::AddCurveSection(float start, int kind, RoadPiece::sLaneDirections lanes) {
    const sRoadCurveConfig& curve = m_ServerConfig->CurveConfigs()[kind];
    const int over = lanes.TotalLanes() - curve.MaxNumLanes;
    if (over == 1) {
        // One lane too many comes off the larger side: 2 down and 1 up become 1 and 1. Equal sides
        // leave it to chance, where the up-lane chance removes a down lane.
        if (lanes.NumDownLanes == lanes.NumUpLanes) {
            --(m_Random->value() <= m_ServerConfig->UpLaneDirectionChance() ? lanes.NumDownLanes : lanes.NumUpLanes);
        } else {
            --(lanes.NumDownLanes > lanes.NumUpLanes ? lanes.NumDownLanes : lanes.NumUpLanes);
        }
    } else if (over == 2) {
        --lanes.NumDownLanes;
        --lanes.NumUpLanes;
    }
    const float length = m_Random->Range(curve.SectionLengthRange.Min, curve.SectionLengthRange.Max);
    m_RoadSections.push_back({kind, start, length, lanes});
}

// A curve planned at 100 but built at 112 moves each later section 12 further on, which keeps the
// plan free of gaps and overlaps.
void RoadSpawner::ShiftStartDistances(size_t index, float generatedLength) {
    const float shift = generatedLength - m_RoadSections[index].SectionLength;
    m_RoadSections[index].SectionLength = generatedLength;
    for (size_t later = index + 1; later < m_RoadSections.size(); ++later) m_RoadSections[later].StartDistance += shift;
}

void RoadSpawner::AppendRoadSections() {
    const sRoadSection last = m_RoadSections.back();
    std::vector<int> pool = GetSectionIndeces();
    // Left out for the pick and put back afterwards, so the added part does not open with the kind
    // that the plan ended on.
    std::erase(pool, last.CurveIndex);
    const std::optional<int> next = PickKind(pool);
    pool.push_back(last.CurveIndex);
    GenerateRoadSections(last.StartDistance + last.SectionLength, last.LaneDirections, next, std::move(pool));
}

void RoadSpawner::UpdateRoadSpawner(float playerDistance) {
    for (size_t index = 0; index < m_RoadSections.size(); ++index) {
        const sRoadSection& section = m_RoadSections[index];
        // m_SpawnedDistance is the start of the section built last, so the strict comparison keeps
        // that one from being built again.
        if (section.StartDistance < playerDistance + SECTION_SPAWN_THRESHOLD &&
            section.StartDistance > m_SpawnedDistance && section.StartDistance < m_NextRobotModeDistance) {
            BuildSection(index);
            // One section at most is built per update. Leaving here also matters because
            // BuildSection may grow m_RoadSections, which can invalidate the section reference.
            break;
        }
    }
    m_RoadPieceGenerator->UpdateRoadPieceGenerator(playerDistance);
}

void RoadSpawner::BuildSection(size_t index) {
    const sRoadSection section = m_RoadSections[index];
    const bool isLast = index + 1 == m_RoadSections.size();
    float length = section.SectionLength;
    bool isStraight = section.CurveIndex == STRAIGHT_SECTION_INDEX;
    // Cuts a section at the goal: a start of 900, a length of 200 and a goal of 1000 leave 100. A
    // curve whose minimum is 150 is then built straight, while one with a minimum of 80 stays a
    // curve.
    if (section.StartDistance + length > m_NextRobotModeDistance) {
        length = m_NextRobotModeDistance - section.StartDistance;
        if (!isStraight) {
            isStraight = length < m_ServerConfig->CurveConfigs()[section.CurveIndex].SectionLengthRange.Min;
        }
    }

    if (isStraight) {
        // The neighbours' lanes tell the generator where to put lane changes. The first section is
        // taken to follow the default lanes, and the last one keeps its own to the end.
        const RoadPiece::sLaneDirections previous =
            index == 0 ? DEFAULT_LANE_DIRECTIONS : m_RoadSections[index - 1].LaneDirections;
        const RoadPiece::sLaneDirections next =
            isLast ? section.LaneDirections : m_RoadSections[index + 1].LaneDirections;
        m_RoadPieceGenerator->GenerateStaightSection(length, previous, section.LaneDirections, next);
    } else {
        const float generated = m_RoadPieceGenerator->GenerateCurveSection(
            m_ServerConfig->CurveConfigs()[section.CurveIndex], length, section.LaneDirections);
        ShiftStartDistances(index, generated);
    }
    m_SpawnedDistance = section.StartDistance;
    // Read again from the list, since ShiftStartDistances may have replaced the length. A last
    // curve that came out shorter than planned can leave a gap before the goal, which the appended
    // sections fill.
    const sRoadSection& built = m_RoadSections[index];
    if (isLast && m_NextRobotModeDistance > built.StartDistance + built.SectionLength) AppendRoadSections();
}
