/*
 * Checks when particles and trail points appear and vanish, by counting or measuring them after a
 * set number of frames instead of drawing them. Effects are made from short descriptions and
 * stepped at 60 frames a second, so the expected numbers follow from rate, duration and lifetime.
 */
#include "engine/render/particles/ParticleSystem.h"
#include "engine/render/particles/TrailRenderer.h"
#include "engine/scene/Time.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

class ParticlesTest : public EngineTest {
protected:
    Ref<ParticleSystem> MakeSystem(const std::string& fields) {
        return Make("ParticleSystem: {" + fields + "}")->GetComponent<ParticleSystem>();
    }
};

TEST_F(ParticlesTest, AnEffectWaitsOutItsDelayAndPlaysUntilItsLastParticleDies) {
    const auto system = MakeSystem("burst: 5, rate: 20, duration: 0.5, lifetime: 1");
    system->Settings().startDelay = 0.25f;
    // The delay lasts 15 frames, so frame 14 is the last empty one. At frame 59 emission is over
    // and nothing has died: 5 + 20 × 0.5 = 15. The last particle, born at 0.75 s, is gone by 1.75
    // s, which is frame 105.
    Step(14);
    EXPECT_EQ(system->ParticleCount(), 0);
    EXPECT_TRUE(system->IsPlaying());
    Step(45);
    EXPECT_NEAR(system->ParticleCount(), 15, 1);
    EXPECT_TRUE(system->IsPlaying());
    Step(50);
    EXPECT_TRUE(system->IsStopped());
    EXPECT_FALSE(system->IsAlive());

    system->Play();
    Step(16);
    EXPECT_EQ(system->ParticleCount(), 5);
}

TEST_F(ParticlesTest, ALoopBurstsEachRoundAndLetsItsParticlesLiveAfterStop) {
    const auto system = MakeSystem("loop: true, burst: 4, duration: 0.25, lifetime: 2, maxParticles: 10");
    Step(20);
    // Play on a system that is already playing must not restart it: the count stays at the two
    // bursts of frames 0 and 15. The third burst finds room for only 2 of its 4 under
    // maxParticles.
    system->Play();
    Step();
    EXPECT_EQ(system->ParticleCount(), 8);
    Step(30);
    EXPECT_EQ(system->ParticleCount(), 10);

    system->Stop();
    EXPECT_FALSE(system->IsPlaying());
    system->Pause();
    Step(200);
    EXPECT_EQ(system->ParticleCount(), 10);
    // Play after Pause lets the stopped system go on ageing. Had it started the loop anew,
    // particles would still be alive after 200 frames.
    system->Play();
    Step(200);
    EXPECT_FALSE(system->IsAlive());
}

TEST_F(ParticlesTest, CallsReachChildrenAndDeactivatingClears) {
    const Ref<GameObject> effect = Make(R"(
ParticleSystem: {playOnAwake: false, burst: 1, duration: 0, lifetime: 0.1}
children:
  Smoke: {ParticleSystem: {playOnAwake: false, loop: true, prewarm: true, rate: 10, lifetime: 2}}
)");
    const auto systems = effect->GetComponentsInChildren<ParticleSystem>();
    systems[0]->Play();
    Step(10);
    EXPECT_FALSE(systems[0]->IsAlive(Children::Exclude));
    EXPECT_TRUE(systems[0]->IsAlive());
    // Prewarming fills the loop at once to its steady count, rate 10 × lifetime 2 = 20.
    EXPECT_NEAR(systems[1]->ParticleCount(), 20, 1);

    effect->SetActive(false);
    systems[0]->Play();
    EXPECT_FALSE(systems[1]->IsAlive());
}

TEST_F(ParticlesTest, OnlyUnscaledEffectsRunInAPause) {
    const auto scaled = MakeSystem("rate: 60");
    const auto unscaled = MakeSystem("rate: 60, unscaledTime: true");
    Time::SetScale(0);
    Step(10);
    EXPECT_EQ(scaled->ParticleCount(), 0);
    EXPECT_NEAR(unscaled->ParticleCount(), 10, 1);
}

TEST_F(ParticlesTest, WorldParticlesAreStrewnAlongTheWayButNotAlongAShift) {
    const auto system = MakeSystem("loop: true, space: World, rateOverDistance: 1, lifetime: 5");
    Step();
    system->GetTransform()->Translate({0, 4, 0});
    Step();
    // A jump this long counts as a shift of the world, not as travel, so it must not leave 5000
    // particles behind.
    system->GetTransform()->Translate({0, -5000, 0});
    Step();

    std::vector<float> heights;
    std::set<std::uint32_t> seeds;
    for (const Particle& particle : system->Particles()) {
        heights.push_back(particle.position.y);
        seeds.insert(particle.randomSeed);
    }
    EXPECT_THAT(heights, testing::ElementsAre(1, 2, 3, 4));
    EXPECT_EQ(seeds.size(), 4u);
}

TEST_F(ParticlesTest, ATrailKeepsItsLengthAcrossAShiftAndRunsOut) {
    const auto trail = Make("TrailRenderer: {duration: 0.25, width: 0}")->GetComponent<TrailRenderer>();
    const auto drive = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            trail->GetTransform()->Translate({0, 0.1f, 0});
            Step();
        }
    };
    drive(60);
    // The trail holds 15 frames of 0.1 units each, 1.5 in all. Its width is 0 so that the bounds
    // measure the path alone.
    EXPECT_NEAR(trail->GetBounds().Size().y, 1.5f, 0.02f);
    trail->GetTransform()->Translate({0, -5000, 0});
    drive(1);
    EXPECT_NEAR(trail->GetBounds().Size().y, 1.5f, 0.15f);

    trail->SetDuration(0.1f);
    drive(10);
    EXPECT_NEAR(trail->GetBounds().Size().y, 0.6f, 0.02f);
    trail->SetEmitting(false);
    drive(10);
    EXPECT_EQ(trail->PositionCount(), 0);
}

}  // namespace
}  // namespace Engine
