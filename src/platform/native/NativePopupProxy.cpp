/*
 * Keeps a popup's buttons by index, sends their texts to the plugin through Utils, and turns the
 * index that comes back as text into the stored action. SetButton must come before Show, as the
 * texts are read at that moment. Both listener methods end in OnButtonPressed, whose action also
 * destroys the object.
 */
#include "platform/native/NativePopupProxy.h"

#include <charconv>

#include "engine/base/Strings.h"
#include "engine/scene/GameObject.h"
#include "platform/native/Utils.h"

namespace Tavix::NativeUtilities::NativePopup {

ENGINE_CLASS(NativePopupProxy, Engine::Component);

void NativePopupProxy::Describe(Engine::Fields<NativePopupProxy>& fields) {
    fields.Optional("IsCancellable", &NativePopupProxy::IsCancellable);
    fields.Optional("Message", &NativePopupProxy::Message);
    fields.Optional("Title", &NativePopupProxy::Title);
    fields.Method("OnNativePopupCancel", &NativePopupProxy::OnNativePopupCancel);
    fields.Method("OnNativePopupOtherButton", &NativePopupProxy::OnNativePopupOtherButton);
}

NativePopupProxy::Button::Button(int index, std::string text, Engine::Action<> action)
    : Action(std::move(action)), Index(index), Text(std::move(text)) {
    if (index < 0) throw Engine::ArgumentOutOfRange("index");
}

void NativePopupProxy::SetButton(int index, const std::string& text, Engine::Action<> action) {
    if (index < 0) throw Engine::ArgumentOutOfRange("index");
    // The caller's action runs first and the object is destroyed after it, so the action can still
    // use the proxy.
    Engine::Action<> pressed(this, [this, action = std::move(action)] {
        action();
        Engine::Destroy(GetGameObject());
    });
    m_ButtonsByIndex.insert_or_assign(index, Button(index, text, std::move(pressed)));
}

void NativePopupProxy::Show() {
    const auto cancel = m_ButtonsByIndex.find(0);
    if (cancel == m_ButtonsByIndex.end()) return;
    std::vector<std::string> others;
    // The map is sorted, so buttons set as 2, then 1, are listed as 1, then 2. Button 0 is left
    // out because it travels separately as the cancel text.
    for (const auto& [index, button] : m_ButtonsByIndex) {
        if (index > 0) others.push_back(button.Text);
    }
    Utils::ShowNativePopup(Title, Message, cancel->second.Text, others, GetGameObject(), IsCancellable);
}

void NativePopupProxy::OnButtonPressed(std::string_view text) {
    // The invariant culture's white space around a number is the ASCII blank and control set, nothing wider.
    const std::string trimmed = Engine::Strings::Trim(text, " \t\n\v\f\r");
    std::string_view digits = trimmed;
    // from_chars accepts a minus but no plus, so the plus is removed here. "+3" gives 3, while
    // "+-3" is dropped.
    if (digits.starts_with('+')) {
        digits.remove_prefix(1);
        if (digits.starts_with('-')) return;  // one sign only
    }
    int index = 0;
    const auto [end, failure] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
    // The whole text must be a number that fits an int: "", "2x" and "99999999999" are ignored
    // without an error, whereas "-1" parses and throws below.
    if (digits.empty() || failure != std::errc() || end != digits.data() + digits.size()) return;
    if (index < 0) throw Engine::ArgumentOutOfRange("index");
    const auto button = m_ButtonsByIndex.find(index);
    if (button == m_ButtonsByIndex.end() || !button->second.Action) return;
    const Engine::Action<> action = button->second.Action;  // the action may clear the buttons
    action();
}

}  // namespace Tavix::NativeUtilities::NativePopup
