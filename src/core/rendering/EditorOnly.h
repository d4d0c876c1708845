#pragma once

#include "engine/scene/Component.h"

/// Marks an object that only helps its author. It is gone as soon as it wakes.
class EditorOnly final : public Engine::Component {
private:
    void Awake() override;
};
