#include "core/web/TavixInternetReachability.h"
#include "engine/device/Platform.h"
#include "support/EngineTest.h"
#include "support/LocalServices.h"

namespace {

/// The data server on loopback stands for the internet, as the desktop's plugin sees it.
class ReachabilityTest : public EngineTest {
protected:
    static void SetUpTestSuite() { s_Services = new LocalServices(); }
    static void TearDownTestSuite() { delete std::exchange(s_Services, nullptr); }

    ReachabilityTest()
        : EngineTest([](Engine::Platform& platform) {
              platform.services = s_Services->Addresses();
              platform.isOnline.reset();  // found out by trying the data server
          }) {}

    static LocalServices* s_Services;
};

LocalServices* ReachabilityTest::s_Services = nullptr;

TEST_F(ReachabilityTest, FollowsTheServiceGoingAndComingWithOneEventForEachChange) {
    const auto reachability = TavixInternetReachability::Instance();
    std::vector<bool> changes;
    const auto owner = std::make_shared<int>();
    reachability->RegisterCallback({owner, [&changes](bool isReachable) { changes.push_back(isReachable); }});
    ASSERT_TRUE(WaitUntil([&] { return reachability->IsInternetReachable(); }));

    delete std::exchange(s_Services, nullptr);  // the services stop
    ASSERT_TRUE(WaitUntil([&] { return !reachability->IsInternetReachable(); }));
    s_Services = new LocalServices();  // and start again, on other ports
    Engine::Platform::Current().services = s_Services->Addresses();
    ASSERT_TRUE(WaitUntil([&] { return reachability->IsInternetReachable(); }));
    RunFor(10.0f);  // steady: no more events
    EXPECT_THAT(changes, testing::ElementsAre(true, false, true));
}

// A second component never becomes the instance, and its going leaves the first in place.
TEST_F(ReachabilityTest, ASecondComponentGoesWithoutTakingTheInstance) {
    const auto first = TavixInternetReachability::Instance();
    const auto second = Engine::GameObject::Create("Other")->AddComponent<TavixInternetReachability>();
    Engine::Destroy(second->GetGameObject());
    Step();
    ASSERT_FALSE(TavixInternetReachability::IsInstanceNull());
    EXPECT_EQ(TavixInternetReachability::Instance(), first);
}

}  // namespace
