#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string_view>

#include "core/random/SubtractiveGenerator.h"
#include "engine/base/Math.h"

namespace SeededRandom {

class Random;

/// Whoever draws seeded numbers. Its class's name goes into its seed, so renaming the class changes its numbers.
class ISeed {
public:
    virtual ~ISeed() = default;

    /// Usually `m_Random = random->GetRandomInstance(*this);`
    virtual void SeedRandom(const std::shared_ptr<Random>& random) = 0;
    virtual int GetSeedOffset() const = 0;
};

/// One seeded stream, and the parent of others. A child takes nothing from its parent's stream, so more draws by one
/// consumer never shift another's numbers.
class Random {
public:
    /// Needs InitState before it is drawn from.
    Random() = default;
    explicit Random(int seed) { InitState(seed); }

    void InitState(int seed);
    bool IsInitialized() const { return m_Random.has_value(); }
    int Seed() const { return m_Seed; }

    /// From 0 to 1. Rounding can give 1 itself, and so the float Range can give max.
    float value();
    float Range(float min, float max);
    /// In [min, max); min when the two are equal. Throws when min > max.
    int Range(int min, int max);
    Engine::Vector2 insideUnitCircle();

    std::shared_ptr<Random> GetRandomInstance(const ISeed& seedable);

    /// The same on every run and device.
    static int HashClassName(std::string_view name);
    /// The same on every run and device; both zeros count as one.
    static unsigned HashPosition(Engine::Vector3 position);

private:
    SubtractiveGenerator& Generator();

    int m_Seed = 0;
    std::optional<SubtractiveGenerator> m_Random;
    std::map<int, int> m_InstanceKeys;  // children handed out, by the hash of their consumer's class
};

}  // namespace SeededRandom
