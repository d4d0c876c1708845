/*
 * Gathers string tables from packaged text files for the providers, which supply the folder and
 * the parser.
 */
#include "platform/localization/sources/IContentProvider.h"

#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"

namespace Tavix::Localization::IO {

void Merge(StringTable& table, const StringTable& later) {
    for (const auto& [key, text] : later) table.Set(key, text);
}

// A given name makes a list of one path; otherwise the whole folder is read, and for a repeated
// key the path listed later wins. Files that are missing or empty are skipped, so `read` never
// gets empty text.
StringTable IContentProvider::ReadAll(const std::string& folder, std::string_view fileName,
                                      StringTable (*read)(std::string_view)) {
    StringTable table;
    for (const std::string& path :
         fileName.empty() ? Engine::Resources::List(folder) : std::vector{folder + std::string(fileName)}) {
        const auto file = Engine::Resources::Load<Engine::TextAsset>(path);
        if (file && !file->Text().empty()) Merge(table, read(file->Text()));
    }
    return table;
}

}  // namespace Tavix::Localization::IO
