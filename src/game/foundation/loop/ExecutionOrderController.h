#pragma once

#include <vector>

#include "engine/base/EnumNames.h"
#include "engine/scene/Component.h"
#include "game/foundation/loop/IOrderableExecution.h"

/// Calls one step of the ordered run objects. It gets their list from the ExecutionOrderParent above it.
class ExecutionOrderController : public Engine::Component {
public:
    enum class eFunctionType { AWAKE, START, UPDATE, LATE_UPDATE, FIXED_UPDATE, LATE_FIXED_UPDATE, PHYSICS_UPDATE };
    friend ENGINE_ENUM(eFunctionType, AWAKE, START, UPDATE, LATE_UPDATE, FIXED_UPDATE, LATE_FIXED_UPDATE,
                       PHYSICS_UPDATE);

    using Behaviors = std::vector<Engine::Ref<Engine::Component>>;

    explicit ExecutionOrderController(eFunctionType functionType = eFunctionType::AWAKE)
        : m_FunctionType(functionType) {}

    static void Describe(Engine::Fields<ExecutionOrderController>& fields);

    /// Entries that are listed already keep their places.
    void AddBehaviors(const Behaviors& addedBehaviors);
    void RemoveBehaviors(const Behaviors& removedBehaviors);

protected:
    using Step = void (IOrderableExecution::*)();

    /// Calls the step of every enabled entry. One that throws ends the walk.
    void DispatchToEnabled(Step step);

private:
    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void FixedUpdate() override;
    Engine::Routine LateFixedUpdate();

    void DispatchOnce(eFunctionType phase, Step step);
    void DispatchWhileRunning(eFunctionType phase, Step step);
    void CacheBehaviours();

    eFunctionType m_FunctionType;
    Behaviors m_Behaviors;
    std::vector<Engine::Ref<IOrderableExecution>> m_CastedBehaviours;  // parallel to m_Behaviors
};
