/*
 * Fills a continue card from the hero's unlock state, stats and difficulty, and repaints its box
 * while the select button is pressed. Initialize stores the hero, the continue type and the
 * callback, and the Show methods then work from those members. The button's down and up events
 * lead back to ShowBox, and its fired event passes the hero to the stored callback. An easy hero
 * also gets a tween on its portrait material, which lives until the next Initialize or the panel's
 * destruction.
 */
#include "game/meta/economy/previews/BackupCharacterPanel.h"

#include "engine/animation/tween/Tweens.h"
#include "engine/base/Format.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/text/TextRenderer.h"
#include "game/meta/economy/heroes/PlayerCarsDataManager.h"
#include "game/meta/economy/previews/CharacterAtlas.h"
#include "game/meta/progression/tutorial/menus/FTUXUIButton.h"
#include "platform/localization/service/ILocalizationService.h"
#include "presentation/capture/WorldSpaceMask.h"
#include "presentation/ramps/MultiColorRamp.h"
#include "presentation/ramps/MultiColorRampInitilizer.h"
#include "presentation/sprites/TavixSprite.h"
#include "ui/widgets/buttons/UIButton.h"
#include "ui/widgets/text/BoundedText.h"

using namespace Engine;
using CarUtilities::eCharacterDifficulty;

ENGINE_CLASS(BackupCharacterPanel, Component);

// The four optional fields are the ones tested for null before use. Another field made optional
// needs such a test wherever it is used.
void BackupCharacterPanel::Describe(Fields<BackupCharacterPanel>& fields) {
    fields.Required("m_CharacterPortrait", &BackupCharacterPanel::m_CharacterPortrait);
    fields.Optional("m_BoxOverlay", &BackupCharacterPanel::m_BoxOverlay);
    fields.Required("m_MultiRamp", &BackupCharacterPanel::m_MultiRamp);
    fields.Required("m_LevelHighlight", &BackupCharacterPanel::m_LevelHighlight);
    fields.Required("m_LockedIcon", &BackupCharacterPanel::m_LockedIcon);
    fields.Required("m_SelectButton", &BackupCharacterPanel::m_SelectButton);
    fields.Required("m_CurrencyCost", &BackupCharacterPanel::m_CurrencyCost);
    fields.Required("m_PanelTextBox", &BackupCharacterPanel::m_PanelTextBox);
    fields.Required("m_EvolveLevel", &BackupCharacterPanel::m_EvolveLevel);
    fields.Required("m_EvolveNumber", &BackupCharacterPanel::m_EvolveNumber);
    fields.Optional("m_FTUXMultiRampHighlight", &BackupCharacterPanel::m_FTUXMultiRampHighlight);
    fields.Required("m_HardCurrencyIcon", &BackupCharacterPanel::m_HardCurrencyIcon);
    fields.Required("m_WatchAdIcon", &BackupCharacterPanel::m_WatchAdIcon);
    fields.Required("m_CurrentBlasterLevel", &BackupCharacterPanel::m_CurrentBlasterLevel);
    fields.Required("m_CurrentArmorLevel", &BackupCharacterPanel::m_CurrentArmorLevel);
    fields.Optional("m_CurrentBlasterLevelBackground", &BackupCharacterPanel::m_CurrentBlasterLevelBackground);
    fields.Optional("m_CurrentArmorLevelBackground", &BackupCharacterPanel::m_CurrentArmorLevelBackground);
    fields.Required("m_BlasterIcon", &BackupCharacterPanel::m_BlasterIcon);
    fields.Required("m_ArmorIcon", &BackupCharacterPanel::m_ArmorIcon);
    fields.Required("m_EasyFontAsset", &BackupCharacterPanel::m_EasyFontAsset);
    fields.Required("m_MediumFontAsset", &BackupCharacterPanel::m_MediumFontAsset);
    fields.Required("m_HardFontAsset", &BackupCharacterPanel::m_HardFontAsset);
}

void BackupCharacterPanel::AttachButtonCallbacks(bool isUnlocked) {
    UIButton& button = *m_SelectButton;
    // Removing by owner before adding is what lets Initialize run again: otherwise a second call
    // would leave two fired handlers, and one press would report the hero twice.
    for (Event<>* response : {&button.ButtonFiredResponse, &button.ButtonDownResponse, &button.ButtonUpResponse})
        response->RemoveAll(this);
    if (!isUnlocked) return;
    // The members are read when the button fires, not when the handler is added, so the press
    // reports the hero of the latest Initialize.
    button.ButtonFiredResponse.Add(this, [this] {
        if (m_OnSelected) m_OnSelected(m_Character);
    });
    button.ButtonDownResponse.Add(this, [this] { ShowBox(true); });
    button.ButtonUpResponse.Add(this, [this] { ShowBox(false); });
}

void BackupCharacterPanel::Initialize(eCars character, const Action<eCars>& onSelected, eContinueType continueType,
                                      int currencyCost) {
    const Ref<PlayerCarsDataManager> heroes = PlayerCarsDataManager::Instance();
    const bool isUnlocked = heroes->HasUnlockedCharacter(character);
    // Stored before the Show methods run, since they read the hero and the continue type from the
    // members.
    m_Character = character;
    m_ContinueType = continueType;
    // A locked hero also drops the callback left from an earlier hero on the same card.
    m_OnSelected = isUnlocked ? onSelected : nullptr;

    m_LockedIcon->SetActive(!isUnlocked);
    m_SelectButton->GetGameObject()->SetActive(isUnlocked);
    m_EvolveLevel->GetGameObject()->SetActive(isUnlocked);
    if (isUnlocked) {
        // The sprite number is one above the stored level, so evolution level 0 is shown with the
        // sprite for 1.
        m_EvolveNumber->SwitchSprite(
            Format(CarUtilities::FLAT_LEVEL_SPRITE_NAME, heroes->CurrentEvolutionLevel(character) + 1));
    }
    AttachButtonCallbacks(isUnlocked);
    ShowPortrait(isUnlocked);
    ShowPrice(isUnlocked, currencyCost);
    ShowBox(false);
    if (m_BoxOverlay)
        m_BoxOverlay->GetMeshRenderer()->GetMaterial()->SetFloat(MULTIPLY_PROPERTY_NAME, BUTTON_MULTIPLY_VALUE);
    ShowDifficulty();
}

void BackupCharacterPanel::SetButtonActive(bool isEnabled) {
    m_SelectButton->CancelButton();
    m_SelectButton->SetEnabled(isEnabled);
}

Ref<Transform> BackupCharacterPanel::HintAnchor() const {
    // The text box is active only on a free card, but its transform marks the place for a hint on
    // the other cards too.
    return m_PanelTextBox->GetTransform();
}

void BackupCharacterPanel::ShowPortrait(bool isUnlocked) {
    m_CharacterPortrait->SwitchCollectionAndSprite(LoadCharacterAtlasFromBundle(m_Character), kPortraitSpriteIndex);
    m_CharacterPortrait->SetColor(isUnlocked ? Color::White : PORTRAIT_DARKEN);
    if (const auto mask = m_CharacterPortrait->GetComponent<WorldSpaceMask>()) mask->SetMaterial();
}

void BackupCharacterPanel::ShowPrice(bool isUnlocked, int currencyCost) {
    // At most one of the three offers holds, and none for a locked hero. An unlocked hero with AD
    // makes both flags false, which leaves the ad icon as the one shown; a locked hero makes them
    // false as well, but the isUnlocked test below keeps that icon hidden.
    const bool isFree = isUnlocked && m_ContinueType == eContinueType::FREE;
    const bool costsGems = isUnlocked && m_ContinueType == eContinueType::HARD_CURRENCY;
    m_PanelTextBox->GetGameObject()->SetActive(isFree);
    // Without a localization service the free card's text stays as authored.
    const auto localization = Tavix::Localization::Services::ILocalizationService::Find();
    if (isFree && localization)
        m_PanelTextBox->UpdateText(localization->GetText(FREE_CONTINUE_LOCALIZED_KEY, FREE_CONTINUE_LOCALIZED_KEY));
    // A locked card leaves the price as it was.
    if (isUnlocked) m_CurrencyCost->GetGameObject()->SetActive(costsGems);
    // The cost is used for HARD_CURRENCY alone; with the other types its value has no effect.
    if (costsGems) m_CurrencyCost->SetText(std::to_string(currencyCost));
    m_HardCurrencyIcon->SetActive(costsGems);
    m_WatchAdIcon->SetActive(isUnlocked && !isFree && !costsGems);
    ShowTutorialGlow(isFree);
}

// A free card is the tutorial's: its button glows, in the pressed box's colour.
void BackupCharacterPanel::ShowTutorialGlow(bool isFree) {
    // The glow belongs to one kind of button, so a card with a plain select button stops here.
    const auto button = m_SelectButton.As<TavixStudios::Velkar::FTUXUIButton>();
    if (!button) return;
    // Called with false as well, so that a card reused for a paid offer loses the glow of its
    // earlier free one.
    button->EnableFtuxAsset(isFree);
    if (isFree && m_FTUXMultiRampHighlight) m_FTUXMultiRampHighlight->SetRamp(FREE_PRESSED_RAMP_KEY);
}

void BackupCharacterPanel::ShowBox(bool isPressed) {
    // The lock icon's own active flag stands for the locked state, so Initialize has to set it
    // before it first calls ShowBox. A locked box looks the same pressed or not.
    if (m_LockedIcon->IsActiveSelf()) return m_MultiRamp->SetRamp(LOCKED_RAMP_KEY);
    if (m_ContinueType == eContinueType::HARD_CURRENCY) {
        m_MultiRamp->SetRamp(isPressed ? ACTIVE_PRESSED_RAMP_KEY : ACTIVE_RAMP_KEY);
    } else if (m_ContinueType == eContinueType::FREE) {
        // FREE and AD look alike at present because their keys hold the same ramp names. The
        // separate branches let one be recoloured through its constants without touching the
        // other.
        m_MultiRamp->SetRamp(isPressed ? FREE_PRESSED_RAMP_KEY : FREE_RAMP_KEY);
    } else {
        m_MultiRamp->SetRamp(isPressed ? AD_PRESSED_RAMP_KEY : AD_RAMP_KEY);
    }
}

void BackupCharacterPanel::ShowDifficulty() {
    const CarStats stats = PlayerCarsDataManager::Instance()->GetCarStats(m_Character);
    const CarUtilities::sCharacterDifficultyStyle& style = CarUtilities::GetDifficulty(m_Character);
    // Blaster and armor share one style, since the difficulty belongs to the hero and not to the
    // single stat. The levels are the only thing that differs between the two calls.
    const auto showStat = [&](float level, Ref<TextRenderer> text, Ref<TextRenderer> background,
                              Ref<TavixSprite> icon) {
        text->SetText(ToText(level));
        text->SetSharedMaterial(FontMaterial(style.Difficulty));
        // The backgrounds are optional fields and may be null; the texts and icons are required
        // and go unchecked.
        if (background) background->SetColor(style.StatBackgroundTextColor);
        icon->SetColor(style.StatIconColor);
    };
    showStat(stats.WeaponData.Level, m_CurrentBlasterLevel, m_CurrentBlasterLevelBackground, m_BlasterIcon);
    showStat(stats.HealthData.Level, m_CurrentArmorLevel, m_CurrentArmorLevelBackground, m_ArmorIcon);
    m_LevelHighlight->SwitchSprite(std::string(style.HighlightSpriteID));
    m_EvolveLevel->SetProfile(style.LevelIconRampProfile);

    // The old pulse has to end before the multiplier is reset, or it would go on writing to the
    // portrait of a reused card. The reset also sets the low end of the next pulse.
    m_PulseTween.Kill();
    const Ref<Material> portrait = m_CharacterPortrait->GetMeshRenderer()->GetMaterial();
    portrait->SetFloat(MULTIPLY_PROPERTY_NAME, 1.0f);
    // Medium and hard heroes keep the steady multiplier of 1.
    if (style.Difficulty != eCharacterDifficulty::EASY) return;
    // Each leg lasts one second, so the multiplier climbs from 1.0 to 1.3 and is back at 1.0 after
    // two. The loop has no end of its own, which is why the handle is kept: Kill is the only thing
    // here that stops it.
    m_PulseTween = Tweens::MaterialFloat(portrait, MULTIPLY_PROPERTY_NAME, MAX_MULTIPLY_VALUE, SHINE_WAVE_DURATION)
                       .SetLoops(Tween::FOREVER, LoopType::Yoyo)
                       .SetEase(Ease::InOutSine)
                       .SetUpdate(TweenUpdate::Late)
                       .SetUnscaled();
}

Ref<Material> BackupCharacterPanel::FontMaterial(eCharacterDifficulty difficulty) const {
    if (difficulty == eCharacterDifficulty::EASY) return m_EasyFontAsset;
    // Whatever is neither EASY nor MEDIUM gets the hard font, so a new difficulty would fall to it
    // as well.
    return difficulty == eCharacterDifficulty::MEDIUM ? m_MediumFontAsset : m_HardFontAsset;
}
