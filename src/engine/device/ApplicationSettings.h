#pragma once

#include <map>
#include <vector>

#include "engine/scene/Asset.h"

namespace Engine {

/// content/Application.yaml
class ApplicationSettings final : public Asset {
public:
    static void Describe(Fields<ApplicationSettings>& fields);
    /// Empty settings when the file is missing.
    static const ApplicationSettings& Get();

    std::string productName;
    std::string companyName;
    std::string identifier;
    std::string version;
    int buildNumber = 1;
    std::vector<std::string> scenes;  // by build index; the application starts in the first
    std::map<int, std::string> layers;
};

}  // namespace Engine
