#pragma once

#include <optional>

#include "media/voiceover/VoiceoverResource.h"

namespace Engine {
class AssetBundle;
}

namespace TavixStudios::Voiceovers::Initialization {

/// Where the per-language voice-over bundles lie and how their files are named: "voiceovers.de.node".
struct AssetBundleSettings {
    static void Describe(Engine::Fields<AssetBundleSettings>& fields);

    const std::string& BaseFileName() const { return m_BaseFileName; }
    const std::string& FileExtension() const { return m_FileExtension; }
    const std::string& RelativePath() const { return m_RelativePath; }
    /// The locale's file, without its folder.
    std::string FileName(const std::string& localeID) const;

    std::string m_BaseFileName = "voiceovers";
    std::string m_FileExtension = "node";  // as the baker writes bundles
    std::string m_RelativePath = "Bundles/";
};

}  // namespace TavixStudios::Voiceovers::Initialization

namespace TavixStudios::Voiceovers::VoiceoverResources {

/// A line whose clip comes from the voice-over bundle of the player's language. One bundle is open at a time, for all
/// such lines, and it is swapped when the language changes.
class AssetBundleVoiceover final : public VoiceoverResource {
public:
    static void Describe(Engine::Fields<AssetBundleVoiceover>& fields);

    /// A plain file test off Android; throws for an empty path.
    static bool FileExistsInStreamingAssets(const std::string& uri);
    /// The first file of the language's fallbacks, in the saved data's bundle folder before the shipped one.
    static std::optional<std::string> FindBundlePath(const Initialization::AssetBundleSettings* settings);
    /// Closes the open bundle, and forgets which language it was for.
    static void UnloadBundle();

    const std::string& AudioClipName() const { return m_AudioClipName; }

    Engine::Ref<Engine::AudioClip> GetAudioClip() override;
    void OnStarted() override {}
    void OnEnded() override;

private:
    struct SharedBundle {
        Engine::Ref<Engine::AssetBundle> m_AssetBundle;  // the open voice-over bundle
        std::optional<std::string> m_LocaleID;           // the language it was chosen for
    };
    static SharedBundle& Shared();

    Engine::Ref<Engine::AudioClip> m_AudioClip;
    Engine::Ref<Engine::AssetBundle> m_ClipBundle;  // the one that gave m_AudioClip
    std::string m_AudioClipName;
};

}  // namespace TavixStudios::Voiceovers::VoiceoverResources
