/*
 * Turns optional dates into saved text and back, using the empty text for no date.
 */
#include "game/meta/progression/profile/SavedDate.h"

#include "persistence/save/SaveManager.h"

using namespace Engine;

std::optional<DateTime> SavedDate::Load(std::string_view key) {
    const std::string text = SaveManager::Instance()->Load(key, "");
    if (text.empty()) return std::nullopt;

    const std::optional<DateTime> date = DateTime::TryParse(text);
    if (!date) {
        Log::Error("The saved {} is no date, and is forgotten: \"{}\"", key, text);
        // Overwriting the bad text with the empty one means that the next load returns early and
        // logs nothing.
        Save(key, std::nullopt);
    }
    return date;
}

void SavedDate::Save(std::string_view key, std::optional<DateTime> date) {
    SaveManager::Instance()->Save(key, date ? date->ToString() : std::string());
}
