/*
 * Switches the root object, where one is set, and then raises Shown or Hidden through virtual
 * hooks. AppInitializer destroys its screen on Hidden, so an override that delays the event, for a
 * fade say, also delays the destruction.
 */
#include "core/initialization/InitializationScreen.h"

namespace Tavix::Initialization {

ENGINE_CLASS(InitializationScreen, Engine::Component);

void InitializationScreen::Describe(Engine::Fields<InitializationScreen>& fields) {
    fields.Optional("m_Root", &InitializationScreen::m_Root);
}

void InitializationScreen::Show() {
    if (m_Root) m_Root->SetActive(true);
    OnShown();
}

void InitializationScreen::Hide() {
    if (m_Root) m_Root->SetActive(false);
    OnHidden();
}

void InitializationScreen::Destroy() {
    Engine::Destroy(GetGameObject());
}

}  // namespace Tavix::Initialization
