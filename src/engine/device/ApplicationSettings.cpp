/*
 * Binds the keys of the settings asset to fields and hands out one shared instance, which the
 * first call to Get loads and later calls reuse.
 */
#include "engine/device/ApplicationSettings.h"

#include "engine/assets/Fields.h"
#include "engine/assets/Resources.h"
#include "engine/base/AppState.h"

namespace Engine {

ENGINE_CLASS(ApplicationSettings, Asset);

void ApplicationSettings::Describe(Fields<ApplicationSettings>& fields) {
    fields.Required("productName", &ApplicationSettings::productName);
    fields.Required("companyName", &ApplicationSettings::companyName);
    fields.Required("identifier", &ApplicationSettings::identifier);
    fields.Required("version", &ApplicationSettings::version);
    fields.Optional("buildNumber", &ApplicationSettings::buildNumber);
    fields.Required("scenes", &ApplicationSettings::scenes);
    fields.Required("layers", &ApplicationSettings::layers);
}

const ApplicationSettings& ApplicationSettings::Get() {
    auto& settings = AppState<Ref<ApplicationSettings>>();
    if (!settings) settings = Resources::Load<ApplicationSettings>("Application");
    // If the load gives nothing, a blank object takes the slot, so the returned reference stays
    // valid and later calls find it without another load. Its buildNumber is then 1, and its
    // strings, scenes and layers are empty.
    if (!settings) settings = Create<ApplicationSettings>().Release();
    return *settings;
}

}  // namespace Engine
