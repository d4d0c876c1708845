#include "game/meta/economy/heroselect/MenuSounds.h"

#include "ui/flow/navigation/NavBarUI.h"
#include "ui/flow/navigation/PersistentObjectManager.h"

using namespace Engine;

void PlayMenuSound(eMenuSound sound) {
    const Ref<NavBarUI> navBar = PersistentObjectManager::Instance()->PersistentNavBarUI();
    if (navBar) navBar->GetUIAudioController()->Play(sound);
}
