#include "core/random/Random.h"

#include <fstream>

#include "core/random/Root.h"
#include "core/random/WeightedSelection.h"
#include "persistence/config/RandomInitializer.h"
#include "persistence/save/SaveManager.h"
#include "services/abtest/ABTest.h"
#include "services/dataserver/DataServerClient.h"
#include "support/EngineTest.h"
#include "support/LocalServices.h"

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
    // A place enters the offsets of what stands there: the two zeros are one, and y and z are shifted as 32-bit
    // integers, z keeping its sign.
    EXPECT_EQ(Random::HashPosition({0.0f, -0.0f, 0.0f}), 0u);
    EXPECT_EQ(Random::HashPosition({1.0f, 2.0f, 3.0f}), 797966336u);
    EXPECT_EQ(Random::HashPosition({1.0f, 2.0f, -1.0f}), 3495952384u);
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

/// The record as the game's initializer makes it, with its document reader open to a test.
class SeedDocumentReader final : public RandomInitializer {
public:
    void Read(std::string_view json) {
        TavixStudios::JsonUtilities::JSONFile document;
        document.ParseFromString(json);
        LoadFromJsonFile(document);
    }
};

TEST_F(SeededRandomTest, TheDocumentsSeedIsTruncatedAndWithoutOneTheClockSeeds) {
    const auto reader = TavixStudios::Configurations::DynamicConfiguration::Create<SeedDocumentReader>();
    reader->Initialize(0, false);
    const int fromClock = Root::Seed();
    Clock().Advance(1.0f);
    for (const auto& [json, seed] : {std::pair{R"({"Seed": 42.9})", 42}, {R"({"Seed": -7.5})", -7}}) {
        reader->Read(json);
        EXPECT_EQ(Root::Seed(), seed) << json;
    }
    reader->Read(R"({"Other": 3})");
    EXPECT_NE(Root::Seed(), fromClock) << "a later moment of the clock seeds it anew";
}

/// A data server that serves a seed, started before the application that asks it.
struct ServedSeed {
    ServedSeed() { std::ofstream(folder.Path() + "/SeededRandom.json") << R"({"Seed": 42.9})"; }
    TemporaryFolder folder;
    LocalServices services{folder.Path()};
};

class SeededLaunchTest : protected ServedSeed, public EngineTest {
protected:
    SeededLaunchTest()
        : EngineTest([this](Engine::Platform& platform) {
              platform.services = services.Addresses();
              platform.isOnline = true;
          }) {}

    /// Starts as the game does (the clock seeds the root, then the record reads its document), waits for the served
    /// seed, and gives the first draws of two children of one consumer class.
    std::vector<int> LaunchAndDraw() {
        AddContent("Settings/DataServer", "{class: DataServerClientSettings, m_BrandName: Tavix, m_AppName: Velkar}");
        SaveManager::Instance()->Load();
        DataServerClient::RegisterAsConfigurationSource();
        m_Initializer = TavixStudios::Configurations::DynamicConfiguration::Create<RandomInitializer>();
        m_Initializer->Initialize(0, false);
        m_Initializer->Load();
        Step(2);
        DataServerClient::Instance()->Initialize(
            Engine::Resources::Load<DataServerClientSettings>("Settings/DataServer"), services.Addresses().dataServer,
            eDataServerCallbackMode::Single);
        Tavix::ABTest::ABTest::Initialize();
        EXPECT_TRUE(WaitUntil([] { return Root::Seed() == 42; }));

        std::vector<int> draws;
        for (int child = 1; child <= 2; ++child) {
            const std::shared_ptr<Random> random = Root::GetRandomInstance(abc());
            EXPECT_EQ(random->Seed(), 1099313834 + 5 + child * 1986967 + 42);
            for (int i = 0; i < 3; ++i) draws.push_back(random->Range(0, 1000000));
        }
        return draws;
    }

    Engine::Owned<RandomInitializer> m_Initializer;
};

TEST_F(SeededLaunchTest, AServedSeedGivesTheSameStreamsOnEveryLaunch) {
    const std::vector<int> first = LaunchAndDraw();
    Restart();
    Engine::Platform::Current().seed = 99;  // another moment at start-up: only the document's seed may count
    EXPECT_EQ(LaunchAndDraw(), first);
}

}  // namespace
