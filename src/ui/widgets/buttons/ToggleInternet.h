#pragma once

#include "engine/scene/Component.h"

/// Keeps its object active exactly while the internet can be reached.
class ToggleInternet final : public Engine::Component {
public:
    ToggleInternet() : Component(Passive{}) {}

private:
    void Awake() override;
    void OnDestroy() override;
    void OnInternetStatusChanged(bool isReachable) { GetGameObject()->SetActive(isReachable); }
};
