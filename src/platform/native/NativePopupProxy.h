#pragma once

#include <map>

#include "engine/assets/Fields.h"
#include "engine/base/Event.h"
#include "engine/scene/Component.h"

namespace Tavix::NativeUtilities {

/// What a scene object needs to hear which button of a native popup was pressed. The index comes as decimal text,
/// 0 being the cancel button. A component that implements it describes both as methods of the same names.
class INativePopupListener {
public:
    virtual ~INativePopupListener() = default;
    virtual void OnNativePopupCancel(std::string_view buttonIndex) = 0;
    virtual void OnNativePopupOtherButton(std::string_view buttonIndex) = 0;
};

namespace NativePopup {

/// Owns the buttons of one native popup, shows it, and runs the pressed button's action. Button 0 is the cancel
/// button; the others show in the order of their indices. The first pressed button removes the proxy's object.
class NativePopupProxy final : public Engine::Component, public INativePopupListener {
public:
    struct Button {
        Button(int index, std::string text, Engine::Action<> action);

        Engine::Action<> Action;
        int Index;
        std::string Text;
    };

    static void Describe(Engine::Fields<NativePopupProxy>& fields);

    NativePopupProxy() : Component(Passive{}) {}

    bool IsCancellable = false;
    std::string Message;
    std::string Title;

    /// Replaces the button with that index. Throws for a negative index.
    void SetButton(int index, const std::string& text, Engine::Action<> action);
    /// Shows nothing without a button 0.
    void Show();

    void OnNativePopupCancel(std::string_view buttonIndex) override { OnButtonPressed(buttonIndex); }
    void OnNativePopupOtherButton(std::string_view buttonIndex) override { OnButtonPressed(buttonIndex); }

private:
    void OnDestroy() override { m_ButtonsByIndex.clear(); }
    void OnButtonPressed(std::string_view index);

    std::map<int, Button> m_ButtonsByIndex;
};

}  // namespace NativePopup
}  // namespace Tavix::NativeUtilities
