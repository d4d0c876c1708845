#pragma once

#include "core/patterns/SingletonComponent.h"

class GravokDialoguePanel;
class NavBarUI;

/// Keeps the two objects that outlive the menus' scenes. Each is made from the game's bundle when it is first asked
/// for; none when its template is missing.
class PersistentObjectManager final : public SingletonComponent<PersistentObjectManager> {
public:
    static constexpr std::string_view NAV_BAR_PREFAB_PATH = "Prefabs/Menus/PersistentNavBar";
    static constexpr std::string_view GRAVOK_PANEL_PREFAB_PATH = "Prefabs/Menus/GravokDialoguePanel";

    Engine::Ref<NavBarUI> PersistentNavBarUI();
    template <class Panel = ::GravokDialoguePanel>
    Engine::Ref<Panel> GravokDialoguePanel() {
        const Engine::Ref<Engine::GameObject> panel = Keep(m_GravokDialoguePanel, GRAVOK_PANEL_PREFAB_PATH);
        return panel ? panel->template GetComponent<Panel>() : nullptr;
    }

    void UnLoadPersistentNavBar();
    void UnloadGravokPanel();

private:
    Engine::Ref<Engine::GameObject> Keep(Engine::Ref<Engine::GameObject>& instance, std::string_view path);

    Engine::Ref<Engine::GameObject> m_NavBarUI;
    Engine::Ref<Engine::GameObject> m_GravokDialoguePanel;
};
