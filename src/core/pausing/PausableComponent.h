#pragma once

#include <string>

#include "engine/base/Ref.h"

class IPausable {
public:
    virtual ~IPausable() = default;

    virtual void OnPause() = 0;
    virtual void OnResume() = 0;
};

/// Links its owner to the pause manager, from its construction until it is unregistered or goes.
class PausableComponent final : public Engine::Tracked {
public:
    explicit PausableComponent(Engine::Ref<IPausable> owner, std::string identifier = {});

    void Unregister();
    void PauseBegin();
    void PauseEnd();

    bool IsPaused() const { return m_isPaused; }
    const std::string& GetIdentifier() const { return m_identifier; }

private:
    Engine::Ref<IPausable> m_PausableObj;
    bool m_isPaused = false;
    std::string m_identifier;
};
