#pragma once

#include <string_view>

#include "core/observer/Observer.h"

namespace TavixStudios::CloudStorage {

/// Would push the platform cloud's values whenever the screen flow leaves a view. The platform cloud of this game
/// holds nothing, so the push has no effect; only SaveManager::RegisterCloudSync attaches one.
class CloudSyncListener final : public Observer {
public:
    /// The screen flow that it follows, and the parameter by which the flow names the view it left. Given by the flow
    /// at program start; unset, or while there is no flow, it follows nothing.
    struct Flow {
        Engine::Ref<ISubject> (*current)() = nullptr;  // empty while there is none
        std::string_view fromParameter;
    };
    static void SetFlow(Flow flow);

    bool AllowPushCloudValues() const { return m_AllowPushCloudValues; }
    void SetAllowPushCloudValues(bool allows) { m_AllowPushCloudValues = allows; }

    void OnNotify(Engine::Ref<ISubject> subject, const Engine::Value& args) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    bool m_AllowPushCloudValues = false;
};

}  // namespace TavixStudios::CloudStorage
