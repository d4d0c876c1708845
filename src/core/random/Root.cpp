/*
 * Keeps one root Random in the application's state and hands out child streams from it, so
 * Initialize must come before the first request for a child.
 */
#include "core/random/Root.h"

#include "core/logging/Detavix.h"
#include "engine/base/AppState.h"
#include "engine/base/Log.h"

namespace SeededRandom::Root {
namespace {

struct RootState {
    Random random;
};

Random& RootRandom() {
    return Engine::AppState<RootState>().random;
}

}  // namespace

void Initialize(int seed) {
    Detavix::LogFormat(kLogTag, "Seeded Random Root Initialized with {0} seed.", seed);
    // Seeding also resets the root's counts of children, so requests after it start again from the
    // first child of each class.
    RootRandom().InitState(seed);
}

bool IsInitialized() {
    return RootRandom().IsInitialized();
}

int Seed() {
    if (!IsInitialized()) Engine::Log::Error("Root Random not initialized.");
    // The error does not stop the call; the unseeded Random still holds its default seed.
    return RootRandom().Seed();
}

std::shared_ptr<Random> GetRandomInstance(const ISeed& seedable) {
    return IsInitialized() ? RootRandom().GetRandomInstance(seedable) : nullptr;
}

}  // namespace SeededRandom::Root
