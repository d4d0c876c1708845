#pragma once

#include "core/time/Timer.h"
#include "ui/flow/screens/View.h"

class BoundedText;
namespace TavixStudios::Velkar::VFX {
class ElectricityPath;
class ElectricityDamageEffect;
}  // namespace TavixStudios::Velkar::VFX
namespace Engine {
class TimelineDirector;
}

/// A popup that shows the texts it is given: "MESSAGE", "TITLE", "YES_BUTTON" and "NO_BUTTON", as keys when
/// "IS_LOCALIZED" holds. A message without a title, or a title without a message, goes to the single message.
class DialogView : public View {
public:
    static void Describe(Engine::Fields<DialogView>& fields);

    void OnViewLoaded(const Engine::Table& parameters) override;

    /// A line break for each backslash-n; empty for a missing key or a value that is no text.
    virtual std::string GetText(const Engine::Table& parameters, std::string_view key) const;
    /// An empty text leaves the mesh as it is.
    virtual void SetText(const Engine::Ref<BoundedText>& textMesh, const std::string& text) const;
    static std::string GetLocalizedText(std::string_view key, std::string_view defaultValue);
    static void ClearText(const Engine::Ref<BoundedText>& textMesh);

protected:
    void Awake() override;

    Engine::Ref<BoundedText> m_Title;
    Engine::Ref<BoundedText> m_Message;
    Engine::Ref<BoundedText> m_SingleMessage;
    Engine::Ref<BoundedText> m_YesButton;
    Engine::Ref<BoundedText> m_NoButton;
};

/// A dialog that counts as open once its intro has played, and then lights its edges. It may send the next action
/// taken over it to another view ("REDIRECT_TO_VIEW", only for "REDIRECT_ON_ACTION" when that is given), and then
/// hands on "REDIRECT_TO_PARAMETERS" as it closes.
class AnimatedDialogView final : public DialogView {
public:
    static void Describe(Engine::Fields<AnimatedDialogView>& fields);

    const std::string& RedirectToView() const { return m_RedirectToView; }
    const std::shared_ptr<Engine::Table>& RedirectParameters() const { return m_RedirectParameters; }
    const std::string& RedirectOnAction() const { return m_RedirectOnAction; }
    std::string RedirectFor(std::string_view actionKey) const override;

    void OnViewLoaded(const Engine::Table& parameters) override;
    void CloseView(const Engine::Table& parameters) override;
    void EnableElectricityAndStart();

private:
    void Update() override { m_Timer.Update(); }
    void StartOpeningSequence() override;

    Engine::Ref<Engine::TimelineDirector> m_Intro;
    std::vector<Engine::Ref<TavixStudios::Velkar::VFX::ElectricityPath>> m_EdgeElectricity;
    Engine::Ref<TavixStudios::Velkar::VFX::ElectricityDamageEffect> m_ElectricityDamageEffect;
    std::string m_RedirectToView;
    std::shared_ptr<Engine::Table> m_RedirectParameters;
    std::string m_RedirectOnAction;
    Timer m_Timer{0.0f, true};
};
