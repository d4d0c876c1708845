#include "core/random/Random.h"

#include "core/random/Root.h"
#include "core/random/WeightedSelection.h"
#include "support/EngineTest.h"

using namespace SeededRandom;

namespace {

struct abc final : ISeed {
    void SeedRandom(const std::shared_ptr<Random>&) override {}
    int GetSeedOffset() const override { return 5; }
};

class SeededRandomTest : public EngineTest {};

TEST_F(SeededRandomTest, ASeedAlwaysGivesTheSameStream) {
    SubtractiveGenerator samples(0);
    for (const int expected : {1559595546, 1755192844, 1649316166}) EXPECT_EQ(samples.Next(), expected);

    Random random(0);
    for (const int expected : {72, 81, 76}) EXPECT_EQ(random.Range(0, 100), expected);
    EXPECT_EQ(random.Range(5, 5), 5);
    EXPECT_THROW(random.Range(6, 5), Engine::ArgumentException);
    EXPECT_EQ(Random(INT_MIN).Range(INT_MIN, INT_MAX), Random(INT_MAX).Range(INT_MIN, INT_MAX));
}

TEST_F(SeededRandomTest, ChildrenAreSeededByClassOffsetAndCount) {
    EXPECT_EQ(Random::HashClassName(""), 371857150);
    EXPECT_FALSE(Root::GetRandomInstance(abc()));

    for (int launch = 0; launch < 2; ++launch) {
        Root::Initialize(42);
        EXPECT_EQ(Root::GetRandomInstance(abc())->Seed(), 1099313834 + 5 + 1986967 + 42);
        EXPECT_EQ(Root::GetRandomInstance(abc())->Seed(), 1099313834 + 5 + 2 * 1986967 + 42);
    }
}

TEST_F(SeededRandomTest, SelectionWalksTheWeightsInOrder) {
    Random random(0);  // draws 0.726, 0.817, 0.768
    EXPECT_EQ(WeightedSelection::Select<char>(random, {{'a', 3}, {'b', 1}}), 'a');
    EXPECT_EQ(WeightedSelection::Select<char>(random, {{'a', 3}, {'b', 0}, {'c', 1}}), 'c');
    EXPECT_EQ(WeightedSelection::Select<char>(random, {{'a', 0}, {'b', 0}}), 'a');

    ExpectError("List cannot be empty.");
    EXPECT_EQ(WeightedSelection::Select<int>(random, {}), 0);
}

}  // namespace
