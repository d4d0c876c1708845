#pragma once

#include "ui/flow/toolkit/Navigation.h"

namespace TavixStudios::TavixUI {
class TXUIExpandableLayoutElement;
}

namespace TavixStudios::TavixSettings {

/// Keys and controllers on the settings screen: each group links its own widgets by where they lie, and a widget
/// without a link upwards or downwards goes to the nearest one of the group above or below. The links are made again
/// whenever a row opens or closes.
class TavixSettingsNavigationLayout final : public TavixStudios::TavixUI::NavigationLayout {
public:
    static void Describe(Engine::Fields<TavixSettingsNavigationLayout>& fields);

    void Initialize(
        const Engine::Ref<TavixStudios::TavixUI::Utilities::CanvasElementEvents>& canvasElementEvents) override;
    void UpdateNavigationLinks() override;

private:
    void OnDestroy() override;
    void ListenToExpandableElements(bool isListening);

    std::vector<Engine::Ref<TavixStudios::TavixUI::NavigationGroup>> m_NavigationGroups;
    std::vector<Engine::Ref<TavixStudios::TavixUI::NavigationGroup>> m_ActiveNavigationGroups;
    Engine::Ref<Engine::Selectable> m_LeftNavigationSelectable;
    Engine::Ref<Engine::Selectable> m_RightNavigationSelectable;
    std::vector<Engine::Ref<TavixStudios::TavixUI::TXUIExpandableLayoutElement>> m_ExpandleElements;
};

}  // namespace TavixStudios::TavixSettings
