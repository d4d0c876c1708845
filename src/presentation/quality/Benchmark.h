#pragma once

#include <string>

#include "core/patterns/SingletonComponent.h"

/// Scores the device, on the first launch, by how many objects it can make in a moment. Then loads the next scene.
class Benchmark final : public SingletonComponent<Benchmark> {
public:
    /// How long the test runs, in ticks of 100 ns.
    static constexpr int SECOND = 3'000'000;

    static void Describe(Engine::Fields<Benchmark>& fields);

    void StartTest();

    void OnValidate() override;

    std::string Scene;

private:
    void Start() override;
    void Update() override;
    Engine::Routine RunTest();
    void CreateTestObjects();

    Engine::Ref<Engine::GameObject> m_PrefabToInstantiate;
    Engine::Ref<Engine::Transform> m_Parent;
    int m_InitialFrameDelay = 5;  // lets the scene's own start-up work pass
    int m_InstancesCreated = 0;
    bool m_Done = false;
};

/// Sets the frame rate that suits the device, once the benchmark has reported.
class PreformanceDeterminer final : public Engine::Component {
public:
    static void SetApplicationTargetFrameRate();

private:
    void Start() override;
};
