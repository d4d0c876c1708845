/*
 * Holds the settings that the loading animator reads for its minimum time and its hints.
 */
#pragma once

#include "persistence/config/SwrveDynamicConfiguration.h"

struct LoadingData {
    static void Describe(Engine::Fields<LoadingData>& fields);

    float MinLoadingTime = 0.0f;      // seconds that the screen stays up at least
    float TextVisibilityTime = 0.0f;  // seconds for each hint
    // Text keys for the hints; when the list is empty, the animator leaves its text as it is.
    std::vector<std::string> HintsWhitelist;
};

/// The document "Loading".
class LoadingConfiguration final : public TavixStudios::Configurations::SwrveDynamicConfiguration {
public:
    static constexpr const char* DATA_SERVER_CLIENT_KEY = "Loading";

    std::string Key() const override { return DATA_SERVER_CLIENT_KEY; }
    // Before a document is read this returns the defaults: zero times and no hints.
    const LoadingData& CurrentLoadingData() const { return m_CurrentLoadingData; }

private:
    void LoadFromJsonFile(const TavixStudios::Configurations::JSONFile& document) override;

    LoadingData m_CurrentLoadingData;
};
