#pragma once

#include "game/meta/economy/heroes/CarUtilities.h"
#include "game/meta/progression/offers/BaseUpsellPopupView.h"

class HighlightLocalizedText;
class UIButton;

/// Presents a hero that the player may unlock. Its buttons answer "YES" or "CLOSE", on which hero select acts.
class UpSellCharacterView final : public BaseUpsellPopupView {
public:
    static constexpr const char* CAR_TYPE_KEY = "CAR_TYPE";
    static constexpr const char* IS_BACKUP_UPSELL_KEY = "IS_BACKUP_UPSELL_KEY";
    static constexpr const char* FORCED_PURCHASE_UPSELL = "FORCED_PURCHASE_UPSELL";
    static constexpr const char* UPSELL_TYPE_KEY = "UPSELL_TYPE";

    struct UpsellObject {
        static void Describe(Engine::Fields<UpsellObject>& fields);

        Engine::Ref<Engine::GameObject> CarObject;
        eCars CarType = eCars::ZARVO;
        std::string LocalizeName;  // the offer's string, whose {0} is the hero's name
    };

    static void Describe(Engine::Fields<UpSellCharacterView>& fields);

    void OnViewLoaded(const Engine::Table& parameters) override;
    void CloseView(const Engine::Table& parameters) override;
    void OnValidate() override;
    void TriggerFlowYES();
    void TriggerFlowCLOSE();

private:
    /// Alone, outside the screen flow, it loads itself.
    void Start() override;
    void ShowHero();
    static void FillText(HighlightLocalizedText& text, const std::string& content);
    void OnBackButton() const;

    std::vector<UpsellObject> m_CharacterObjects;
    Engine::Ref<HighlightLocalizedText> m_Text;
    Engine::Ref<Engine::GameObject> m_BackupLayout;
    Engine::Ref<HighlightLocalizedText> m_BackupText;
    std::vector<Engine::Ref<UIButton>> m_CloseButtons;
    std::optional<eCars> m_CarType;  // none until an offer names its hero
    bool m_ShowCallForBackupTitle = false;
    bool m_IsForcedUpsell = false;
};
