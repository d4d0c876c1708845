#pragma once

#include <string_view>

#include "engine/scene/Component.h"

class TavixSprite;

namespace TavixStudios::Velkar::WorldWideEvents {

/// An event's emblem, in two layers. Without the event that is asked for, it keeps its picture.
class EventIcon final : public Engine::Component {
public:
    static void Describe(Engine::Fields<EventIcon>& fields);

    EventIcon() : Component(Passive{}) {}

    void SetCurrentEvent();
    void SetPreviousEvent();
    void SetIcons(std::string_view background, std::string_view foreground);

private:
    Engine::Ref<TavixSprite> m_Background;
    Engine::Ref<TavixSprite> m_Foreground;
};

}  // namespace TavixStudios::Velkar::WorldWideEvents
