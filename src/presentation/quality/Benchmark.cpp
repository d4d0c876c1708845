/*
 * Measures a device by counting how many copies of a prefab it can create in a fixed time, then
 * passes the count on as its score and loads the next scene. The test is a routine that waits some
 * frames, creates the copies and destroys them. It hands over to the update through a done flag,
 * which is also set straight away when the tier is already known.
 */
#include "presentation/quality/Benchmark.h"

#include "engine/assets/Fields.h"
#include "engine/base/Exceptions.h"
#include "engine/device/Application.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneManager.h"
#include "presentation/quality/LODManager.h"

using namespace Engine;
using LOD::LODManager;

namespace {

// Turns ticks into seconds: 3,000,000 ticks make 0.3 s.
constexpr double kSecondsPerTick = 1e-7;
constexpr int kLowTierFrameRate = 30;
constexpr int kFullFrameRate = 60;

}  // namespace

ENGINE_CLASS(Benchmark, SingletonComponent<Benchmark>);
ENGINE_CLASS(PreformanceDeterminer, Component);

void Benchmark::Describe(Fields<Benchmark>& fields) {
    fields.Required("Scene", &Benchmark::Scene);
    fields.Required("m_PrefabToInstantiate", &Benchmark::m_PrefabToInstantiate);
    fields.Optional("m_InitialFrameDelay", &Benchmark::m_InitialFrameDelay);
}

void Benchmark::OnValidate() {
    if (!SceneManager::CanLoad(Scene)) throw FileNotFound(fmt::format("There is no scene '{}'.", Scene));
}

void Benchmark::Start() {
    SingletonComponent::Start();
    StartTest();
}

void Benchmark::StartTest() {
    // The tier is read from shared state that the manager fills from the save when it initializes,
    // so the manager has to exist before the next line.
    LODManager::PrewarmInstance();
    m_Done = LODManager::CurrentTier() != LODManager::eLODLevels::NONE;
    if (m_Done) return;
    m_Parent = GameObject::Create("Benchmark Test")->GetTransform();
    StartRoutine(RunTest());
}

Routine Benchmark::RunTest() {
    for (int frame = 0; frame < m_InitialFrameDelay; ++frame) co_await WaitForEndOfFrame();
    CreateTestObjects();
    co_await WaitForEndOfFrame();
    // All the copies were created under this parent, so destroying it removes them together.
    DestroyImmediate(m_Parent->GetGameObject());
    m_Done = true;
}

void Benchmark::CreateTestObjects() {
    const Clock& clock = *Platform::Current().clock;
    // No time passes within a frame of a virtual clock, so such a device is as fast as any.
    if (clock.IsVirtual()) {
        // This count is the lowest that rates as HIGH.
        m_InstancesCreated = LODManager::MED_TIER_VALUE;
        return;
    }
    const double end = clock.Uptime() + SECOND * kSecondsPerTick;
    // The loop holds up the frame until the time is over; the count is the score.
    for (; clock.Uptime() < end; ++m_InstancesCreated) Instantiate(m_PrefabToInstantiate, m_Parent);
}

void Benchmark::Update() {
    // Clearing the flag while reading it makes the report and the scene load happen once per test.
    // With a known tier the count is still 0, which is harmless because a known tier is not worked
    // out again.
    if (!std::exchange(m_Done, false)) return;
    LODManager::SetPerformanceScore(m_InstancesCreated);
    SceneManager::LoadScene(Scene);
}

void PreformanceDeterminer::Start() {
    LODManager::Instance()->OnScoreDetermined.Add(&SetApplicationTargetFrameRate);
}

void PreformanceDeterminer::SetApplicationTargetFrameRate() {
    // Only LOW gets 30 frames per second; any other tier, NONE included, gets 60.
    const bool isSlow = LODManager::CurrentTier() == LODManager::eLODLevels::LOW;
    Application::SetTargetFrameRate(isSlow ? kLowTierFrameRate : kFullFrameRate);
}
