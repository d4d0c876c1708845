#pragma once

#include "core/observer/Observer.h"

namespace TavixStudios::CloudStorage {

/// Would push the platform cloud's values whenever the screen flow leaves a view. The platform cloud of this game
/// holds nothing, so the push has no effect; only SaveManager::RegisterCloudSync attaches one.
class CloudSyncListener final : public Observer {
public:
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
