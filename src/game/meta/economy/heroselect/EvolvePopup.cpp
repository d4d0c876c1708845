/*
 * Runs the evolve offer in two stages. TurnOn shows the arrow and fills in the badge and
 * multipliers for the next level; Open, fired by the arrow's button, brings up the popup, takes
 * the back button, hides the menus and starts a looping sound. Close brings the menus back at
 * once, but the rest waits for OnClosed, which is handed to the animator as its callback. The
 * evolve button takes another way out: it locks the popup and stops the sound, and leaves the
 * popup on show.
 */
#include "game/meta/economy/heroselect/EvolvePopup.h"

#include "services/network/button/TavixNetworkHubButton.h"

#include "engine/base/Format.h"
#include "engine/physics/touch/Collider.h"
#include "engine/render/Renderer.h"
#include "game/foundation/configs/ConfigLoader.h"
#include "game/meta/economy/heroes/CarUtilities.h"
#include "game/meta/economy/heroes/PlayerCarsDataManager.h"
#include "game/meta/economy/heroselect/EvolvePopupAnimator.h"
#include "game/meta/economy/heroselect/EvolveTextScaler.h"
#include "game/meta/navigation/NavBarUI.h"
#include "game/meta/navigation/PersistentObjectManager.h"
#include "game/meta/progression/tutorial/FTUXManager.h"
#include "game/meta/progression/tutorial/menus/Highlighter.h"
#include "game/meta/progression/tutorial/menus/ServiceLocator.h"
#include "game/run/score/ScoreConfig.h"
#include "media/audio/AudioManager.h"
#include "presentation/ramps/MultiColorRampInitilizer.h"
#include "presentation/sprites/TavixSprite.h"
#include "ui/flow/screens/FlowManager.h"
#include "ui/widgets/buttons/UIButton.h"
#include "ui/widgets/buttons/UIPanel.h"
#include "ui/widgets/text/BoundedText.h"

using namespace Engine;

ENGINE_CLASS(EvolvePopup, Component);

void EvolvePopup::Describe(Fields<EvolvePopup>& fields) {
    fields.Required("m_ArrowAnchor", &EvolvePopup::m_ArrowAnchor);
    fields.Required("m_PopupAnchor", &EvolvePopup::m_PopupAnchor);
    fields.Optional("m_UpgradeArrowAnchor", &EvolvePopup::m_UpgradeArrowAnchor);
    fields.Required("m_OpenPopupButton", &EvolvePopup::m_OpenPopupButton);
    fields.Required("m_CloseButton", &EvolvePopup::m_CloseButton);
    fields.Required("m_EvolveButton", &EvolvePopup::m_EvolveButton);
    fields.Required("m_TouchBlocker", &EvolvePopup::m_TouchBlocker);
    fields.Required("m_NavigateRight", &EvolvePopup::m_NavigateRight);
    fields.Required("m_NavigateLeft", &EvolvePopup::m_NavigateLeft);
    fields.Optional("m_LevelSprites", &EvolvePopup::m_LevelSprites);
    fields.Optional("m_EvolveArrowLevelSprite", &EvolvePopup::m_EvolveArrowLevelSprite);
    fields.Required("m_ScrollTouchCollider", &EvolvePopup::m_ScrollTouchCollider);
    fields.Optional("m_UIPanels", &EvolvePopup::m_UIPanels);
    fields.Required("m_CurrentScoreMultiplierText", &EvolvePopup::m_CurrentScoreMultiplierText);
    fields.Required("m_CurrentSoftCurrencyMultiplierText", &EvolvePopup::m_CurrentSoftCurrencyMultiplierText);
    fields.Required("m_NextScoreMultiplierText", &EvolvePopup::m_NextScoreMultiplierText);
    fields.Optional("m_NextScoreMultiplierTextOutline", &EvolvePopup::m_NextScoreMultiplierTextOutline);
    fields.Required("m_NextSoftCurrencyMultiplierText", &EvolvePopup::m_NextSoftCurrencyMultiplierText);
    fields.Optional("m_NextSoftCurrencyMultiplierTextOutline", &EvolvePopup::m_NextSoftCurrencyMultiplierTextOutline);
    fields.Optional("m_TextScalers", &EvolvePopup::m_TextScalers);
    fields.Required("m_PopupAnimator", &EvolvePopup::m_PopupAnimator);
    fields.Optional("m_PopupOpenStartSFX", &EvolvePopup::m_PopupOpenStartSFX);
    fields.Optional("m_PopupOpenLoopSFX", &EvolvePopup::m_PopupOpenLoopSFX);
    fields.Optional("m_PopupOpenEndSFX", &EvolvePopup::m_PopupOpenEndSFX);
    fields.Optional("m_ColorRampInitializer", &EvolvePopup::m_ColorRampInitializer);
    fields.Optional("m_LevelInfoSprites", &EvolvePopup::m_LevelInfoSprites);
}

void EvolvePopup::Awake() {
    m_OpenPopupButton->ButtonFiredResponse.Add(this, &EvolvePopup::Open);
    m_CloseButton->ButtonFiredResponse.Add(this, &EvolvePopup::Close);
    m_EvolveButton->ButtonFiredResponse.Add(this, &EvolvePopup::OnEvolveButtonFired);
    // Starts hidden with its buttons off, so nothing can be opened before the first TurnOn.
    TurnOff();
}

void EvolvePopup::OnDestroy() {
    // The audio manager plays the loop under a key, so it has to be stopped here rather than left
    // to end with this component.
    StopLoopingSound();
    // The touch blocker was given no handler in Awake; it is listed so that it is switched off
    // with the others.
    for (const Ref<UIButton>& button : {m_OpenPopupButton, m_CloseButton, m_EvolveButton, m_TouchBlocker}) {
        if (!button) continue;
        button->ButtonFiredResponse.RemoveAll(this);
        button->m_IsEnabled = false;
    }
}

// Leaves the popup's own anchor alone: the arrow appears, and the popup waits for Open. Level 3
// picks the badge FlatLV3_Grayscale.
void EvolvePopup::TurnOn(int level) {
    SetOpenPopupButtonEnabled(true);
    m_ArrowAnchor->SetActive(true);
    for (const Ref<TavixSprite>& badge : m_LevelSprites) badge->SwitchSprite(Format(LEVEL_SPRITE_NAME, level));
    if (level == LEVEL_TEN && m_EvolveArrowLevelSprite) {
        // Both values replace the sprite's local transform instead of adding to it, so a second
        // call for level ten does not move or shrink it further.
        m_EvolveArrowLevelSprite->GetTransform()->SetLocalPosition(LEVEL_TEN_EVOLVE_ARROW_POSITION_OFFSET);
        m_EvolveArrowLevelSprite->GetTransform()->SetLocalScale(LEVEL_TEN_EVOLVE_ARROW_SCALE_CHANGE);
    }
    ShowMultipliers(level);
    for (const Ref<Renderer>& art : m_LevelInfoSprites)
        art->GetMaterial()->SetFloat(MULTIPLY_PROPERTY, LEVEL_INFO_MULTIPLIER_VALUE);
}

// Takes x and y from the given position and keeps the anchor's own z, so the arrow keeps its
// depth. With no anchor bound, the position is ignored and the rest still happens.
void EvolvePopup::TurnOn(int level, Vector3 upgradeArrowPosition) {
    TurnOn(level);
    if (!m_UpgradeArrowAnchor) return;
    m_UpgradeArrowAnchor->SetPosition(Vectors::WithZ(upgradeArrowPosition, m_UpgradeArrowAnchor->Position().z));
}

void EvolvePopup::ShowMultipliers(int level) {
    constexpr const char* multiplierFormat = "x{0}";
    const Ref<ScoreConfig> score = ConfigLoader::Instance()->GetScoreConfig();
    // Levels count from 1 and the multipliers from 0, so the level on offer sits at level - 1 and
    // the hero's present one just below. Level 3 reads index 2 for next and 1 for current; level 1
    // is clamped to index 0 for both.
    const int next = std::max(0, level - 1);
    const int current = std::max(0, next - 1);
    m_CurrentScoreMultiplierText->UpdateText(Format(multiplierFormat, score->GetCharacterScoreMultiplier(current)));
    m_CurrentSoftCurrencyMultiplierText->UpdateText(
        Format(multiplierFormat, score->GetCharacterSoftCurrencyMultiplier(current)));
    const std::string nextScore = Format(multiplierFormat, score->GetCharacterScoreMultiplier(next));
    const std::string nextCoins = Format(multiplierFormat, score->GetCharacterSoftCurrencyMultiplier(next));
    for (const Ref<BoundedText>& text : {m_NextScoreMultiplierText, m_NextScoreMultiplierTextOutline}) {
        // The outline is an optional second text that must carry the same string as the one it
        // surrounds.
        if (text) text->UpdateText(nextScore);
    }
    for (const Ref<BoundedText>& text : {m_NextSoftCurrencyMultiplierText, m_NextSoftCurrencyMultiplierTextOutline}) {
        if (text) text->UpdateText(nextCoins);
    }
    // Comes last, when all the texts already hold their new strings.
    for (const Ref<EvolveTextScaler>& scaler : m_TextScalers) scaler->UpdateScale();
}

// Hides everything at once, without the closing animation. The menus, the navigation arrows and
// the looping sound are not touched here; Close and OnClosed deal with those.
void EvolvePopup::TurnOff() {
    ReleaseBackButton();
    m_ArrowAnchor->SetActive(false);
    m_PopupAnchor->SetActive(false);
    SetOpenPopupButtonEnabled(false);
    SetPopupButtonsEnabled(false);
}

// The button test matters while the popup closes: its anchor stays active until OnClosed, but
// Close has already disabled three of the buttons, so this is false from the first moment of
// closing.
bool EvolvePopup::IsOn() const {
    return m_ArrowAnchor->IsActiveInHierarchy() && m_PopupAnchor->IsActiveInHierarchy() &&
           std::ranges::all_of(std::array{m_OpenPopupButton, m_CloseButton, m_EvolveButton, m_TouchBlocker},
                               [](const Engine::Ref<UIButton>& button) { return button->IsEnabled(); });
}

void EvolvePopup::Open() {
    // An empty handler makes the back button do nothing while the popup is open. It is registered
    // under this component so that ReleaseBackButton can tell it from another screen's.
    FlowManager::Instance()->SetOnBackButtonPressed({this, [] {}});
    // The first evolution's lesson moves on to the popup's own button.
    using TavixStudios::Velkar::FTUX::FTUXManager;
    const Ref<FTUXManager> tutorial = FTUXManager::Instance();
    const auto highlighter = TavixStudios::Velkar::Common::ServiceLocator::Highlighter();
    // The highlighter can be null, so it is tested first. The lesson applies only before any
    // evolution, with the upgrade missions done and enough currency to evolve the starting hero.
    if (highlighter && !tutorial->HasEvolvedCharacter() && tutorial->UpgradeMissionsCompleted() &&
        PlayerCarsDataManager::Instance()->HasRequiredHardCurrency(tutorial->StartingCharacter(),
                                                                   HardCurrency::eHardCurrencyPurchaseType::EVOLVE)) {
        highlighter->ClearHighlights();
        highlighter->Highlight(m_EvolveButton->GetTransform());
    }
    SetPopupButtonsEnabled(true);
    SetArrowsEnabled(false);
    m_PopupAnchor->SetActive(true);
    m_PopupAnimator->OpenPopup();
    if (m_ColorRampInitializer) m_ColorRampInitializer->SetProfile(m_ColorRampProfile);
    ShowUI(false);

    const Ref<AudioManager> audio = AudioManager::Instance();
    // Open can be called again while the loop runs, through ManuallyEnable for example, and the
    // loop must not be started twice. Steps added below this return would be skipped in that case.
    if (audio->IsLoopingSFXActivelyPlaying(EVOLVE_POPUP_LOOPING_SFX_KEY)) return;
    audio->PlayLoopingSFX(EVOLVE_POPUP_LOOPING_SFX_KEY, m_PopupOpenStartSFX, m_PopupOpenLoopSFX, m_PopupOpenEndSFX,
                          1.0f, false);
}

// The buttons go dead first, so a tap during the animation cannot close or evolve again. The
// navigation arrows, the anchor and the back button wait for OnClosed.
void EvolvePopup::Close() {
    SetPopupButtonsEnabled(false);
    SetArrowsEnabled(false);
    m_PopupAnimator->ClosePopup({this, &EvolvePopup::OnClosed});
    ShowUI(true);
    StopLoopingSound();
}

// Closed, the popup gives the back button back, which would otherwise do nothing on the screen until its next
// refresh.
void EvolvePopup::OnClosed() {
    ReleaseBackButton();
    SetPopupButtonsEnabled(false);
    SetArrowsEnabled(true);
    m_PopupAnchor->SetActive(false);
}

// Disabling the buttons at once keeps a second tap from firing another evolve. The popup's anchor
// stays active, the menus stay hidden and the back button stays held, so a later TurnOff and
// ShowUI(true), or a Close, has to end that state.
void EvolvePopup::OnEvolveButtonFired() {
    SetPopupButtonsEnabled(false);
    SetArrowsEnabled(true);
    StopLoopingSound();
}

void EvolvePopup::ShowUI(bool show) {
    if (!PersistentObjectManager::IsInstanceNull()) {
        const Ref<NavBarUI> navBar = PersistentObjectManager::Instance()->PersistentNavBarUI();
        show ? navBar->Show() : navBar->Hide();
    }
    for (const Ref<UIPanel>& panel : m_UIPanels) show ? panel->Show() : panel->Hide();
    // With the collider off, swipes over the open popup do not scroll the heroes behind it.
    m_ScrollTouchCollider->SetEnabled(show);

    // The maker network's floating button goes with the rest, and comes back after an evolve as after a close.
    using TavixStudios::TavixNetwork::TavixNetworkHubButtonManager;
    // This return must stay behind the navigation bar, panels and collider, which have to change
    // even when there is no hub button manager.
    if (TavixNetworkHubButtonManager::IsInstanceNull()) return;
    if (show) {
        TavixNetworkHubButtonManager::Instance()->ShowHubButton("MainMenu");
    } else {
        TavixNetworkHubButtonManager::Instance()->RemoveTavixNetworkHubButton(true);
    }
}

void EvolvePopup::SetOpenPopupButtonEnabled(bool isEnabled) {
    m_OpenPopupButton->m_IsEnabled = isEnabled;
}

// The three are switched as one, since IsOn reports true only when all of them are enabled.
void EvolvePopup::SetPopupButtonsEnabled(bool isEnabled) {
    for (const Ref<UIButton>& button : {m_CloseButton, m_EvolveButton, m_TouchBlocker}) button->m_IsEnabled = isEnabled;
}

void EvolvePopup::SetArrowsEnabled(bool isEnabled) {
    for (const Ref<UIButton>& arrow : {m_NavigateLeft, m_NavigateRight}) {
        // Cancelled before either switch, so that a press begun under the old state is not carried
        // over into the new one.
        arrow->CancelButton();
        arrow->SetEnabled(isEnabled);
    }
}

void EvolvePopup::StopLoopingSound() const {
    // OnDestroy also comes through here, when the manager may already be gone, so the null test
    // has to precede the use of the instance.
    if (AudioManager::IsInstanceNull() || !AudioManager::Instance()->IsLoopingSFXPlaying(EVOLVE_POPUP_LOOPING_SFX_KEY))
        return;
    AudioManager::Instance()->StopLoopingSFX(EVOLVE_POPUP_LOOPING_SFX_KEY, false);
}

/// Another screen's handler stays: the popup is turned off at every change of fuel, whatever is on top.
void EvolvePopup::ReleaseBackButton() {
    if (FlowManager::IsInstanceNull() || !FlowManager::Instance()->OnBackButtonPressed().IsOwnedBy(this)) return;
    FlowManager::Instance()->SetOnBackButtonPressed(nullptr);
}
