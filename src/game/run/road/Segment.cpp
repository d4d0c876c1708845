/*
 * Prepares a loaded road segment and decides when it may be used. After loading, the layout is
 * expanded into entities and their texture paths are counted. Validation reports difficulty ranges
 * too narrow for a run's window, and the remaining checks test a segment against a difficulty, a
 * window or the player's unlocked boosts.
 */
#include "game/run/road/Segment.h"

#include <algorithm>

#include "engine/assets/Fields.h"
#include "engine/base/Log.h"
#include "game/foundation/entities/GameEntity.h"
#include "game/player/boosts/BoostDataManager.h"
#include "game/run/progress/RunProgression.h"

using namespace Engine;

ENGINE_CLASS(Segment, Asset);

void Segment::Describe(Fields<Segment>& fields) {
    fields.Required("m_Type", &Segment::m_Type);
    fields.Required("m_Biome", &Segment::m_Biome);
    fields.Optional("m_TransitionType", &Segment::m_TransitionType);
    fields.Optional("m_Difficulty", &Segment::m_Difficulty);
    fields.Optional("m_UnitLengthCount", &Segment::m_UnitLengthCount);
    fields.Optional("m_IsSingleSpawn", &Segment::m_IsSingleSpawn);
    fields.Optional("m_RequiredUnlockedBoost", &Segment::m_RequiredUnlockedBoost);
    fields.Optional("layout", &Segment::m_Layout);
}

void Segment::OnAfterLoad() {
    // Must come before the count below, which walks these entities. The layout gets the length in
    // world units, so a segment of 2 units expands over 50.
    m_GameEntities = m_Layout.Expand(Length());

    OrderedMap<std::string, int> counts;
    for (const auto& data : m_GameEntities) {
        // A path is counted at each mention, so one used by three entities gets a count of 3.
        for (const auto& path : data->GetIterativeList<std::string>(GameEntity::TEXTURE_REFERENCE_KEY_FORMAT))
            ++counts[path];
    }
    // Clearing first keeps a repeated load from listing the same paths twice.
    m_TextureReferences.clear();
    for (const auto& [path, count] : counts) m_TextureReferences.push_back({path, count});
}

void Segment::OnValidate() {
    if (m_Difficulty.Min <= 0 && m_Difficulty.Max <= 0) return;
    // Both ends count: 1 to 5 spans 5 levels and passes, while 1 to 4 spans 4 and is reported.
    const int levels = m_Difficulty.Max - m_Difficulty.Min + 1;
    if (levels > RunProgression::NUM_ADDITIONAL_DIFFICULTIES_TO_LOAD) return;
    Log::Error("{}: the difficulty range {} to {} spans {} levels, fewer than the {} of a run's window", ResourcePath(),
               m_Difficulty.Min, m_Difficulty.Max, levels, RunProgression::NUM_ADDITIONAL_DIFFICULTIES_TO_LOAD + 1);
}

bool Segment::IsValidForDifficulty(int difficulty) const {
    // Both ends must be 0 or below to mean every level; 0 to 3 is an ordinary range that rejects
    // 4.
    if (m_Difficulty.Min <= 0 && m_Difficulty.Max <= 0) return true;
    return m_Difficulty.Min <= difficulty && difficulty <= m_Difficulty.Max;
}

bool Segment::IsValidForWindow(MinMaxInt window) const {
    // A range of 4 to 6 fails a window of 3 to 7, although it lies inside it.
    return IsValidForDifficulty(window.Min) || IsValidForDifficulty(window.Max);
}

bool Segment::IsValidForBoosts() const {
    // Every listed boost must be unlocked; an empty list passes.
    return std::ranges::all_of(m_RequiredUnlockedBoost,
                               [](ePickup boost) { return BoostDataManager::Instance()->IsPickupUnlocked(boost); });
}
