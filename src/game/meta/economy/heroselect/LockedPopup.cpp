/*
 * Fills a popup with a locked hero's details and plays its opening and closing. SetCharacter only
 * changes the content, while Show and StartPurchaseAnimation change whether it is seen. Show hides
 * it at once; a purchase keeps the object active until the animator reports that the close has
 * ended.
 */
#include "game/meta/economy/heroselect/LockedPopup.h"

#include "engine/base/Format.h"
#include "engine/text/TextRenderer.h"
#include "game/meta/economy/heroes/PlayerCarsDataManager.h"
#include "game/meta/economy/heroselect/EvolvePopupAnimator.h"
#include "game/meta/economy/previews/CharacterPreview.h"
#include "presentation/sprites/TavixSprite.h"
#include "ui/widgets/localized/LocalizedText.h"

using namespace Engine;

ENGINE_CLASS(LockedPopup, Component);

void LockedPopup::Describe(Fields<LockedPopup>& fields) {
    fields.Optional("m_LevelSprite", &LockedPopup::m_LevelSprite);
    fields.Required("m_BioText", &LockedPopup::m_BioText);
    fields.Required("m_BlasterLevelText", &LockedPopup::m_BlasterLevelText);
    fields.Required("m_ArmourLevelText", &LockedPopup::m_ArmourLevelText);
    fields.Required("m_PopupAnimator", &LockedPopup::m_PopupAnimator);
    fields.Required("m_CharacterPreview", &LockedPopup::m_CharacterPreview);
}

void LockedPopup::SetCharacter(eCars character) {
    const Ref<PlayerCarsDataManager> heroes = PlayerCarsDataManager::Instance();
    m_Character = character;
    m_CarConfigData = heroes->GetCarData(character);
    // A StartLevel of 2 asks for the sprite "FlatLV2_Grayscale".
    if (m_LevelSprite) m_LevelSprite->SwitchSprite(Format(LEVEL_SPRITE_NAME, m_CarConfigData.StartLevel));
    m_BioText->SetKey(Format(BIO_KEY_FORMAT, EnumName(character)));

    const CarStats stats = heroes->GetCarStats(character);
    m_BlasterLevelText->SetText(ToText(stats.WeaponData.Level));
    m_ArmourLevelText->SetText(ToText(stats.HealthData.Level));
    m_CharacterPreview->SetCharacter(character);
}

void LockedPopup::Show(bool show) {
    // Repeated calls with the same value stop here, so a refresh does not replay the opening. As
    // the flag starts out true, a first Show(true) plays none either.
    if (std::exchange(m_IsShowing, show) == show) return;
    GetGameObject()->SetActive(show);
    if (show) m_PopupAnimator->OpenPopup();
}

void LockedPopup::StartPurchaseAnimation(const Action<>& onDone) {
    if (!m_IsShowing) return;
    m_OnAnimationDone = onDone;
    GetGameObject()->SetActive(true);
    m_PopupAnimator->ClosePopup({this, &LockedPopup::OnPopupClosed});
    // Cleared while the close may still be playing: a Show(false) that arrives meanwhile finds
    // nothing to change and does not cut the animation short.
    m_IsShowing = false;
}

void LockedPopup::OnPopupClosed() {
    // Taken out of the field before it runs, so it cannot run a second time. The object is still
    // active during the call.
    if (const Action<> onDone = std::exchange(m_OnAnimationDone, nullptr)) onDone();
    GetGameObject()->SetActive(false);
}

void LockedPopup::ReturnCharacterPreview() {
    m_CharacterPreview->ReturnCharacterPreview();
}
