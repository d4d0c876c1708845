#pragma once

#include "ui/flow/screens/View.h"

class BoostTab;
class BoundedText;
class TavixSprite;

/// The screen on which power-ups are upgraded between runs.
class BoostsView final : public View {
public:
    static constexpr const char* SELECTED_BOOST_KEY = "SELECTED_BOOST_KEY";

    static void Describe(Engine::Fields<BoostsView>& fields);

    void OnViewLoaded(const Engine::Table& parameters) override;
    void RefreshButtons();

private:
    void OnViewOpened() override;

    std::vector<Engine::Ref<BoostTab>> m_BoostTabs;
};

/// Explains the power-up given as SELECTED_BOOST_KEY.
class BoostInfoPopupView final : public View {
public:
    static void Describe(Engine::Fields<BoostInfoPopupView>& fields);

    void OnViewLoaded(const Engine::Table& parameters) override;

private:
    Engine::Ref<TavixSprite> m_Icon;
    Engine::Ref<BoundedText> m_Title;
    Engine::Ref<BoundedText> m_Description;
};
