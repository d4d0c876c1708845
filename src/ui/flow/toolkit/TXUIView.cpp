/*
 * Resolves a screen's style when it loads and hands it to the stylable components below, then
 * keeps touches and the event system in step with opening and focus. The event system starts
 * switched off and comes on when the view opens or gains focus.
 */
#include "ui/flow/toolkit/TXUIView.h"

#include "core/logging/Detavix.h"
#include "engine/assets/Resources.h"
#include "ui/flow/toolkit/TXUIEventSystem.h"
#include "ui/flow/toolkit/TXUIImage.h"

using namespace Engine;

namespace TavixStudios::TavixUI::Views {

using Styles::TXUIStyle;
using Styles::TXUIStyleResource;

ENGINE_CLASS(TXUIView, View);

void TXUIView::Describe(Fields<TXUIView>& fields) {
    fields.Optional("m_Canvas", &TXUIView::m_Canvas);
    fields.Optional("m_EventSystem", &TXUIView::m_EventSystem);
}

void TXUIView::Awake() {
    SetEventSystemActive(m_EventSystem, false);
    View::Awake();
}

void TXUIView::Start() {
    View::Start();
}

void TXUIView::OnViewLoaded(const Table& parameters) {
    View::OnViewLoaded(parameters);
    // The parsed style can still be null when the default asset does not load either; the children
    // then keep what they have.
    if (const Ref<TXUIStyleResource> style = ParseStyleResource(GetParameter("STYLE"))) {
        m_Style = style;
        SetStyle(style);
    }
}

void TXUIView::OnViewOpened() {
    View::OnViewOpened();
    SetCanvasTouchable(m_Canvas, true);
    SetEventSystemActive(m_EventSystem, true);
}

void TXUIView::OnFocusGain() {
    SetCanvasTouchable(m_Canvas, true);
    SetEventSystemActive(m_EventSystem, true);
    View::OnFocusGain();
}

void TXUIView::OnFocusLost() {
    // Input goes off before the base class handles the loss of focus, and on gaining focus it is
    // back on before the base runs.
    SetCanvasTouchable(m_Canvas, false);
    SetEventSystemActive(m_EventSystem, false);
    View::OnFocusLost();
}

void TXUIView::SetStyle(Ref<TXUIStyleResource> style) {
    if (!style) return;
    for (const Ref<ITXUIStylable>& stylable : GetComponentsInChildren<ITXUIStylable>(Search::IncludeInactive)) {
        // A subclass may itself be stylable and turn up in the search. Style calls SetStyle, so
        // without this test it would recurse without end.
        if (stylable.As<Component>().Get() != this) stylable->Style(style);
    }
}

// Tries the parameter first, then the style of the TXUIStyle instance, then the default path. An
// empty string or a null asset falls through silently, while a path that fails to load logs a
// warning first.
Ref<TXUIStyleResource> TXUIView::ParseStyleResource(const Value& value) {
    Ref<TXUIStyleResource> style;
    if (const std::string* path = value.TryAs<std::string>()) {
        if (!path->empty()) {
            style = Resources::Load<TXUIStyleResource>(*path);
            if (!style) Detavix::LogWarningFormat(DEBUG_TAG, "Failed to load TXUIResource: \"{0}\".", *path);
        }
    } else if (const auto* given = value.TryAs<Ref<TXUIStyleResource>>()) {
        style = *given;
    }
    if (!style) {
        if (const Ref<TXUIStyle> record = TXUIStyle::Instance()) style = record->Style();
    }
    if (!style) style = Resources::Load<TXUIStyleResource>(DEFAULT_STYLE_RESOURCE_PATH);
    return style;
}

void TXUIView::SetCanvasTouchable(const Ref<TXUICanvas>& canvas, bool isTouchable) {
    if (canvas) canvas->SetIsTouchable(isTouchable);
}

void TXUIView::SetEventSystemActive(const Ref<TXUIEventSystem>& eventSystem, bool isActive) {
    if (eventSystem) eventSystem->GetGameObject()->SetActive(isActive);
}

}  // namespace TavixStudios::TavixUI::Views
