/*
 * Keeps the debug overlays' on/off switch, loading it from the save at Initialize and writing it
 * back on each change. IsGUIOn is the question drawing code asks, and it also needs the debug
 * tools to be enabled.
 */
#include "debug/gui/DebugGUI.h"

#include "core/random/Root.h"
#include "debug/DebugTools.h"
#include "game/player/boosts/BoostController.h"
#include "persistence/save/SaveManager.h"

ENGINE_CLASS(DebugGUI, SingletonComponent<DebugGUI>);

namespace {

// The power-ups' overlay shows with the rest of the debug interface.
[[maybe_unused]] const bool kIsBoostOverlayGated = [] {
    // Runs during static initialization and passes the function itself, not its answer, so the
    // gate follows later changes of the switch.
    BoostController::SetDebugOverlayGate(&DebugGUI::IsGUIOn);
    return true;
}();

}  // namespace

void DebugGUI::Initialize() {
    SingletonComponent::Initialize();
    m_IsGUIOn = SaveManager::Instance()->Load(DEBUG_GUI_ON_KEY, false);
    // The seed text stays empty if the root has no seed yet at this point.
    if (SeededRandom::Root::IsInitialized()) m_SeededRandomSeed = std::to_string(SeededRandom::Root::Seed());
}

bool DebugGUI::IsGUIOn() {
    const Engine::Ref<DebugGUI> gui = Instance();
    return DebugTools::Enabled() && gui && gui->m_IsGUIOn;
}

void DebugGUI::SetGUIOn(bool isOn) {
    m_IsGUIOn = isOn;
    SaveManager::Instance()->Save(DEBUG_GUI_ON_KEY, isOn);
}
