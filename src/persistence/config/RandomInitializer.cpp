#include "persistence/config/RandomInitializer.h"

#include "core/logging/Detavix.h"
#include "core/random/Root.h"
#include "engine/base/DateTime.h"
#include "engine/device/Platform.h"

namespace SeededRandom {

void RandomInitializer::Initialize(int seed, bool useSeed) {
    // A virtual clock reads the same at every launch, so there the platform's seed is what varies the game.
    const std::int64_t fromClock = Engine::DateTime::Now().Ticks() + Engine::Platform::Current().seed.value_or(0);
    Root::Initialize(useSeed ? seed : static_cast<int>(fromClock));
}

bool RandomInitializer::IsInitialized() const {
    return Root::IsInitialized();
}

void RandomInitializer::LoadFromJsonFile(const TavixStudios::JsonUtilities::JSONFile& document) {
    if (!document.ContainsKey(DATA_SERVER_SEEDED_RANDOM_SEED_KEY)) return Initialize(0, false);

    const int seed = document.GetIntValue(DATA_SERVER_SEEDED_RANDOM_SEED_KEY);
    Detavix::LogFormat(Root::kLogTag, "Swrve Initializing Seeded Random with {0} seed.", seed);
    Initialize(seed, true);
}

}  // namespace SeededRandom
