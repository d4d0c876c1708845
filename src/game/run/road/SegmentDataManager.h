#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/patterns/Singleton.h"
#include "core/random/Random.h"
#include "game/run/road/SegmentBag.h"

/// Keeps a bag of segments for each mode and biome. The bags last from run to run, so that the next run goes on with
/// the deal, and they follow the difficulty as it rises within a run.
class SegmentDataManager final : public Singleton<SegmentDataManager>, public SeededRandom::ISeed {
public:
    static constexpr char SEPARATOR = '-';
    /// A bag with fewer entries than this, counting those shown, gets no spacing segments.
    static constexpr float MIN_LIST_SIZE_TO_INSERT = 3.0f;
    /// The spacing table counts segments for each this many entries.
    static constexpr float SPACING_SEGMENT_INTERVAL = 10.0f;
    static constexpr int DEFAULT_FINAL_BOSS_DIFFICULTY = 25;

    /// "DODGING_STATE-CITY": the mode, the separator and the biome.
    static std::string GetGameModeKey(ModeAndBiome stretch) { return stretch.Key(); }
    /// None unless the key names a mode and a biome.
    static std::optional<ModeAndBiome> GetGameModeAndBiomeFromKey(std::string_view key) {
        return ModeAndBiome::FromKey(key);
    }

    void Clear() override;
    void SeedRandom(const std::shared_ptr<SeededRandom::Random>& random) override;
    int GetSeedOffset() const override { return 0; }

    /// Both go by keys such as "DODGING_STATE-CITY".
    void LoadSpacingSegmentLists(const std::map<std::string, std::vector<std::string>>& pathsByKey);
    void LoadNumberOfSpacingSegmentTable(const std::map<std::string, std::vector<int>>& tablesByKey);
    void OnLoadingManagerDone();

    /// `difficulty` is the number of levels above that of the boss.
    void SetGameModeDifficulty(ModeAndBiome stretch, int difficulty);
    /// Empty when the bag holds nothing, shown or not, or when the segment dealt is not loaded.
    Engine::Ref<Segment> GetSegment(ModeAndBiome stretch);
    void UnloadSegment(const Segment& segment);

    /// The boss's level, or the last one read when there is no boss data.
    int Difficulty();
    /// The final boss's level, or the last one read when there is no boss data.
    int FinalBossDifficulty();
    /// The boss's level raised by the stretch's offset, within 1 and the final boss's level.
    int CurrentDifficultyAtGameModeKey(ModeAndBiome stretch);

private:
    struct Deck {
        SegmentBag bag;
        int difficultyOffset = 0;
        std::optional<std::vector<std::string>> spacingNames;  // none for a key that the configuration leaves out
        std::vector<int> spacingPerTen;                        // by difficulty offset
    };

    void Initialize() override;
    SeededRandom::Random& Random();
    void RefreshBaggedList(ModeAndBiome stretch);

    std::map<ModeAndBiome, Deck> m_Decks;
    std::shared_ptr<SeededRandom::Random> m_Random;
    bool m_IsInitialLoad = true;
    int m_CurrentDifficulty = 1;
    int m_FinalBossDifficulty = DEFAULT_FINAL_BOSS_DIFFICULTY;
};
