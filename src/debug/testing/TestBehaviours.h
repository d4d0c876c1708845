#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/random/Random.h"
#include "engine/scene/Component.h"
#include "game/foundation/loop/IOrderableExecution.h"
#include "persistence/config/RandomInitializer.h"

class GameObjectPool;
class TavixSpriteAtlasData;
namespace Engine {
class Material;
class ParticleSystem;
class Texture;
}  // namespace Engine

/// Logs each ordered step as it is called, so that the order of a scene's execution list can be read off the log.
class ExecutionOrderTestBehavior final : public Engine::Component, public IOrderableExecution {
public:
    ExecutionOrderTestBehavior() : Component(Passive{}) {}
    static void Describe(Engine::Fields<ExecutionOrderTestBehavior>&) {}

    void OnAwake() override { Log("OnAwake : "); }
    void OnStart() override { Log("OnStart : "); }
    void OnFixedUpdate() override { Log("OnFixedUpdate : "); }
    void OnUpdate() override { Log("OnUpdate : "); }
    void OnLateUpdate() override { Log("OnLateUpdate : "); }
    void OnLateFixedUpdate() override { Log("OnLateFIXEDUpdate : "); }
    void OnPhysicsUpdate() override { Log("OnPhysicsUpdate : "); }
    void OnLatePhysicsUpdate() override { Log("OnLatePhysicsUpdate : "); }

private:
    void Log(std::string_view step) const;
};

/// One child stream of SeededRandomTest.
class SeededRandomSubTest final : public SeededRandom::ISeed {
public:
    void SeedRandom(const std::shared_ptr<SeededRandom::Random>& random) override;
    int GetSeedOffset() const override { return 5; }
    void Test();

private:
    std::shared_ptr<SeededRandom::Random> m_Random;
};

/// Seeds the root with a fixed number and logs what its streams draw, to compare two launches; R draws again.
class SeededRandomTest final : public Engine::Component, public SeededRandom::ISeed {
public:
    static void Describe(Engine::Fields<SeededRandomTest>& fields);

    void RandomTest();
    void SeedRandom(const std::shared_ptr<SeededRandom::Random>& random) override;
    int GetSeedOffset() const override { return SeededRandomOffset(); }
    int SeededRandomOffset() const;

protected:
    void Awake() override;
    void Update() override;

private:
    int seed = 0;
    float minFloat = 0;
    float maxFloat = 1;
    int minInt = 0;
    int maxInt = 10;
    std::shared_ptr<SeededRandom::Random> m_Random;
    Engine::Ref<SeededRandom::RandomInitializer> m_Initializer;
    Engine::Owned<SeededRandom::RandomInitializer> m_OwnInitializer;  // when none is authored
    std::vector<std::shared_ptr<SeededRandomSubTest>> m_TestSubs;
};

/// Loads and releases numbered textures and materials, an explosion and a boss atlas through the reference counter,
/// to watch what it keeps.
class referenceCountTester final : public Engine::Component {
public:
    static void Describe(Engine::Fields<referenceCountTester>& fields);

    void SetToggleAutoDelete();
    void UnloadFlagged();
    void LoadTexture();
    void UnloadTextures() { UnloadAll(m_Textures); }
    void LoadMaterial();
    void UnloadMaterial() { UnloadAll(m_Materials); }
    void LoadAtlas();
    void UnloadAtlases() { UnloadAll(m_Atlases); }
    void LoadParticles();
    void UnloadParticles() { UnloadAll(m_Particles); }

    bool AutoUnload = true;
    std::size_t TextureCount() const { return m_Textures.size(); }

protected:
    void Awake() override;

private:
    static void UnloadAll(std::vector<Engine::Ref<Engine::Object>>& assets);
    void LoadNumbered(std::string_view folder, const std::type_info& type,
                      std::vector<Engine::Ref<Engine::Object>>& into);

    std::vector<Engine::Ref<Engine::Object>> m_Materials;
    std::vector<Engine::Ref<Engine::Object>> m_Particles;
    std::vector<Engine::Ref<Engine::Object>> m_Textures;
    std::vector<Engine::Ref<Engine::Object>> m_Atlases;
};

/// Drives a pool of copies of a template, scattering each taken copy so that pooled ones are easy to tell apart.
class GameObjectPoolTest final : public Engine::Component {
public:
    static void Describe(Engine::Fields<GameObjectPoolTest>& fields);

    void Clear();
    void FillFive();
    void Get();
    void GetFive();
    void Release();
    void ReturnFive();
    void TemporalFill();

    Engine::Ref<GameObjectPool> Pool() const { return m_GameObjectPool; }
    std::size_t HeldCount() const { return m_Instances.size(); }

protected:
    void Awake() override;
    void OnValidate() override;

private:
    Engine::Ref<Engine::GameObject> m_Prefab;
    std::string m_PoolName = "TestPool";
    std::vector<Engine::Ref<Engine::GameObject>> m_Instances;
    int m_TemporalFillCount = 50;
    float m_TemporalFillInterval = 0.5f;
    Engine::Ref<GameObjectPool> m_GameObjectPool;
};
