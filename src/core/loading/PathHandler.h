#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/loading/AssetKeyValuePair.h"

namespace ResourceAssetLoader {

/// The loader's table kept as an XML text resource, for tables that are edited apart from their scene.
struct PathHandler {
    static constexpr std::string_view XML_PATH_BASE = "Assets/Resources/XML/ResourceAssetLoader";
    static constexpr std::string_view XML_RESOURCE_FOLDER = "XML/ResourceAssetLoader/";

    static void Describe(Engine::Fields<PathHandler>& fields);

    /// "XML/ResourceAssetLoader/<object>_<UniqueID>".
    std::string ResourcePath(std::string_view objectName) const;
    /// The authoring file: XML_PATH_BASE/<object>_<UniqueID>.xml.
    std::string XMLPath(std::string_view objectName) const;

    /// Reads AssetPathList from the text resource. Nothing on success, else the reason.
    std::optional<std::string> LoadPaths(std::string_view objectName);
    /// Writes the authoring file, removing the one written before when the name has changed since.
    std::optional<std::string> SavePaths(std::string_view objectName, const std::vector<sAssetKeyValuePair>& list);
    std::optional<std::string> CleanOldXML(std::string_view objectName) const;

    /// The document as SavePaths writes it.
    std::string ToXml() const;
    /// Throws FormatException for text that is no PathHandler document.
    static std::vector<sAssetKeyValuePair> ParseList(std::string_view xml);

    std::vector<sAssetKeyValuePair> AssetPathList;
    /// Tells apart the tables of loaders on objects of the same name.
    std::string UniqueID;
    std::string m_CurrentPath;
};

}  // namespace ResourceAssetLoader
