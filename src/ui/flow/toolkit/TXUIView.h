#pragma once

#include "ui/flow/screens/View.h"
#include "ui/flow/toolkit/TXUIStyleResource.h"

namespace TavixStudios::TavixUI {
class TXUICanvas;
class TXUIEventSystem;
}  // namespace TavixStudios::TavixUI

namespace TavixStudios::TavixUI::Views {

/// The base of the toolkit's screens: it styles what lies below it, and switches its canvas's touches and its event
/// system with its focus.
class TXUIView : public View {
public:
    static void Describe(Engine::Fields<TXUIView>& fields);
    static constexpr std::string_view DEBUG_TAG = "TavixUI";
    static constexpr std::string_view DEFAULT_STYLE_RESOURCE_PATH = "UI/Styles/DefaultStyle";
    static constexpr std::string_view STYLE_RESOURCE_PATH = "UI/Styles";

    /// Gives the style to every stylable component below the view.
    void SetStyle(Engine::Ref<Styles::TXUIStyleResource> style);
    /// Applies a style, as SetStyle does; the view keeps only the one that its parameters resolve to.
    void Style(Engine::Ref<Styles::TXUIStyleResource> style) { SetStyle(std::move(style)); }
    /// The style that the parameters name, as an asset or by its resource path; else the default one.
    static Engine::Ref<Styles::TXUIStyleResource> ParseStyleResource(const Engine::Value& value);
    /// A missing key or an empty one gives the type's default.
    template <class T>
    T GetParameterValue(std::string_view key) const;

    /// Both do nothing for none.
    static void SetCanvasTouchable(const Engine::Ref<TXUICanvas>& canvas, bool isTouchable);
    static void SetEventSystemActive(const Engine::Ref<TXUIEventSystem>& eventSystem, bool isActive);

protected:
    void Awake() override;
    void Start() override;
    void OnViewLoaded(const Engine::Table& parameters) override;
    void OnViewOpened() override;
    void OnFocusGain() override;
    void OnFocusLost() override;

    Engine::Ref<Styles::TXUIStyleResource> m_Style;
    Engine::Ref<TXUICanvas> m_Canvas;
    Engine::Ref<TXUIEventSystem> m_EventSystem;
};

template <class T>
T TXUIView::GetParameterValue(std::string_view key) const {
    if (key.empty()) return T{};
    const Engine::Value& value = GetParameter(key);
    if (value.IsNull()) return T{};
    return value.template As<T>();
}

}  // namespace TavixStudios::TavixUI::Views
