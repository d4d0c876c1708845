#include "ui/flow/navigation/NavBarUI.h"
#include "ui/flow/navigation/PersistentObjectManager.h"
#include "ui/flow/screens/View.h"

using namespace Engine;

namespace TavixStudios::Velkar {

/// The three mission cards, which look after themselves.
class MissionsView final : public View {
private:
    void OnViewOpened() override {
        View::OnViewOpened();
        const Ref<NavBarUI> navBar = PersistentObjectManager::Instance()->PersistentNavBarUI();
        navBar->UpdateButtonStates();
        navBar->Show();
    }
};

ENGINE_CLASS(MissionsView, View);

}  // namespace TavixStudios::Velkar
