#pragma once

#include <optional>

#include "core/touch/BlockingComponent.h"
#include "engine/assets/Fields.h"

/// Shields whatever its collider covers, but for handlers of a lower priority value, or of the same and nearer.
class TouchBlocker : public Engine::Component {
public:
    static void Describe(Engine::Fields<TouchBlocker>& fields);

private:
    void Start() override;
    void OnDestroy() override { m_BlockingComponent.reset(); }

    std::optional<BlockingComponent> m_BlockingComponent;
    TouchHandler::Priority m_Priority = TouchHandler::Priority::Interface6;
};
