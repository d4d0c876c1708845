/*
 * Holds one manager per application state, which loads two remote lists of item names and answers
 * from the inactive one. Instance creates the manager on first use, and Initialize must then load
 * the record, since until then no item counts as inactive.
 */
#include "persistence/activeitems/ActiveItemManager.h"

#include <algorithm>

#include "core/tables/ArrayListExtensions.h"
#include "engine/base/AppState.h"

namespace TavixStudios::PackDefinitionModule {
namespace {

struct Held {
    std::unique_ptr<ActiveItemManager> instance;
};

// A missing key or a value that is not a list gives an empty list.
std::vector<std::string> ReadList(const JsonUtilities::JSONFile& document, std::string_view key) {
    const Engine::List* list = document.Values().Get(key).TryAs<Engine::List>();
    return list ? Extensions::ArrayListExtensions::ToList<std::string>(*list) : std::vector<std::string>{};
}

}  // namespace

void ActiveItemManagerConfiguration::LoadFromJsonFile(const JsonUtilities::JSONFile& document) {
    // Cleared first, so a reload replaces the names and a document without values leaves both
    // lists empty.
    m_ActiveItems.clear();
    m_InactiveItems.clear();
    if (!document.HasValues()) return;
    m_ActiveItems = ReadList(document, "ACTIVE");
    m_InactiveItems = ReadList(document, "INACTIVE");
}

ActiveItemManager& ActiveItemManager::Instance() {
    std::unique_ptr<ActiveItemManager>& instance = Engine::AppState<Held>().instance;
    if (!instance) instance = std::make_unique<ActiveItemManager>();
    return *instance;
}

// Does not create the manager, unlike Instance, so the initializer can ask without changing the
// answer.
bool ActiveItemManager::IsInstanceNull() {
    return !Engine::AppState<Held>().instance;
}

void ActiveItemManager::Initialize() {
    if (m_Configuration) return;
    m_Configuration = Configurations::DynamicConfiguration::Create<ActiveItemManagerConfiguration>();
    m_Configuration->Load();
}

bool ActiveItemManager::IsInactive(std::string_view itemName) const {
    if (!m_Configuration) return false;
    // The match is exact, and a name in both lists counts as inactive.
    return std::ranges::find(m_Configuration->InactiveItems(), itemName) != m_Configuration->InactiveItems().end();
}

}  // namespace TavixStudios::PackDefinitionModule

ENGINE_CLASS(TavixStudios::PackDefinitionModule::ActiveItemManagerConfiguration,
             TavixStudios::Configurations::SwrveDynamicConfiguration);
ENGINE_CLASS(TavixStudios::PackDefinitionModule::PackDefinitionSettings, Tavix::Initialization::ModuleSettings);
ENGINE_CLASS(TavixStudios::PackDefinitionModule::PackDefinitionInitializer,
             Tavix::Initialization::ModuleInitializer<TavixStudios::PackDefinitionModule::PackDefinitionSettings>);
