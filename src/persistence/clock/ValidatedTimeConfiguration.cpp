/*
 * Fills the clock's error margin and refresh interval from a JSON document, and leaves both as
 * they were when it has no values.
 */
#include "persistence/clock/ValidatedTimeConfiguration.h"

void ValidatedTimeConfiguration::LoadFromJsonFile(const TavixStudios::JsonUtilities::JSONFile& document) {
    if (!document.HasValues()) return;

    const Engine::Table* margin = document.Values().Get(Keys::ERROR_MARGIN).TryAs<Engine::Table>();
    // Called only when margin isn't null; an absent part counts as 0.
    const auto part = [&](std::string_view name) {
        return TavixStudios::Extensions::HashtableExtensions::GetValue(*margin, name, 0);
    };
    m_ErrorMargin = margin ? Engine::TimeSpan(part("Days"), part("Hours"), part("Minutes"), part("Seconds"))
                           : Defaults::ERROR_MARGIN;
    m_RefreshInterval = document.GetValue(Keys::REFRESH_INTERVAL, Defaults::REFRESH_INTERVAL);
}
