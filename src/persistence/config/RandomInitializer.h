#pragma once

#include "persistence/config/SwrveDynamicConfiguration.h"

namespace SeededRandom {

/// Seeds the root from the document's "Seed", or from the clock when it has none. Every reload seeds it again.
class RandomInitializer : public TavixStudios::Configurations::SwrveDynamicConfiguration {
public:
    static constexpr std::string_view DATA_SERVER_SEEDED_RANDOM_FILENAME = "SeededRandom";
    static constexpr std::string_view DATA_SERVER_SEEDED_RANDOM_SEED_KEY = "Seed";

    std::string Key() const override { return std::string(DATA_SERVER_SEEDED_RANDOM_FILENAME); }

    virtual void Initialize(int seed, bool useSeed);
    bool IsInitialized() const;

protected:
    void LoadFromJsonFile(const TavixStudios::JsonUtilities::JSONFile& document) override;
};

}  // namespace SeededRandom
