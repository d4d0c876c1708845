#pragma once

#include <map>

#include "engine/base/Math.h"
#include "game/meta/economy/heroes/CarUtilities.h"
#include "ui/flow/screens/View.h"

namespace TavixStudios::Velkar::MainMenu {
class BoostTab;
}
using TavixStudios::Velkar::MainMenu::BoostTab;
class BoundedText;
class ScaleToAspectRatio;
class TavixSprite;

/// The screen on which power-ups are upgraded between runs.
class BoostsView final : public View {
public:
    static constexpr const char* GO_TO_INFO_POPUP_ACTION_KEY = "GO_TO_BOOST_INFO_POPUP";
    static constexpr const char* SELECTED_BOOST_KEY = "SELECTED_BOOST_KEY";
    /// The icon of each upgradable power-up, in the interface's icon atlas.
    static inline const std::map<ePickup, std::string> BOOST_TO_ICON{
        {ePickup::MAGNET_PICKUP, "PickUp_Magnet"},      {ePickup::REPAIR_PICKUP, "PickUp_Health"},
        {ePickup::DAMAGE_PICKUP, "PickUp_DamageBoost"}, {ePickup::SCORE_PICKUP, "Pickup_Multiplier"},
        {ePickup::TRI_SHOT_PICKUP, "PickUp_Trishot"},   {ePickup::LASER_PICKUP, "PickUp_Lazer"},
        {ePickup::SHIELD_PICKUP, "PickUp_Shield"},      {ePickup::HOMING_PICKUP, "PickUp_HomingMissile"},
    };

    /// The room between the tabs on one shape of screen, beyond where they are authored.
    struct sLayoutInfo {
        static void Describe(Engine::Fields<sLayoutInfo>& fields);

        bool IsValid() const { return ScreenSize != Engine::Vector2(0.0f); }

        Engine::Vector2 ScreenSize{0.0f};
        float ColumPadding = 0.0f;
        float RowPadding = 0.0f;
    };

    static void Describe(Engine::Fields<BoostsView>& fields);

    /// How far each of `tabCount` tabs moves: the first half make the left column, top down, and the rest the right.
    static std::vector<Engine::Vector3> TabOffsets(int tabCount, const sLayoutInfo& layout);

    void OnViewLoaded(const Engine::Table& parameters) override;
    /// Reads the levels again and shows what each upgradable power-up can now buy.
    void RefreshButtons();
    void OnInfoButtonCliked(ePickup type);

private:
    void OnViewOpened() override;
    void CloseView(const Engine::Table& parameters) override;
    void InitTabs();
    void LayOutTabs();

    std::vector<Engine::Ref<BoostTab>> m_BoostTabs;
    Engine::Ref<ScaleToAspectRatio> m_LayoutTemplate;
    std::vector<sLayoutInfo> m_LayoutInfos;
    std::map<ePickup, int> m_PickupStatuses;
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
