#pragma once

/// A component that registers with the PhysicsUpdateController to be stepped once a frame, after the ordered objects'
/// physics steps and before tweens and 2D physics advance.
class IPhysicsUpdate {
public:
    virtual void OnPhysicsUpdate() = 0;

protected:
    virtual ~IPhysicsUpdate() = default;
};
