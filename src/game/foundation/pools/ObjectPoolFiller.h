#pragma once

#include <string>

#include "engine/scene/Component.h"

class LoadingManager;
class RoadObjectPool;

/// Makes a pool for each loaded template while the loading screen is still up, so that play rarely has to copy one.
class ObjectPoolFiller final : public Engine::Component {
public:
    ObjectPoolFiller() : Component(Passive{}) {}
    static void Describe(Engine::Fields<ObjectPoolFiller>& fields);

private:
    void Awake() override;
    void Init();
    void FillProjectilePools();
    void FillPoolsWithSegmentData();
    Engine::Ref<Engine::GameObject> TemplateAt(const std::string& path) const;

    Engine::Ref<RoadObjectPool> m_Pools;
    Engine::Ref<LoadingManager> m_LoadingManager;
};
