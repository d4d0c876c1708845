#pragma once

/// A run component whose steps are called in the order that the scene's ExecutionOrderParent lists, not the engine's.
/// The per-frame steps are left out while the component is disabled or the run scene is not running.
class IOrderableExecution {
public:
    virtual bool RunsWhileDisabled() const { return false; }

    virtual void OnStart() {}
    virtual void OnAwake() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    virtual void OnFixedUpdate() {}
    virtual void OnLateFixedUpdate() {}
    /// Once a frame, before 2D physics advances.
    virtual void OnPhysicsUpdate() {}
    /// Once a frame, after 2D physics has advanced.
    virtual void OnLatePhysicsUpdate() {}

protected:
    virtual ~IOrderableExecution() = default;
};
