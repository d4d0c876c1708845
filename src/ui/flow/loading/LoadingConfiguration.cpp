/*
 * Reads the loading screen's timings and hint keys from a JSON document.
 */
#include "ui/flow/loading/LoadingConfiguration.h"

using namespace Engine;
using namespace TavixStudios::Configurations;

ENGINE_CLASS(LoadingConfiguration, SwrveDynamicConfiguration);

void LoadingData::Describe(Fields<LoadingData>& fields) {
    fields.Optional("MinLoadingTime", &LoadingData::MinLoadingTime);
    fields.Optional("TextVisibilityTime", &LoadingData::TextVisibilityTime);
    fields.Optional("HintsWhitelist", &LoadingData::HintsWhitelist);
}

void LoadingConfiguration::LoadFromJsonFile(const JSONFile& document) {
    // Filling a fresh object gives fields absent from the document their defaults, not the values
    // of an earlier load.
    LoadingData data;
    FromValue(document.Values(), data);
    m_CurrentLoadingData = std::move(data);
}
