#include "game/meta/progression/events/EventIcon.h"

#include "game/meta/progression/events/EventManager.h"
#include "presentation/sprites/TavixSprite.h"

using namespace Engine;

namespace TavixStudios::Velkar::WorldWideEvents {

ENGINE_CLASS(EventIcon, Component);

void EventIcon::Describe(Fields<EventIcon>& fields) {
    fields.Required("m_Background", &EventIcon::m_Background);
    fields.Required("m_Foreground", &EventIcon::m_Foreground);
}

void EventIcon::SetCurrentEvent() {
    const auto events = EventManager::Instance();
    if (events->HasCurrentEvent()) SetIcons(events->CurrentIconBackground(), events->CurrentIconForeground());
}

void EventIcon::SetPreviousEvent() {
    const auto events = EventManager::Instance();
    if (events->PreviousEventData()) SetIcons(events->PreviousIconBackground(), events->PreviousIconForeground());
}

void EventIcon::SetIcons(std::string_view background, std::string_view foreground) {
    m_Background->SwitchSprite(std::string(background));
    m_Foreground->SwitchSprite(std::string(foreground));
}

}  // namespace TavixStudios::Velkar::WorldWideEvents
