#pragma once

#include "engine/base/Callback.h"
#include "engine/scene/Component.h"
#include "game/meta/economy/heroes/CarStatsConfiguration.h"

namespace Engine {
class TextRenderer;
}
class CharacterPreview;
class EvolvePopupAnimator;
class LocalizedText;
class TavixSprite;

/// What a hero that is not yet bought has to offer: its story, its starting stats and a live preview.
/// It starts as showing, so author it active.
class LockedPopup final : public Engine::Component {
public:
    static constexpr const char* LEVEL_SPRITE_NAME = "FlatLV{0}_Grayscale";
    static constexpr const char* BIO_KEY_FORMAT = "VALKIN_BIO_{0}";

    static void Describe(Engine::Fields<LockedPopup>& fields);

    void SetCharacter(eCars character);
    void Show(bool show);
    bool IsShowing() const { return m_IsShowing; }
    /// Closes with an animation, if it is showing.
    void StartPurchaseAnimation(const Engine::Action<>& onDone);
    void ReturnCharacterPreview();

private:
    void OnPopupClosed();

    Engine::Ref<TavixSprite> m_LevelSprite;
    Engine::Ref<LocalizedText> m_BioText;
    Engine::Ref<Engine::TextRenderer> m_BlasterLevelText;
    Engine::Ref<Engine::TextRenderer> m_ArmourLevelText;
    Engine::Ref<EvolvePopupAnimator> m_PopupAnimator;
    Engine::Ref<CharacterPreview> m_CharacterPreview;
    eCars m_Character = eCars::ZARVO;
    CarStatConfigData m_CarConfigData;
    bool m_IsShowing = true;
    Engine::Action<> m_OnAnimationDone;  // run once, when the purchase close ends
};
