#include "engine/base/Format.h"
#include "game/meta/progression/events/EventIcon.h"
#include "game/meta/progression/events/EventManager.h"
#include "game/meta/progression/offers/BaseUpsellPopupView.h"
#include "platform/localization/Localization.h"
#include "ui/widgets/text/BoundedText.h"

using namespace Engine;
using Tavix::Localization::GetText;

namespace TavixStudios::Velkar {

/// Tells that an event is over, and whether crates are waiting on the events screen.
class EventEndPopupView final : public BaseUpsellPopupView {
public:
    static void Describe(Fields<EventEndPopupView>& fields);

private:
    void Start() override;

    Ref<BoundedText> m_Title;
    Ref<BoundedText> m_Title2;
    Ref<WorldWideEvents::EventIcon> m_Icon;
};

ENGINE_CLASS(EventEndPopupView, BaseUpsellPopupView);

void EventEndPopupView::Describe(Fields<EventEndPopupView>& fields) {
    fields.Required("m_Title", &EventEndPopupView::m_Title);
    fields.Required("m_Title2", &EventEndPopupView::m_Title2);
    fields.Required("m_Icon", &EventEndPopupView::m_Icon);
}

void EventEndPopupView::Start() {
    BaseUpsellPopupView::Start();
    const auto events = WorldWideEvents::EventManager::Instance();
    m_Title->UpdateText(Format(GetText("EVENT_NOTIFICATION_ENDED"), events->PreviousEventName()));
    m_Title2->UpdateText(
        GetText(events->NumPendingRewards() >= 1 ? "EVENT_NOTIFICATION_REWARDS" : "EVENT_NOTIFICATION_NEW"));
    m_Icon->SetPreviousEvent();
}

}  // namespace TavixStudios::Velkar
