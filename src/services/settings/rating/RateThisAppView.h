#pragma once

#include "ui/flow/screens/View.h"
#include "ui/flow/toolkit/TXUIImage.h"
#include "ui/widgets/buttons/UIButton.h"

/// The stars above the in-game rating question, in the style's colour. Hidden until a screen shows them.
class RateThisAppPromptStars final : public Engine::Component, public TavixStudios::TavixUI::ITXUIStylable {
public:
    RateThisAppPromptStars() : Component(Passive{}) {}
    static void Describe(Engine::Fields<RateThisAppPromptStars>& fields);

    void SetStyle(Engine::Ref<TavixStudios::TavixUI::Styles::TXUIStyleResource> style) override;
    static void SetColor(const std::vector<Engine::Ref<TavixStudios::TavixUI::TXUIImage>>& images, Engine::Color color);

private:
    void Awake() override;

    std::vector<Engine::Ref<TavixStudios::TavixUI::TXUIImage>> m_Images;
    Engine::Ref<TavixStudios::TavixUI::Styles::TXUIStyleResource> m_Style;
};

/// The in-game rating question's screen: without its stars, the message takes their place.
class RateThisAppView final : public View {
public:
    static void Describe(Engine::Fields<RateThisAppView>& fields);

private:
    void Awake() override;

    Engine::Ref<Engine::GameObject> m_StarsContainer;
    Engine::Ref<Engine::GameObject> m_Message;
    Engine::Vector3 NewPosition{0.0f};
    /// Authored for the screen's own use; nothing here wires it.
    Engine::Ref<UIButton> m_RemindLater;
};
