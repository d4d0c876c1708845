/*
 * Chooses a ramp profile by difficulty and has a MultiColorRampInitilizer apply it. The profiles
 * asset sorts its entries after loading, and GetProfileForDifficulty depends on that order for its
 * binary search. UpdateProgressionVisuals passes the id it finds on without force, so a change of
 * difficulty that leads to the same profile leaves the ramps alone.
 */
#include "presentation/ramps/ProgressionColorRamp.h"

#include "engine/assets/Fields.h"
#include "engine/assets/Resources.h"
#include "presentation/ramps/MultiColorRampInitilizer.h"

using namespace Engine;

ENGINE_CLASS(ProgressionColorRampProfiles, Asset);

void ProgressionColorRampProfiles::sProgressionInfo::Describe(Fields<sProgressionInfo>& fields) {
    fields.Required("Difficulty", &sProgressionInfo::Difficulty);
    fields.Required("ColorRampProfile", &sProgressionInfo::ColorRampProfile);
}

void ProgressionColorRampProfiles::Describe(Fields<ProgressionColorRampProfiles>& fields) {
    fields.Optional("m_DifficultyProfiles", &ProgressionColorRampProfiles::m_DifficultyProfiles);
}

void ProgressionColorRampProfiles::OnAfterLoad() {
    // Stable, so entries of equal difficulty keep their loaded order, and the last of them is the
    // one that GetProfileForDifficulty finds.
    std::ranges::stable_sort(m_DifficultyProfiles,
                             [](const auto& first, const auto& second) { return SortByDifficulty(first, second) < 0; });
}

int ProgressionColorRampProfiles::SortByDifficulty(const sProgressionInfo& info1, const sProgressionInfo& info2) {
    // Comparing cannot overflow as subtracting could: 5 against 10 gives 0 - 1 = -1.
    return (info1.Difficulty > info2.Difficulty) - (info1.Difficulty < info2.Difficulty);
}

std::string ProgressionColorRampProfiles::GetProfileForDifficulty(int difficulty) const {
    // Finds the first entry above the difficulty; the one before it applies. With entries at 0, 10
    // and 20, both 10 and 15 stop at 20 and give the entry for 10, while -1 stops at the first,
    // which has none before it.
    const auto harder = std::ranges::upper_bound(m_DifficultyProfiles, difficulty, {}, &sProgressionInfo::Difficulty);
    return harder == m_DifficultyProfiles.begin() ? "" : std::prev(harder)->ColorRampProfile;
}

namespace TavixStudios::Velkar::Common {

ENGINE_CLASS(ProgressionColorRamp, Component);

void ProgressionColorRamp::Describe(Fields<ProgressionColorRamp>& fields) {
    fields.Optional("m_MultiColorRampInitializer", &ProgressionColorRamp::m_MultiColorRampInitializer);
}

void ProgressionColorRamp::UpdateProgressionVisuals(int difficulty) {
    if (!m_MultiColorRampInitializer) return;
    const auto profiles = Resources::Load<ProgressionColorRampProfiles>(ProgressionRampPath);
    m_MultiColorRampInitializer->SetProfile(profiles->GetProfileForDifficulty(difficulty), false);
}

void ProgressionColorRamp::ResetProgressionRamp() {
    if (m_MultiColorRampInitializer) m_MultiColorRampInitializer->SetProfile("", false);
}

}  // namespace TavixStudios::Velkar::Common
