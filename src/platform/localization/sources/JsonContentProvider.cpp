/*
 * Parses JSON objects of key and text into string tables, leaving file lookup and merging to
 * ReadAll.
 */
#include "platform/localization/sources/JsonContentProvider.h"

#include "engine/base/formats/Json.h"

namespace Tavix::Localization::IO {

StringTable JsonContentProvider::GetStrings(const Locales::Locale& locale, std::string_view fileName) const {
    return ReadAll(fmt::format("Configs/Localization/{}/", locale.ID()), fileName, &Read);
}

StringTable JsonContentProvider::Read(std::string_view content) {
    const Engine::Value document = Engine::Json::Parse(content);
    StringTable table;
    for (const auto& [key, text] : document.As<Engine::Table>()) {
        // A null leaves its key out, so it can't overwrite a text that an earlier file gave for
        // that key.
        if (!text.IsNull()) table.Set(key, text.ToString());
    }
    return table;
}

}  // namespace Tavix::Localization::IO
