/*
 * Holds one shortcut's key, its two optional callbacks and its latest result. The key overload
 * must accept the held key before the position overload has any effect, and CheckFunctionRelease
 * ends the use.
 */
#pragma once

#include <string>

#include "engine/base/Callback.h"
#include "engine/base/Math.h"
#include "engine/input/Input.h"

/// A path-editing shortcut: while its key is held it produces a position, or changes one.
class BezierHelperFunction {
public:
    using EventFunction = Engine::Callback<Engine::Vector3()>;
    using PositionFunction = Engine::Callback<Engine::Vector3(Engine::Vector3)>;

    BezierHelperFunction(Engine::KeyCode shortcut, std::string name, EventFunction eventFunction = {},
                         PositionFunction positionFunction = {});

    // Another key is ignored here and does not end the use.
    void ProcessHelperFunction(Engine::KeyCode currentlyHeldKey);
    void ProcessHelperFunction(Engine::Vector3 position);
    void CheckFunctionRelease(Engine::KeyCode currentlyHeldKey);

    const std::string& FunctionName() const { return m_FunctionName; }
    Engine::KeyCode ShortcutKeyCode() const { return m_ShortcutKeyCode; }
    bool IsBeingUsed() const { return m_IsBeingUsed; }
    Engine::Vector3 OutputPosition() const { return m_OutputPosition; }

protected:
    // False when any component is NaN.
    static bool IsOutputValid(Engine::Vector3 output);

private:
    Engine::KeyCode m_ShortcutKeyCode;
    std::string m_FunctionName;
    EventFunction m_EventFunction;
    PositionFunction m_PositionFunction;
    bool m_IsBeingUsed = false;
    // Keeps its last value after release, so read it together with IsBeingUsed.
    Engine::Vector3 m_OutputPosition{0.0f};
};
