#pragma once

#include "engine/base/Math.h"
#include "presentation/timeline/events/TimelineBaseEvent.h"

namespace TavixStudios::Utilities::Timeline {

/// Moves, turns and scales its object from one pose to another.
class TransformLerpEvent : public TimelineBaseEvent {
public:
    static void Describe(Engine::Fields<TransformLerpEvent>& fields);

protected:
    void Initialize() override { OnUpdate(0.0f); }
    void OnUpdate(float ratio) override;

private:
    bool m_IsAbsolute = false;  // position and angles are the world's; the scale never is
    Engine::Vector3 m_StartPosition{0.0f};
    Engine::Vector3 m_FinalPosition{0.0f};
    Engine::Vector3 m_StartAngles{0.0f};
    Engine::Vector3 m_FinalAngles{0.0f};
    Engine::Vector3 m_StartScale{1.0f};
    Engine::Vector3 m_FinalScale{1.0f};
};

}  // namespace TavixStudios::Utilities::Timeline
