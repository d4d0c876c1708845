#pragma once

#include "core/random/Random.h"

/// The generator from which all seeded streams descend.
namespace SeededRandom::Root {

inline constexpr std::string_view kLogTag = "SEEDED_RANDOM";

/// Replaces the root. Children handed out earlier keep their streams.
void Initialize(int seed);
bool IsInitialized();
/// Logs an error, and gives 0, before Initialize.
int Seed();
/// None before Initialize.
std::shared_ptr<Random> GetRandomInstance(const ISeed& seedable);

}  // namespace SeededRandom::Root
