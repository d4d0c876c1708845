/*
 * Finds the voice-over bundle for the player's language and takes the clip of a line from it.
 * GetAudioClip does the work: it closes the shared bundle when the language has changed, opens a
 * new one through FindBundlePath, and then loads this line's clip by name. The bundle and its
 * language are shared by all lines, while each line keeps its clip and the bundle it came from, so
 * it can notice that another line has swapped the bundle.
 */
#include "media/voiceover/AssetBundleVoiceover.h"

#include <filesystem>

#include "core/extensions/PlatformDirectoryResolver.h"
#include "core/initialization/FrameworkSettings.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/Fields.h"
#include "engine/audio/AudioClip.h"
#include "engine/base/Exceptions.h"
#include "engine/device/Application.h"
#include "media/voiceover/VoiceOverInitializer.h"

using namespace Engine;

namespace TavixStudios::Voiceovers {

void Initialization::AssetBundleSettings::Describe(Fields<AssetBundleSettings>& fields) {
    fields.Optional("m_BaseFileName", &AssetBundleSettings::m_BaseFileName);
    fields.Optional("m_FileExtension", &AssetBundleSettings::m_FileExtension);
    fields.Optional("m_RelativePath", &AssetBundleSettings::m_RelativePath);
}

std::string Initialization::AssetBundleSettings::FileName(const std::string& localeID) const {
    std::string name = m_BaseFileName + "." + localeID;
    // An empty extension adds no trailing dot: "voiceovers" and "de" give "voiceovers.de".
    if (!m_FileExtension.empty()) name += "." + m_FileExtension;
    return name;
}

namespace VoiceoverResources {

ENGINE_CLASS(AssetBundleVoiceover, VoiceoverResource);

namespace {

// Null when the framework or its voice-over settings are absent. The pointer leads into the
// settings object and is not the caller's to free.
const Initialization::AssetBundleSettings* Settings() {
    const auto framework = Tavix::Initialization::FrameworkSettings::Instance();
    const auto settings = framework ? framework->Get<VoiceOverSettings>() : nullptr;
    return settings ? &settings->AssetBundleSettings() : nullptr;
}

std::filesystem::path BundleFolder(const std::string& root, const Initialization::AssetBundleSettings& settings) {
    using namespace TavixStudios::Core;
    // The / operator drops everything before an absolute path, so RelativePath has to stay
    // relative for root to count.
    return std::filesystem::path(root) / settings.RelativePath() /
           PlatformDirectoryResolver::GetPlatformName(RuntimePlatform::LinuxPlayer);
}

}  // namespace

void AssetBundleVoiceover::Describe(Fields<AssetBundleVoiceover>& fields) {
    fields.Optional("m_AudioClipName", &AssetBundleVoiceover::m_AudioClipName);
}

AssetBundleVoiceover::SharedBundle& AssetBundleVoiceover::Shared() {
    return AppState<SharedBundle>();
}

bool AssetBundleVoiceover::FileExistsInStreamingAssets(const std::string& uri) {
    if (uri.empty()) throw ArgumentNull("uri");
    std::error_code error;
    // With the error code passed in, an unreadable path counts as a missing file and does not
    // throw.
    return std::filesystem::is_regular_file(uri, error);
}

std::optional<std::string> AssetBundleVoiceover::FindBundlePath(const Initialization::AssetBundleSettings* settings) {
    if (!settings) throw ArgumentNull("settings");
    const auto saved = BundleFolder(Application::PersistentDataPath(), *settings);
    const auto shipped = BundleFolder(Application::StreamingAssetsPath(), *settings);
    // The language outranks the folder: with fallbacks "de-AT" and "de", a shipped "de-AT" file
    // wins over a saved "de" one.
    for (const std::string& locale : FallbackLocaleIDs()) {
        if (locale.empty()) continue;
        const std::string name = settings->FileName(locale);
        std::error_code error;
        if (std::filesystem::is_regular_file(saved / name, error)) return (saved / name).string();
        if (FileExistsInStreamingAssets((shipped / name).string())) return (shipped / name).string();
    }
    return std::nullopt;
}

void AssetBundleVoiceover::UnloadBundle() {
    SharedBundle& shared = Shared();
    if (shared.m_AssetBundle) shared.m_AssetBundle->Unload();
    shared.m_AssetBundle = nullptr;
    // With the language forgotten, the next line that has one sees a difference in GetAudioClip
    // and starts over.
    shared.m_LocaleID.reset();
}

Ref<Engine::AudioClip> AssetBundleVoiceover::GetAudioClip() {
    // The name is fixed on first use, so renaming the line afterwards does not change which clip
    // it loads.
    if (m_AudioClipName.empty()) m_AudioClipName = Name();

    SharedBundle& shared = Shared();
    const std::string activeLocale = CurrentLocaleID();
    const std::optional<std::string> locale =
        activeLocale.empty() ? std::nullopt : std::optional<std::string>(activeLocale);
    if (locale != shared.m_LocaleID) {
        if (shared.m_AssetBundle) shared.m_AssetBundle->Unload();
        shared.m_AssetBundle = nullptr;
        m_AudioClip = nullptr;
        // Recorded even if no bundle is found below. As the bundle is then still null, each later
        // call searches again and can pick up a file that has arrived meanwhile.
        shared.m_LocaleID = locale;
    }
    if (!shared.m_AssetBundle) {
        // FindBundlePath throws on null settings, so without them the line simply has no clip.
        if (const auto* settings = Settings()) {
            // The file's record says which clips the language has.
            if (const auto path = FindBundlePath(settings)) shared.m_AssetBundle = AssetBundle::LoadFromFile(*path);
        }
    }
    // A clip from a bundle that has since been closed counts as none.
    if (m_ClipBundle != shared.m_AssetBundle) m_AudioClip = nullptr;
    if (shared.m_AssetBundle && !m_AudioClip) {
        // A name the bundle lacks leaves the clip null, and the next call tries again.
        m_AudioClip = shared.m_AssetBundle->LoadAsset<Engine::AudioClip>(m_AudioClipName);
        m_ClipBundle = shared.m_AssetBundle;
    }
    return m_AudioClip;
}

void AssetBundleVoiceover::OnEnded() {
    // Releases the sound data but keeps the reference, so a replay in the same language gets the
    // same clip without a new load.
    if (m_AudioClip) m_AudioClip->UnloadAudioData();
}

}  // namespace VoiceoverResources
}  // namespace TavixStudios::Voiceovers
