/*
 * Implements four independent test components that exercise execution order, seeded random
 * streams, asset reference counting and object pooling. They share no state and report through the
 * log or through what can be seen in the scene. The random test hands streams down from the root
 * to itself and then to its children. The other two stateful tests keep lists of what they took,
 * so that it can be given back later.
 */
#include "debug/testing/TestBehaviours.h"

#include <fmt/format.h>

#include <functional>

#include "core/logging/Detavix.h"
#include "core/pools/GameObjectPool.h"
#include "core/random/Root.h"
#include "engine/assets/Fields.h"
#include "engine/assets/Resources.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/input/Input.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/foundation/loading/ReferenceCounter.h"
#include "presentation/sprites/atlas/TavixSpriteAtlasData.h"

using namespace Engine;

ENGINE_CLASS(ExecutionOrderTestBehavior, Engine::Component);
ENGINE_CLASS(SeededRandomTest, Engine::Component);
ENGINE_CLASS(referenceCountTester, Engine::Component);
ENGINE_CLASS(GameObjectPoolTest, Engine::Component);

namespace {
// The boss battle's shared pieces.
constexpr std::string_view kBossAtlasPath = "Atlases/BossParts";
constexpr std::string_view kParticlesPath = "Particles/Explosion";
}  // namespace

void ExecutionOrderTestBehavior::Log(std::string_view step) const {
    // The step text already ends in its separator, so an object named Car logs "OnAwake : Car".
    Detavix::Log("ExecutionOrderTestBehavior", fmt::format("{}{}", step, GetGameObject()->Name()));
}

void SeededRandomSubTest::SeedRandom(const std::shared_ptr<SeededRandom::Random>& random) {
    // Passing itself lets the parent stream read this child's seed offset through ISeed.
    m_Random = random->GetRandomInstance(*this);
}

void SeededRandomSubTest::Test() {
    // Without a preceding SeedRandom there is no stream, and the test logs nothing.
    if (!m_Random) return;
    Log::Info("Seed: {}", m_Random->Seed());
    Log::Info("Sub: {}", m_Random->Range(0.0f, 1.0f));
    Log::Info("Sub: {}", m_Random->Range(0, 10));
}

void SeededRandomTest::Describe(Fields<SeededRandomTest>& fields) {
    fields.Optional("seed", &SeededRandomTest::seed);
    fields.Optional("minFloat", &SeededRandomTest::minFloat);
    fields.Optional("maxFloat", &SeededRandomTest::maxFloat);
    fields.Optional("minInt", &SeededRandomTest::minInt);
    fields.Optional("maxInt", &SeededRandomTest::maxInt);
    fields.Optional("m_Initializer", &SeededRandomTest::m_Initializer);
}

void SeededRandomTest::Awake() {
    if (!m_Initializer) {
        // The owned pointer keeps the new initializer alive as long as this component does, while
        // the plain reference lets the code below treat both cases alike.
        m_OwnInitializer = Create<SeededRandom::RandomInitializer>();
        m_Initializer = m_OwnInitializer.Get();
    }
    m_Initializer->Initialize(seed, true);
}

int SeededRandomTest::SeededRandomOffset() const {
    const Vector3 position = GetTransform()->Position();
    // Folds the three coordinates into one number in which their order counts. If they hashed to
    // 1, 2 and 3, the steps would give 1 * 31 + 2 = 33 and then 33 * 31 + 3 = 1026, whereas 3, 2
    // and 1 would give 2946. Objects at the same position get the same offset, and moving the
    // object changes what a later call returns.
    std::size_t hash = std::hash<float>{}(position.x);
    hash = hash * 31 + std::hash<float>{}(position.y);
    hash = hash * 31 + std::hash<float>{}(position.z);
    // Keeps the low 32 bits, so the result may be negative.
    return static_cast<int>(static_cast<std::uint32_t>(hash));
}

void SeededRandomTest::SeedRandom(const std::shared_ptr<SeededRandom::Random>& random) {
    m_Random = random->GetRandomInstance(*this);
}

void SeededRandomTest::RandomTest() {
    // Replaces any stream given earlier through SeedRandom. The children below are seeded from
    // this one, so it has to exist first.
    m_Random = SeededRandom::Root::GetRandomInstance(*this);
    if (!m_Random) return;
    for (int i = 0; i < 10; ++i) {
        const auto sub = std::make_shared<SeededRandomSubTest>();
        sub->SeedRandom(m_Random);
        // The list is not emptied between calls, so a second call tests twenty children, the first
        // ten with the streams they already had.
        m_TestSubs.push_back(sub);
    }
    Log::Info("Root seed:{}", SeededRandom::Root::Seed());
    Log::Info("Local Seed: {}", m_Random->Seed());
    for (int i = 0; i < 2; ++i) Log::Info("{}", m_Random->Range(minFloat, maxFloat));
    for (int i = 0; i < 2; ++i) Log::Info("{}", m_Random->Range(minInt, maxInt));
    for (const auto& sub : m_TestSubs) sub->Test();
}

void SeededRandomTest::Update() {
    // R does nothing until RandomTest or SeedRandom has supplied a stream.
    if (!Input::GetKeyDown(KeyCode::R) || !m_Random) return;
    Log::Info("{}", m_Random->Range(minFloat, maxFloat));
    Log::Info("{}", m_Random->Range(minInt, maxInt));
}

void referenceCountTester::Describe(Fields<referenceCountTester>& fields) {
    fields.Optional("AutoUnload", &referenceCountTester::AutoUnload);
}

void referenceCountTester::Awake() {
    // The counter's current setting replaces the authored value, so that the first toggle really
    // reverses what is in force.
    AutoUnload = ReferenceCounter::Instance()->UnloadAssetOnZero();
}

void referenceCountTester::SetToggleAutoDelete() {
    AutoUnload = !AutoUnload;
    ReferenceCounter::Instance()->SetUnloadAssetOnZero(AutoUnload);
}

void referenceCountTester::UnloadFlagged() {
    ReferenceCounter::Instance()->UnloadFlagged();
}

void referenceCountTester::LoadNumbered(std::string_view folder, const std::type_info& type,
                                        std::vector<Ref<Object>>& into) {
    // Tries the names 1 to 5, for example "Textures/1" to "Textures/5", and passes over those that
    // do not load. Loading twice adds the same assets again, which is intended to be matched on
    // unload: a list entry stands for one OnAssetLoaded call.
    for (int i = 1; i <= 5; ++i) {
        if (const Ref<Object> asset = Resources::Load(fmt::format("{}/{}", folder, i), type)) {
            into.push_back(asset);
            ReferenceCounter::Instance()->OnAssetLoaded(asset, 1);
        }
    }
}

void referenceCountTester::LoadTexture() {
    LoadNumbered("Textures", typeid(Texture), m_Textures);
}

void referenceCountTester::LoadMaterial() {
    LoadNumbered("Materials", typeid(Material), m_Materials);
}

void referenceCountTester::LoadAtlas() {
    if (const Ref<Object> atlas = Resources::Load<TavixSpriteAtlasData>(kBossAtlasPath)) {
        m_Atlases.push_back(atlas);
        ReferenceCounter::Instance()->OnAssetLoaded(atlas, 1);
    }
}

void referenceCountTester::LoadParticles() {
    if (const Ref<Object> particles = Resources::Load<ParticleSystem>(kParticlesPath)) {
        m_Particles.push_back(particles);
        ReferenceCounter::Instance()->OnAssetLoaded(particles, 1);
    }
}

void referenceCountTester::UnloadAll(std::vector<Ref<Object>>& assets) {
    // Makes one UnloadAsset call per entry, so assets loaded twice are also released twice.
    // Clearing the list afterwards keeps a repeated unload from releasing them again.
    for (const Ref<Object>& asset : assets) ReferenceCounter::Instance()->UnloadAsset(asset, false);
    assets.clear();
}

void GameObjectPoolTest::Describe(Fields<GameObjectPoolTest>& fields) {
    fields.Optional("m_Prefab", &GameObjectPoolTest::m_Prefab);
    fields.Optional("m_PoolName", &GameObjectPoolTest::m_PoolName);
    fields.Optional("m_TemporalFillCount", &GameObjectPoolTest::m_TemporalFillCount);
    fields.Optional("m_TemporalFillInterval", &GameObjectPoolTest::m_TemporalFillInterval);
}

void GameObjectPoolTest::Awake() {
    m_GameObjectPool = GetGameObject()->AddComponent<GameObjectPool>();
    // Both handlers are attached before TemporalFill starts at the end of Awake, so they are in
    // place for whatever the pool hands out.
    m_GameObjectPool->ActionOnGet.Add(this, [](Ref<GameObject> instance) {
        const Ref<Transform> transform = instance->GetTransform();
        // Spreads copies over a cube 1000 units wide: draws of 0.25, 0.5 and 0.75 place one at
        // 250, 500 and 750. The scale below is one draw used for all three axes, so the shape is
        // kept.
        transform->SetLocalPosition(
            Vector3(Random::Range(0.0f, 1.0f), Random::Range(0.0f, 1.0f), Random::Range(0.0f, 1.0f)) * 1000.0f);
        transform->SetLocalScale(Vector3(Random::Range(0.5f, 2.0f)));
    });
    // Undoes the scatter, so a returned copy does not carry its place or size over to its next
    // use. The rotation is reset too, although taking a copy does not set it.
    m_GameObjectPool->ActionOnRelease.Add(this, [](Ref<GameObject> instance) {
        const Ref<Transform> transform = instance->GetTransform();
        transform->SetLocalPosition({});
        transform->SetLocalRotation(Quaternions::Identity);
        transform->SetLocalScale(Vector3(1));
    });
    m_GameObjectPool->SetContainerName("TestPool");
    m_GameObjectPool->SetPrefab(m_Prefab);
    TemporalFill();
}

void GameObjectPoolTest::OnValidate() {
    // The pool is created in Awake, so a validation that comes earlier has nothing to update.
    if (!m_GameObjectPool) return;
    m_GameObjectPool->SetContainerName(m_PoolName);
    m_GameObjectPool->SetPrefab(m_Prefab);
}

void GameObjectPoolTest::Clear() {
    m_GameObjectPool->Clear();
}

void GameObjectPoolTest::FillFive() {
    m_GameObjectPool->Fill(5);
}

void GameObjectPoolTest::TemporalFill() {
    m_GameObjectPool->TemporalFill(m_TemporalFillCount, m_TemporalFillInterval);
}

void GameObjectPoolTest::Get() {
    m_Instances.push_back(m_GameObjectPool->Get());
}

void GameObjectPoolTest::GetFive() {
    for (int i = 0; i < 5; ++i) Get();
}

void GameObjectPoolTest::Release() {
    if (m_Instances.empty()) return;
    // The copy taken last goes back first. It must be released before pop_back drops this list's
    // reference to it.
    m_GameObjectPool->Release(m_Instances.back());
    m_Instances.pop_back();
}

void GameObjectPoolTest::ReturnFive() {
    // Gives back whatever is held, not a fixed number, in the same newest-first order as repeated
    // Release calls: copies taken as 1, 2, 3 go back as 3, 2, 1.
    const std::vector<Ref<GameObject>> batch(m_Instances.rbegin(), m_Instances.rend());
    // Emptied before the release, so HeldCount is already 0 while the release handlers run.
    m_Instances.clear();
    m_GameObjectPool->Release(batch);
}
