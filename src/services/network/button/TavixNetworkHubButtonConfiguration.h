#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "persistence/config/FilterableConfiguration.h"

namespace TavixStudios::TavixNetwork {

namespace TavixNetworkHubButtonConfig {

/// Where and how the button shows at one location of the game.
struct LocationEntry {
    static constexpr const char* DownloadFormat = "{0}{1}";

    int AppCycleTimeInSecs = 5;
    int CycleStartDelayInSecs = 10;
    bool EnabledForFreeUser = false;
    bool EnabledForPaidUser = false;
    std::string ButtonOffsetPercentage = "0,0";
    std::shared_ptr<std::vector<std::string>> ButtonTypes =
        std::make_shared<std::vector<std::string>>(std::vector<std::string>{"Complex"});

    static const LocationEntry& Empty();
    /// Numbers in the invariant culture, as numbers or texts; the flags must be JSON booleans.
    static LocationEntry FromTable(const Engine::Table& table);
    /// The two offsets in percent; a text that is not two numbers gives (0, 0) and an error in the log.
    Engine::Vector2 OffsetPercentage() const;

    /// The list of kinds compares by identity.
    bool operator==(const LocationEntry& other) const;
};

}  // namespace TavixNetworkHubButtonConfig

/// One variant of the button: the tail of its template's path.
struct ButtonType {
    std::string Name;
    bool IsUsed = false;
};

enum class eAnimationType { Simple = 0, Complex = 1 };
ENGINE_ENUM(eAnimationType, Simple, Complex);

/// The document "TavixNetworkHubButton": the promoted apps, the variants and the locations of the button.
class TavixNetworkHubButtonConfiguration final : public Configurations::Filtering::FilterableConfiguration {
public:
    static constexpr std::string_view CONFIG_FILENAME = "TavixNetworkHubButton";

    std::string Key() const override { return std::string(CONFIG_FILENAME); }

    bool ShowExitGate() const { return m_ShowExitGate; }
    bool UseButtonAgeGate() const { return m_UseButtonAgeGate; }
    int StandardImageResolution() const { return m_StandardImageResolution; }
    int FetchFromServerInHours() const { return m_FetchFromServerInHours; }
    bool ReprioritizeInstalledApps() const { return m_ReprioritizeInstalledApps; }
    int IconCountToReprioritizeInstalledApps() const { return m_IconCountToReprioritizeInstalledApps; }
    int MaxNbIconToShow() const { return m_MaxNbIconToShow; }
    const std::string& CycleType() const { return m_CycleType; }
    const std::string& Mask() const { return m_Mask; }
    const std::string& Outline() const { return m_Outline; }
    const std::vector<std::string>& Apps() const { return m_Apps; }
    std::vector<ButtonType>& SimpleAnimations() { return m_SimpleAnimations; }
    std::vector<ButtonType>& ComplexAnimations() { return m_ComplexAnimations; }
    /// Null until a document or the built-in table gave one.
    const Engine::Table* Locations() const { return m_Locations ? &*m_Locations : nullptr; }
    const std::vector<std::string>& TextureUris() const { return m_TextureUris; }

    /// An app's code without its variant: "MRB_2" is "MRB".
    static std::string ShortCode(const std::string& app);
    /// The chosen icon of the app, by weight; empty for an app without creatives.
    static std::string ExpandIconName(const std::string& app);
    /// Throws ArgumentNullException "apps" for null.
    static std::vector<std::string> GetRemoteTextureUris(const std::vector<std::string>* apps,
                                                         const std::string& maskPath, const std::string& outlinePath);
    /// Throws ArgumentNullException "hashtable" for null.
    static std::map<std::string, TavixNetworkHubButtonConfig::LocationEntry> GetLocationEntries(
        const Engine::Table* table);

    /// Raised after filter overrides were read again.
    Engine::Event<> OverridesApplied;

    void ReloadOverrides() override;

private:
    void LoadFromJsonFile(const JsonUtilities::JSONFile& document) override;

    bool m_ShowExitGate = true;
    bool m_UseButtonAgeGate = false;
    int m_StandardImageResolution = 128;
    int m_FetchFromServerInHours = 24;
    bool m_ReprioritizeInstalledApps = true;
    int m_IconCountToReprioritizeInstalledApps = 5;
    int m_MaxNbIconToShow = 0;
    std::string m_CycleType = "NoCycle";
    std::string m_Mask;
    std::string m_Outline;
    std::vector<std::string> m_Apps;
    std::vector<ButtonType> m_SimpleAnimations{{"Icon_Sparkle", false}};
    std::vector<ButtonType> m_ComplexAnimations{{"Blurb_Wave", false}};
    std::optional<Engine::Table> m_Locations;
    std::vector<std::string> m_TextureUris;
};

}  // namespace TavixStudios::TavixNetwork
