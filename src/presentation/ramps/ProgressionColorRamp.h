#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"

class MultiColorRampInitilizer;

/// Which ramp profile enemies wear from which difficulty on.
class ProgressionColorRampProfiles final : public Engine::Asset {
public:
    struct sProgressionInfo {
        static void Describe(Engine::Fields<sProgressionInfo>& fields);

        int Difficulty = 0;
        std::string ColorRampProfile;
    };

    static void Describe(Engine::Fields<ProgressionColorRampProfiles>& fields);

    /// Empty below the lowest difficulty.
    std::string GetProfileForDifficulty(int difficulty) const;
    /// Below 0 when the first comes before the second, 0 for the same difficulty, above 0 after it.
    static int SortByDifficulty(const sProgressionInfo& info1, const sProgressionInfo& info2);

    void OnAfterLoad() override;

private:
    std::vector<sProgressionInfo> m_DifficultyProfiles;  // by rising difficulty
};

namespace TavixStudios::Velkar::Common {

/// Recolours an entity by the run's difficulty.
class ProgressionColorRamp final : public Engine::Component {
public:
    static constexpr std::string_view ProgressionRampPath = "DynamicConfigs/ProgressionColorRampProflie";

    static void Describe(Engine::Fields<ProgressionColorRamp>& fields);

    ProgressionColorRamp() : Component(Passive{}) {}

    void UpdateProgressionVisuals(int difficulty);
    void ResetProgressionRamp();

private:
    Engine::Ref<MultiColorRampInitilizer> m_MultiColorRampInitializer;
};

}  // namespace TavixStudios::Velkar::Common
