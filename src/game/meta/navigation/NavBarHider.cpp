/*
 * Saves the bar's two visibility flags when a view loads, hides both strips at once, and on
 * closing goes by the saved flags.
 */
#include "game/meta/navigation/NavBarHider.h"

#include "game/meta/navigation/NavBarUI.h"
#include "game/meta/navigation/PersistentObjectManager.h"

using namespace Engine;

ENGINE_CLASS(NavBarHider, ViewComponent);

namespace {

Ref<NavBarUI> NavBar() {
    return PersistentObjectManager::IsInstanceNull() ? nullptr
                                                     : PersistentObjectManager::Instance()->PersistentNavBarUI();
}

}  // namespace

void NavBarHider::OnViewLoaded(const Table&) {
    const Ref<NavBarUI> bar = NavBar();
    if (!bar) return;
    // Read before hiding, since Hide and HideCurrencyCounters clear these flags.
    m_WasBarVisible = bar->IsNavBarVisible();
    m_WereCountersVisible = bar->IsCountersVisible();
    bar->Hide(true);
    bar->HideCurrencyCounters(true);
}

void NavBarHider::OnViewClosed() {
    const Ref<NavBarUI> bar = NavBar();
    // A bar that was already away when the view loaded stays away.
    if (!bar || !m_WasBarVisible) return;
    bar->Show(nullptr, m_WereCountersVisible);
}
