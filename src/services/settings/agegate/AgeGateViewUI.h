/*
 * Declares the three interfaces through which an age gate drives its keys, texts and screen parts,
 * together with the components that implement them on toolkit widgets. Input travels outward
 * through events, and state travels inward through setters. The components keep no typed answer
 * and judge nothing: they report what was tapped and show what they are given. AgeGateViewUI also
 * holds the keypad, the labels and the layout objects, and hands them out through getters.
 * References may be null, so callers of those getters have to test them.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "ui/flow/toolkit/TXUIButton.h"

namespace Engine {
// Declarations are enough for types that the header names only inside Ref. TXUIButton needs its
// full header because AgeGateKeypadButton derives from it. Code that works on a referenced image
// or text must include that type's own header.
class AudioClip;
class CanvasRect;
class Texture;
}  // namespace Engine
namespace TavixStudios::TavixUI {
class TXUIGrayscaleImage;
}
namespace TavixStudios::TavixUI {
class TXUIImage;
}
namespace TavixStudios::TavixUI {
class TXUIText;
}

/// What a gate needs of its keys: the answer keys report a value (a digit, or the name that a picture key carries)
/// with the face they show; some questions also want OK and clear keys.
class IAgeGateKeypad {
public:
    virtual ~IAgeGateKeypad() = default;
    virtual bool IsInteractable() const = 0;
    virtual void SetInteractable(bool isInteractable) = 0;
    // Enabled and interactable are different things. In AgeGateKeypad, enabling the clear or OK
    // key switches its object on or off, while SetInteractable decides whether the keys respond.
    virtual bool EnableResetInputButton() const = 0;
    virtual void SetEnableResetInputButton(bool isEnabled) = 0;
    virtual bool EnableOkButton() const = 0;
    virtual void SetEnableOkButton(bool isEnabled) = 0;

    // The value comes first and the face second. The strings are locals or temporaries of the
    // reporting method, so a listener that wants to keep them must copy them and not hold the
    // references.
    Engine::Event<const std::string&, const std::string&> ButtonReleased;
    // Carries no value, and neither does the clear event. Whoever listens has to collect the
    // digits from ButtonReleased, since the keypad does not remember them.
    Engine::Event<> OKButtonReleased;
    Engine::Event<> ResetInputButtonReleased;
};

/// The gate's texts. Each takes a key or a plain text; an empty text hides its label.
class IAgeGateLabels {
public:
    virtual ~IAgeGateLabels() = default;
    // Getter and setter are not exact opposites in AgeGateLabels: the setter takes a key and shows
    // its translation, and the getter returns what the label holds. Reading a text and comparing
    // it with the key that was set can therefore fail.
    virtual std::string ChallengePrompt() const = 0;
    virtual void SetChallengePrompt(const std::string& text) = 0;
    virtual std::string Title() const = 0;
    virtual void SetTitle(const std::string& text) = 0;
    virtual std::string TopTitle() const = 0;
    virtual void SetTopTitle(const std::string& text) = 0;
    virtual std::string MiddleTitle() const = 0;
    virtual void SetMiddleTitle(const std::string& text) = 0;
    virtual std::string BottomTitle() const = 0;
    virtual void SetBottomTitle(const std::string& text) = 0;
    virtual std::string UserInput() const = 0;
    virtual void SetUserInput(const std::string& text) = 0;
};

/// The parts of the gate's screen that a request switches, and its close buttons.
class IAgeGateViewUI {
public:
    virtual ~IAgeGateViewUI() = default;
    // In AgeGateViewUI the getters for these flags return the last request and not what is
    // visible. ShowTitle can be true for a screen that has no title object.
    virtual bool ShowChallengeMessage() const = 0;
    virtual void SetShowChallengeMessage(bool isShown) = 0;
    virtual bool ShowCloseButton() const = 0;
    virtual void SetShowCloseButton(bool isShown) = 0;
    virtual bool ShowLeavingAppDisclaimer() const = 0;
    virtual void SetShowLeavingAppDisclaimer(bool isShown) = 0;
    // Unlike the flags around it, this one does not hide anything: it decides whether taps on the
    // full-screen button count.
    virtual bool FullScreenCloseButtonEnabled() const = 0;
    virtual void SetFullScreenCloseButtonEnabled(bool isEnabled) = 0;
    virtual bool ShowTitle() const = 0;
    virtual void SetShowTitle(bool isShown) = 0;

    /// The close button, the back button or the dimmed background was tapped.
    Engine::Event<> CloseButtonAction;
};

/// A digit key: it reports its number, and the face its label shows.
class AgeGateKeypadButton final : public TavixStudios::TavixUI::TXUIButton {
public:
    static void Describe(Engine::Fields<AgeGateKeypadButton>& fields);
    int ButtonNumber() const { return m_ButtonNumber; }

private:
    // Starts at 0, so a key whose number was never filled in reports the digit 0.
    int m_ButtonNumber = 0;
};

/// The gate's answer keys (the digit keys and the picture keys of every kind), and its OK and clear keys.
class AgeGateKeypad final : public Engine::Component, public IAgeGateKeypad {
public:
    AgeGateKeypad() : Component(Passive{}) {}
    static void Describe(Engine::Fields<AgeGateKeypad>& fields);

    // PressButton takes a position in this list, which is not necessarily the number on the key:
    // the key at index 0 may well carry the number 1.
    const std::vector<Engine::Ref<TavixStudios::TavixUI::TXUIButton>>& Buttons() const { return m_Buttons; }
    /// Entry i shows the digit i.
    const std::vector<Engine::Ref<TavixStudios::TavixUI::TXUIText>>& ButtonDigitTexts() const {
        return m_ButtonDigitTexts;
    }
    bool IsInteractable() const override { return m_IsInteractable; }
    void SetInteractable(bool isInteractable) override;
    bool EnableResetInputButton() const override { return m_EnableResetInputButton; }
    void SetEnableResetInputButton(bool isEnabled) override;
    bool EnableOkButton() const override { return m_EnableOkButton; }
    void SetEnableOkButton(bool isEnabled) override;

    /// What a tap on the answer key at that index reports; nothing for an index outside the list.
    void PressButton(int index);

private:
    // The handlers are attached to the keys that are in the list at that moment. This is sound
    // because the class offers no way to replace the list later; a setter would have to disconnect
    // the old keys and connect the new ones.
    void OnEnable() override;
    void OnDisable() override;
    void OnAnswerReleased(TavixStudios::TavixUI::ITXUIButton& button);
    // The sender can be ignored here and in the next handler because each of them is attached to a
    // single key.
    void OnOkButtonReleased(TavixStudios::TavixUI::ITXUIButton&) { OKButtonReleased(); }
    void OnResetButtonReleased(TavixStudios::TavixUI::ITXUIButton&) { ResetInputButtonReleased(); }
    // Does not test whether the keypad is interactable. That is left to the callers: PressButton
    // checks the flag, and a real tap depends on the button's own state.
    void Report(const TavixStudios::TavixUI::TXUIButton& button);

    // Digit keys and picture keys share this list, and Report tells them apart by their type. Null
    // entries are allowed and skipped, but they still take up an index.
    std::vector<Engine::Ref<TavixStudios::TavixUI::TXUIButton>> m_Buttons;
    // The keypad itself never reads these texts; they are here for code that changes the faces of
    // the digits through the getter.
    std::vector<Engine::Ref<TavixStudios::TavixUI::TXUIText>> m_ButtonDigitTexts;
    Engine::Ref<TavixStudios::TavixUI::TXUIButton> m_ResetInputButton;
    Engine::Ref<TavixStudios::TavixUI::TXUIButton> m_OKButton;
    bool m_IsInteractable = true;
    // These starting values are not applied to the keys. Until a setter has run, a key's object
    // stays as the scene made it, whatever its flag says, so call both setters when a question is
    // set up.
    bool m_EnableResetInputButton = false;
    bool m_EnableOkButton = false;
};

/// The gate's texts on the toolkit's labels.
class AgeGateLabels final : public Engine::Component, public IAgeGateLabels {
public:
    AgeGateLabels() : Component(Passive{}) {}
    static void Describe(Engine::Fields<AgeGateLabels>& fields);

    // Each of the six texts goes through the same two helpers, so a missing label and an empty
    // text are treated alike for all of them. A new text should use Read and Show as well.
    std::string ChallengePrompt() const override { return Read(m_ChallengePromptText); }
    void SetChallengePrompt(const std::string& text) override { Show(m_ChallengePromptText, text); }
    std::string Title() const override { return Read(m_TitleText); }
    void SetTitle(const std::string& text) override { Show(m_TitleText, text); }
    std::string TopTitle() const override { return Read(m_TopTitleText); }
    void SetTopTitle(const std::string& text) override { Show(m_TopTitleText, text); }
    std::string MiddleTitle() const override { return Read(m_MiddleTitleText); }
    void SetMiddleTitle(const std::string& text) override { Show(m_MiddleTitleText, text); }
    std::string BottomTitle() const override { return Read(m_BottomTitleText); }
    void SetBottomTitle(const std::string& text) override { Show(m_BottomTitleText, text); }
    std::string UserInput() const override { return Read(m_UserInputText); }
    void SetUserInput(const std::string& text) override { Show(m_UserInputText, text); }

    // Hands out the label itself for changes beyond its wording. A text written directly to it
    // skips both the translation and the hiding of empty labels that Show performs.
    Engine::Ref<TavixStudios::TavixUI::TXUIText> TitleText() const { return m_TitleText; }
    Engine::Ref<TavixStudios::TavixUI::TXUIText> TopTitleText() const { return m_TopTitleText; }

private:
    static std::string Read(const Engine::Ref<TavixStudios::TavixUI::TXUIText>& label);
    static void Show(const Engine::Ref<TavixStudios::TavixUI::TXUIText>& label, const std::string& text);

    Engine::Ref<TavixStudios::TavixUI::TXUIText> m_ChallengePromptText;
    Engine::Ref<TavixStudios::TavixUI::TXUIText> m_TitleText;
    Engine::Ref<TavixStudios::TavixUI::TXUIText> m_TopTitleText;
    Engine::Ref<TavixStudios::TavixUI::TXUIText> m_MiddleTitleText;
    Engine::Ref<TavixStudios::TavixUI::TXUIText> m_BottomTitleText;
    Engine::Ref<TavixStudios::TavixUI::TXUIText> m_UserInputText;
};

/// The exit gate's sentence in parts: what the tap does (it may name the app), the app, and which shirt to tap.
class ExitGateTitleText final : public Engine::Component {
public:
    ExitGateTitleText() : Component(Passive{}) {}
    static void Describe(Engine::Fields<ExitGateTitleText>& fields);
    // Looked for in the first part of the sentence only, brackets included.
    static constexpr std::string_view APP_NAME_PLACEHOLDER = "[APP_NAME]";

    // All four arguments have the same type, so a wrong order compiles without complaint. The
    // texts are not translated here, unlike those of AgeGateLabels; the caller passes the wording
    // to be shown.
    void SetText(const std::string& firstPart, const std::string& appName, const std::string& middlePart,
                 const std::string& endPart);

private:
    Engine::Ref<TavixStudios::TavixUI::TXUIText> m_FirstPartText;
    Engine::Ref<TavixStudios::TavixUI::TXUIText> m_AppName;
    Engine::Ref<TavixStudios::TavixUI::TXUIText> m_MiddlePart;
    Engine::Ref<TavixStudios::TavixUI::TXUIText> m_EndPart;
};

/// The shirt on an exit-gate answer key.
class ExitGateShirtGraphic final : public Engine::Component {
public:
    ExitGateShirtGraphic() : Component(Passive{}) {}
    static void Describe(Engine::Fields<ExitGateShirtGraphic>& fields);
    static constexpr float DEFAULT_ALPHA = 1.0f;

    // Call this before SetAlpha, not after it: a new picture brings the shirt back to
    // DEFAULT_ALPHA and discards the earlier opacity.
    void SetSprite(const Engine::Ref<Engine::Texture>& texture);
    void SetAlpha(float alpha);
    Engine::Ref<TavixStudios::TavixUI::TXUIImage> TargetImage() const { return m_TargetImage; }

private:
    Engine::Ref<TavixStudios::TavixUI::TXUIImage> m_TargetImage;
};

/// The gate's screen: which parts show for the question asked, and the close buttons. The challenges that ask with
/// pictures lay it out through the getters.
class AgeGateViewUI final : public Engine::Component, public IAgeGateViewUI {
public:
    AgeGateViewUI() : Component(Passive{}) {}
    static void Describe(Engine::Fields<AgeGateViewUI>& fields);

    bool ShowChallengeMessage() const override { return m_ShowChallengeMessage; }
    void SetShowChallengeMessage(bool isShown) override;
    bool ShowCloseButton() const override { return m_ShowCloseButton; }
    void SetShowCloseButton(bool isShown) override;
    bool ShowLeavingAppDisclaimer() const override { return m_ShowLeavingAppDisclaimer; }
    void SetShowLeavingAppDisclaimer(bool isShown) override;
    bool FullScreenCloseButtonEnabled() const override { return m_FullScreenCloseButtonEnabled; }
    void SetFullScreenCloseButtonEnabled(bool isEnabled) override;
    bool ShowTitle() const override { return m_ShowTitle; }
    void SetShowTitle(bool isShown) override;
    // Stands outside IAgeGateViewUI and stores no flag, so the last request can't be read back.
    void SetShowExitGateESRBLogo(bool isShown);

    /// Shakes the screen and plays the wrong-answer sound.
    void DoFailFeedback();
    // Has no counterpart that shows the pair again, and the outline has no getter, so treat the
    // call as final for this view.
    void HideExitGateAppImage();

    Engine::Ref<Engine::CanvasRect> CloseButtonGraphic() const { return m_CloseButtonGraphic; }
    Engine::Ref<TavixStudios::TavixUI::TXUIText> LeavingAppDisclaimerText() const { return m_LeavingAppDisclaimerText; }
    Engine::Ref<ExitGateTitleText> ExitGateTitle() const { return m_ExitGateTitleText; }
    // This is the object, to be switched or placed. The wording of the prompt is set through the
    // labels component.
    Engine::Ref<Engine::GameObject> ChallengePromptText() const { return m_ChallengePromptText; }
    Engine::Ref<Engine::GameObject> UserInputField() const { return m_UserInputField; }
    // The view never chooses between the number, shape and shirt keypads. Whoever sets up the
    // question must switch the wanted one on and the others off.
    Engine::Ref<Engine::GameObject> KeypadNumbers() const { return m_KeypadNumbers; }
    Engine::Ref<Engine::GameObject> KeypadShapes() const { return m_KeypadShapes; }
    Engine::Ref<Engine::GameObject> KeypadTShirt() const { return m_KeypadTShirt; }
    Engine::Ref<Engine::GameObject> ExitGateContent() const { return m_ExitGateContent; }
    Engine::Ref<Engine::GameObject> InputLayout() const { return m_InputLayout; }
    Engine::Ref<Engine::GameObject> VerticalLayout() const { return m_VerticalLayout; }
    Engine::Ref<Engine::GameObject> RightTextVerticalLayout() const { return m_RightTextVerticalLayout; }
    Engine::Ref<TavixStudios::TavixUI::TXUIGrayscaleImage> KeypadBackground() const { return m_KeypadBackground; }
    Engine::Ref<TavixStudios::TavixUI::TXUIGrayscaleImage> BackgroundGrayscaleImage() const {
        return m_BackgroundGrayscaleImage;
    }
    Engine::Ref<Engine::CanvasRect> Background() const { return m_Background; }
    Engine::Ref<TavixStudios::TavixUI::TXUIImage> TopSectionBackground() const { return m_TopSectionBackground; }
    Engine::Ref<TavixStudios::TavixUI::TXUIImage> AppImage() const { return m_AppImage; }
    Engine::Ref<TavixStudios::TavixUI::TXUIImage> ExitGateAppImage() const { return m_ExitGateAppImage; }
    Engine::Ref<TavixStudios::TavixUI::TXUIImage> TitleBackground() const { return m_TitleBackground; }
    // Returned as the concrete type, as are the labels, because Buttons, ButtonDigitTexts and the
    // label getters are not part of the interfaces.
    Engine::Ref<AgeGateKeypad> Keypad() const { return m_Keypad; }
    Engine::Ref<AgeGateLabels> Labels() const { return m_Labels; }

private:
    void OnEnable() override;
    void OnDisable() override;
    // The view only announces the tap and does not hide itself; closing is up to the listener.
    void OnCloseButtonReleased(TavixStudios::TavixUI::ITXUIButton&) { CloseButtonAction(); }

    Engine::Ref<TavixStudios::TavixUI::TXUIButton> m_CloseButton;
    Engine::Ref<Engine::CanvasRect> m_CloseButtonGraphic;
    Engine::Ref<TavixStudios::TavixUI::TXUIButton> m_FullScreenCloseButton;
    Engine::Ref<TavixStudios::TavixUI::TXUIButton> m_ExitGateBackButton;
    // The disclaimer is shown and hidden through this text's parent object, so moving the text in
    // the hierarchy changes what is switched.
    Engine::Ref<TavixStudios::TavixUI::TXUIText> m_LeavingAppDisclaimerText;
    // The five flags start as true without being applied to any part, so they describe the screen
    // only if the scene was built with everything showing. After a setter has run, flag and part
    // agree.
    bool m_ShowLeavingAppDisclaimer = true;
    bool m_ShowCloseButton = true;
    bool m_ShowChallengeMessage = true;
    bool m_ShowTitle = true;
    bool m_FullScreenCloseButtonEnabled = true;
    Engine::Ref<Engine::GameObject> m_ChallengeMessage;
    // An object in spite of its name: SetShowTitle switches it, and the title's wording belongs to
    // AgeGateLabels.
    Engine::Ref<Engine::GameObject> m_TitleText;
    Engine::Ref<Engine::GameObject> m_ChallengePromptText;
    Engine::Ref<Engine::GameObject> m_UserInputField;
    Engine::Ref<Engine::GameObject> m_KeypadNumbers;
    Engine::Ref<Engine::GameObject> m_InputLayout;
    Engine::Ref<Engine::GameObject> m_KeypadShapes;
    Engine::Ref<Engine::GameObject> m_KeypadTShirt;
    Engine::Ref<Engine::GameObject> m_ExitGateContent;
    Engine::Ref<Engine::GameObject> m_ExitGateESRBLogo;
    Engine::Ref<TavixStudios::TavixUI::TXUIImage> m_TopSectionBackground;
    Engine::Ref<TavixStudios::TavixUI::TXUIImage> m_AppImage;
    Engine::Ref<TavixStudios::TavixUI::TXUIImage> m_TitleBackground;
    Engine::Ref<TavixStudios::TavixUI::TXUIImage> m_ExitGateAppImage;
    Engine::Ref<TavixStudios::TavixUI::TXUIImage> m_ExitGateAppImageOutline;
    Engine::Ref<Engine::CanvasRect> m_Background;
    Engine::Ref<TavixStudios::TavixUI::TXUIGrayscaleImage> m_BackgroundGrayscaleImage;
    Engine::Ref<TavixStudios::TavixUI::TXUIGrayscaleImage> m_KeypadBackground;
    Engine::Ref<Engine::GameObject> m_VerticalLayout;
    Engine::Ref<Engine::GameObject> m_RightTextVerticalLayout;
    Engine::Ref<AgeGateKeypad> m_Keypad;
    Engine::Ref<AgeGateLabels> m_Labels;
    Engine::Ref<ExitGateTitleText> m_ExitGateTitleText;
    // May be null, in which case a wrong answer gives the shake without a sound.
    Engine::Ref<Engine::AudioClip> m_ExitGateFailSFX;
};
