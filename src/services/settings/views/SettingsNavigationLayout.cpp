/*
 * Links the settings rows for keys and controllers in two passes: each active group first links
 * its own selectables, then this layout fills the links still missing with the neighbouring group
 * or a fixed widget at the side. Initialize collects the expandable rows below the layout and
 * listens to them, so opening or closing a row runs UpdateNavigationLinks again. OnDestroy ends
 * that listening.
 */
#include "services/settings/views/SettingsNavigationLayout.h"

#include "engine/assets/Fields.h"
#include "engine/scene/GameObject.h"
#include "ui/flow/toolkit/TXUIExpandableLayoutElement.h"

using TavixStudios::TavixUI::Utilities::CanvasElementEvents;
namespace NavigationExtensions = TavixStudios::TavixUI::NavigationExtensions;
namespace SelectableExtensions = TavixStudios::TavixUI::SelectableExtensions;
using TavixStudios::TavixUI::NavigationGroup;
using TavixStudios::TavixUI::NavigationLayout;
using TavixStudios::TavixUI::TXUIExpandableLayoutElement;

namespace TavixStudios::TavixSettings {

using namespace Engine;
using SelectableExtensions::FindNearestSelectable;

ENGINE_CLASS(TavixSettingsNavigationLayout, NavigationLayout);

void TavixSettingsNavigationLayout::Describe(Fields<TavixSettingsNavigationLayout>& fields) {
    fields.Optional("m_NavigationGroups", &TavixSettingsNavigationLayout::m_NavigationGroups);
    fields.Optional("m_LeftNavigationSelectable", &TavixSettingsNavigationLayout::m_LeftNavigationSelectable);
    fields.Optional("m_RightNavigationSelectable", &TavixSettingsNavigationLayout::m_RightNavigationSelectable);
}

void TavixSettingsNavigationLayout::Initialize(const Ref<CanvasElementEvents>& canvasElementEvents) {
    NavigationLayout::Initialize(canvasElementEvents);
    // Listeners come off the old list before it is replaced, since afterwards the earlier elements
    // could no longer be reached to remove them.
    ListenToExpandableElements(false);
    // Inactive elements are collected too, so a row that is hidden now still reports once it is
    // shown and opened.
    m_ExpandleElements = GetComponentsInChildren<TXUIExpandableLayoutElement>(Search::IncludeInactive);
    ListenToExpandableElements(true);
}

void TavixSettingsNavigationLayout::UpdateNavigationLinks() {
    m_ActiveNavigationGroups.clear();
    for (const Ref<NavigationGroup>& group : m_NavigationGroups) {
        if (group && group->GetGameObject()->IsActiveInHierarchy()) m_ActiveNavigationGroups.push_back(group);
    }
    // All groups link themselves before the loop below, which fills only empty links and so must
    // see what the groups have set.
    for (const Ref<NavigationGroup>& group : m_ActiveNavigationGroups) group->UpdateNavigationLinks();

    const std::size_t count = m_ActiveNavigationGroups.size();
    for (std::size_t index = 0; index < count; ++index) {
        for (const Ref<Selectable>& selectable : m_ActiveNavigationGroups[index]->Selectables()) {
            if (!selectable) continue;
            Navigation navigation = NavigationExtensions::Clone(selectable->GetNavigation());
            // With three active groups, a selectable of group 1 looks up into group 0 and down
            // into group 2. Group 0 gets no link upwards here and group 2 none downwards. The test
            // on index also keeps the unsigned index - 1 from wrapping.
            if (!navigation.selectOnUp && index > 0) {
                navigation.selectOnUp =
                    FindNearestSelectable(selectable, m_ActiveNavigationGroups[index - 1]->Selectables());
            }
            if (!navigation.selectOnDown && index + 1 < count) {
                navigation.selectOnDown =
                    FindNearestSelectable(selectable, m_ActiveNavigationGroups[index + 1]->Selectables());
            }
            if (!navigation.selectOnLeft) navigation.selectOnLeft = m_LeftNavigationSelectable;
            if (!navigation.selectOnRight) navigation.selectOnRight = m_RightNavigationSelectable;
            selectable->SetNavigation(navigation);
        }
    }
}

void TavixSettingsNavigationLayout::OnDestroy() {
    ClearCanvasElementEvents();
    ListenToExpandableElements(false);
}

void TavixSettingsNavigationLayout::ListenToExpandableElements(bool isListening) {
    for (const Ref<TXUIExpandableLayoutElement>& element : m_ExpandleElements) {
        if (!element) continue;
        // Removing first keeps one registration per element, however often listening is switched
        // on.
        element->Opened.Remove(this, &TavixSettingsNavigationLayout::UpdateNavigationLinks);
        element->Closed.Remove(this, &TavixSettingsNavigationLayout::UpdateNavigationLinks);
        if (!isListening) continue;
        element->Opened.Add(this, &TavixSettingsNavigationLayout::UpdateNavigationLinks);
        element->Closed.Add(this, &TavixSettingsNavigationLayout::UpdateNavigationLinks);
    }
}

}  // namespace TavixStudios::TavixSettings
