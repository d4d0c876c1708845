#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"

/// Gives plain objects and static services their per-frame calls.
class UpdateRunner final : public Engine::Component {
public:
    static constexpr std::string_view GAMEOBJECT_NAME = "Update Runner";
    using UpdateDelegate = Engine::Action<>;

    static Engine::Ref<UpdateRunner> Instance();
    /// A load hook.
    static void CreateInstance();

    /// The lists outlive any runner, and adding to them makes none.
    static Engine::Event<>& UpdateCallback();
    static Engine::Event<>& LateUpdateCallback();

private:
    void Update() override { UpdateCallback().Raise(); }
    void LateUpdate() override { LateUpdateCallback().Raise(); }
};
