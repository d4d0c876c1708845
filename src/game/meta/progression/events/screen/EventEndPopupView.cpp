/*
 * Fills a popup once, in Awake, from what EventManager holds about the previous event: a headline
 * with its name, a second line chosen by the crates still owed, and an icon. Nothing is refreshed
 * later, so the popup has to wake before OnNewEventRevealed drops that event; afterwards its name
 * and icon names would be empty.
 */
#include "engine/base/Format.h"
#include "engine/render/Material.h"
#include "game/meta/progression/events/EventManager.h"
#include "game/meta/progression/missions/model/MissionsUtilities.h"
#include "game/meta/progression/offers/BaseUpsellPopupView.h"
#include "platform/localization/service/ILocalizationService.h"
#include "presentation/sprites/atlas/TavixSpriteAtlasData.h"
#include "ui/widgets/text/BoundedText.h"

using namespace Engine;

namespace TavixStudios::Velkar {

/// Tells that an event is over, and whether crates are waiting on the events screen.
class EventEndPopupView final : public BaseUpsellPopupView {
public:
    static constexpr const char* EVENT_NOTIFICATION_ENDED = "EVENT_NOTIFICATION_ENDED";  // {0} is the event's name
    static constexpr const char* EVENT_NOTIFICATION_NEW = "EVENT_NOTIFICATION_NEW";
    static constexpr const char* EVENT_NOTIFICATION_REWARDS = "EVENT_NOTIFICATION_REWARDS";
    static constexpr const char* EVENT_TITLE_KEY = "EVENT_NOTIFICATION_REWARDS";  // kept with the others; unused

    static void Describe(Fields<EventEndPopupView>& fields);

private:
    void Awake() override;

    Ref<BoundedText> m_Title;
    Ref<BoundedText> m_Title2;
    Ref<Transform> m_IconAnchor;
    Ref<TavixSpriteAtlasData> m_IconAtlas;
    Ref<Material> m_IconMaterial;
};

ENGINE_CLASS(EventEndPopupView, BaseUpsellPopupView);

void EventEndPopupView::Describe(Fields<EventEndPopupView>& fields) {
    fields.Required("m_Title", &EventEndPopupView::m_Title);
    fields.Required("m_Title2", &EventEndPopupView::m_Title2);
    fields.Required("m_IconAnchor", &EventEndPopupView::m_IconAnchor);
    fields.Required("m_IconAtlas", &EventEndPopupView::m_IconAtlas).InFolder("Atlases");
    // May be left out; Awake then hands BuildIcon an empty reference.
    fields.Optional("m_IconMaterial", &EventEndPopupView::m_IconMaterial);
}

void EventEndPopupView::Awake() {
    BaseUpsellPopupView::Awake();
    const auto events = WorldWideEvents::EventManager::Instance();
    // Without texts to hand, the authored ones stay.
    if (const auto localization = Tavix::Localization::Services::ILocalizationService::Find()) {
        m_Title->UpdateText(Format(localization->GetText(EVENT_NOTIFICATION_ENDED, ""), events->PreviousEventName()));
        // The count is about the previous event while there is one, so this asks whether the event
        // that ended still owes anything. One crate is enough for the rewards text; with none, the
        // second line turns to the new event.
        const bool hasCrates = events->NumPendingRewards() >= 1;
        m_Title2->UpdateText(
            localization->GetText(hasCrates ? EVENT_NOTIFICATION_REWARDS : EVENT_NOTIFICATION_NEW, ""));
    }
    // Stands outside the test for localization, so the icon is built even where the authored texts
    // stay.
    MissionsUtilities::BuildIcon({events->PreviousIconBackground(), events->PreviousIconForeground()}, m_IconAnchor,
                                 m_IconAtlas, nullptr, m_IconMaterial);
}

}  // namespace TavixStudios::Velkar
