/*
 * Draws floats, whole numbers and points from one seeded generator, and derives the seeds of child
 * streams. A child's seed comes from the parent's seed, its consumer's class name and offset, and
 * a count per class. Making a child draws nothing, but the order in which consumers of one class
 * ask decides which seed each gets.
 */
#include "core/random/Random.h"

#include <bit>
#include <cstdint>

#include "engine/base/Exceptions.h"
#include "engine/base/Strings.h"
#include "engine/base/TypeName.h"

namespace SeededRandom {
namespace {

constexpr std::uint32_t kSiblingSpacing = 1986967;

}  // namespace

void Random::InitState(int seed) {
    m_Random.emplace(seed);
    m_Seed = seed;
    // The counts restart with the seed, so the same requests in the same order give the same
    // children again.
    m_InstanceKeys.clear();
}

SubtractiveGenerator& Random::Generator() {
    if (!m_Random) throw Engine::InvalidOperation("The generator has not been seeded.");
    return *m_Random;
}

float Random::value() {
    // The largest double, 2147483646/2147483647, rounds to 1.0f here.
    return static_cast<float>(Generator().NextDouble());
}

float Random::Range(float min, float max) {
    return (max - min) * value() + min;
}

int Random::Range(int min, int max) {
    return Generator().Next(min, max);
}

Engine::Vector2 Random::insideUnitCircle() {
    // Separate statements fix the order of the draws, which C++ leaves open between arguments. The
    // length is the third draw.
    const float x = Range(-1.0f, 1.0f);
    const float y = Range(-1.0f, 1.0f);
    return Engine::Vectors::Normalized(Engine::Vector2(x, y)) * value();
}

std::shared_ptr<Random> Random::GetRandomInstance(const ISeed& seedable) {
    // For a reference to a polymorphic object, typeid gives the class of the actual object, not
    // ISeed.
    const int key = HashClassName(Engine::TypeName(typeid(seedable)));
    const int offset = seedable.GetSeedOffset();
    // The count starts at 1: the first child of a class adds 1986967 to its seed, the second
    // 3973934.
    const std::uint32_t spacing = ++m_InstanceKeys[key] * kSiblingSpacing;  // unsigned, so that the sum wraps
    return std::make_shared<Random>(static_cast<int>(spacing + key + offset + m_Seed));
}

int Random::HashClassName(std::string_view name) {
    std::uint32_t halves[] = {5381, 5381};
    const std::u16string units = Engine::Strings::ToUtf16(name);
    // Units at even positions feed the first half and those at odd positions the second. Unsigned
    // arithmetic lets both wrap.
    for (size_t i = 0; i < units.size(); ++i) halves[i % 2] = halves[i % 2] * 33 ^ units[i];
    return static_cast<int>(halves[0] + halves[1] * 1566083941u);
}

unsigned Random::HashPosition(Engine::Vector3 position) {
    const auto bits = [](float value) { return value == 0.0f ? 0 : std::bit_cast<int>(value); };
    return static_cast<unsigned>(bits(position.x) ^ (bits(position.y) << 2) ^ (bits(position.z) >> 2));
}

}  // namespace SeededRandom
