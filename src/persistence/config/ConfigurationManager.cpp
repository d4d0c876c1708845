/*
 * Switches reads between the loaded record and an editable copy of it. Load and each update of the
 * loaded record make that record current again and refresh the copy, which drops any custom edits.
 */
#include "persistence/config/ConfigurationManager.h"

void ConfigurationManager::Load() {
    if (!m_Configuration) {
        m_CustomConfiguration = Record::Create<Record>();
        m_Configuration = Record::Create<Record>();
        // Subscribed before loading, so that an update raised during Load is not missed.
        m_Configuration->Updated.Add(this, &ConfigurationManager::OnConfigurationUpdated);
        m_Configuration->Load();
    }
    UseCustomConfigFile(false);
    ResetCustomConfigFile();
}

std::string ConfigurationManager::ToString() const {
    return m_CurrentConfiguration ? m_CurrentConfiguration->ToJsonString() : "";
}

void ConfigurationManager::UseCustomConfigFile(bool enabled) {
    m_CurrentConfiguration = enabled ? m_CustomConfiguration : m_Configuration;
}

void ConfigurationManager::UpdateCustomFile(std::string_view json) {
    if (m_CurrentConfiguration) m_CurrentConfiguration->FromJsonString(json);
}

void ConfigurationManager::ResetCustomConfigFile() {
    // Load creates both records together, so a custom record implies a loaded one to copy from.
    if (m_CustomConfiguration) m_CustomConfiguration->FromJsonString(m_Configuration->ToJsonString());
}

void ConfigurationManager::OnConfigurationUpdated(TavixStudios::Configurations::DynamicConfiguration&) {
    UseCustomConfigFile(false);
    ResetCustomConfigFile();
    OnConfigManagerInitialized();
}
