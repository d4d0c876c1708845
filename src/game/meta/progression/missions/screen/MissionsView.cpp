#include "game/meta/navigation/NavBarUI.h"
#include "game/meta/navigation/PersistentObjectManager.h"
#include "game/meta/progression/tutorial/menus/MissionsViewFtuxHandler.h"
#include "ui/flow/screens/FlowManager.h"
#include "ui/flow/screens/FlowManagerUtility.h"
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
    void OnViewLoaded(const Table& parameters) override {
        View::OnViewLoaded(parameters);
        FlowManager::Instance()->SetOnBackButtonPressed(&FlowManagerUtility::ReturnToCharacterSelect);
    }

    void CloseView(const Table& parameters) override {
        FlowManager::Instance()->SetOnBackButtonPressed(nullptr);
        View::CloseView(parameters);
    }

    void OnViewOpened() override {
        View::OnViewOpened();
        const Ref<NavBarUI> navBar = PersistentObjectManager::Instance()->PersistentNavBarUI();
        navBar->UpdateButtonStates();
        navBar->Show();
        // Once the bar is coming, whose counters would bring back the buy buttons that the lesson hides.
        m_FtuxHandler->CheckFTUXState();
    }

    Ref<MissionsViewFtuxHandler> m_FtuxHandler;
};

ENGINE_CLASS(MissionsView, View);

}  // namespace TavixStudios::Velkar
