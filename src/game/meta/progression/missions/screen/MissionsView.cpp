#include "game/meta/navigation/NavBarUI.h"
#include "game/meta/navigation/PersistentObjectManager.h"
#include "game/meta/progression/tutorial/menus/MissionsViewFtuxHandler.h"
#include "ui/flow/screens/View.h"

using namespace Engine;

namespace TavixStudios::Velkar {

/// The three mission cards, which look after themselves.
class MissionsView final : public View {
public:
    static void Describe(Fields<MissionsView>& fields) {
        fields.Required("m_FtuxHandler", &MissionsView::m_FtuxHandler);
    }

private:
    void OnViewOpened() override {
        View::OnViewOpened();
        const Ref<NavBarUI> navBar = PersistentObjectManager::Instance()->PersistentNavBarUI();
        navBar->UpdateButtonStates();
        navBar->Show();
        m_FtuxHandler->CheckFTUXState();
    }

    Ref<MissionsViewFtuxHandler> m_FtuxHandler;
};

ENGINE_CLASS(MissionsView, View);

}  // namespace TavixStudios::Velkar
