/*
 * Switches an object on or off from the settings record, once on waking and again at each update
 * of the record. Awake subscribes and OnDestroy unsubscribes, each on the record that the
 * initializer returns at that moment.
 */
#include "services/settings/texts/ESRBTag.h"

#include "engine/assets/Fields.h"
#include "engine/scene/GameObject.h"
#include "services/settings/configurations/SettingsConfiguration.h"
#include "services/settings/configurations/SettingsInitializer.h"

using namespace Engine;
using TavixStudios::Settings::Initialization::SettingsInitializer;

ENGINE_CLASS(ESRBTag, Component);

void ESRBTag::Describe(Fields<ESRBTag>& fields) {
    fields.Required("m_Tag", &ESRBTag::m_Tag);
}

void ESRBTag::Awake() {
    if (const auto settings = SettingsInitializer::Configuration()) {
        settings->Updated.Add(this, &ESRBTag::OnSettingsUpdated);
    }
    // Runs without a record too, and then hides the tag.
    Refresh();
}

void ESRBTag::OnDestroy() {
    if (const auto settings = SettingsInitializer::Configuration()) settings->Updated.RemoveAll(this);
}

void ESRBTag::OnSettingsUpdated(TavixStudios::Configurations::DynamicConfiguration&) {
    Refresh();
}

void ESRBTag::Refresh() {
    const auto settings = SettingsInitializer::Configuration();
    if (m_Tag) m_Tag->SetActive(settings && settings->ShowESRB());
}
