/*
 * Plays a menu clip on the persistent navigation bar's audio controller, and does nothing while
 * there is no bar.
 */
#include "game/meta/economy/heroselect/MenuSounds.h"

#include "game/meta/navigation/NavBarUI.h"
#include "game/meta/navigation/PersistentObjectManager.h"

using namespace Engine;

void PlayMenuSound(eMenuSound sound) {
    const Ref<NavBarUI> navBar = PersistentObjectManager::Instance()->PersistentNavBarUI();
    if (navBar) navBar->UIAudioController()->Play(sound);
}
