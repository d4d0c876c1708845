#pragma once

#include "engine/base/Event.h"
#include "engine/base/Value.h"

namespace TavixStudios::Settings::Configurations {

/// The player's switches. The audio ones take effect as they are set.
class UserPreferences {
public:
    /// The settings record may give these other keys.
    struct Keys {
        std::string MobileDataEnabledKey = "MobileDataEnabled";
        std::string MusicEnabledKey = "MusicEnabled";
        std::string SoundEffectsEnabledKey = "SoundEffectsEnabled";
        std::string VoiceoversEnabledKey = "VoiceoversEnabled";
    };
    struct Defaults {
        static constexpr bool ADVERTISEMENTS_ENABLED = true;
        static constexpr bool MOBILE_DATA_ENABLED = false;
        static constexpr bool MUSIC_ENABLED = true;
        static constexpr bool SOUND_EFFECTS_ENABLED = true;
        static constexpr bool VOICEOVERS_ENABLED = true;
    };
    /// The keys of the earlier format. The advertisement one is never moved: its key has always been the same.
    struct LegacyKeys {
        static constexpr std::string_view MOBILE_DATA_ENABLED = "isCellDataEnabled";
        static constexpr std::string_view MUSIC_ENABLED = "isMusicOn";
        static constexpr std::string_view SOUND_EFFECTS_ENABLED = "isSFXOn";
        static constexpr std::string_view VOICEOVERS_ENABLED = "isVOSFXOn";
        static constexpr std::string_view ADVERTISEMENTS_ENABLED = "isAdvertisementEnabled";
    };
    struct Events {
        Engine::Event<std::string_view, const Engine::Value&> PreferenceSaved;
        Engine::Event<std::string_view, const Engine::Value&> PreferenceLoaded;
        Engine::Event<std::string_view> PreferenceDeleted;
    };

    /// How the audio switches reach the sound. Given from above at program start, before any Load; unset, a switch
    /// is only stored.
    struct AudioSwitches {
        void (*music)(bool isEnabled) = nullptr;
        void (*soundEffects)(bool isEnabled) = nullptr;
        void (*voiceovers)(bool isEnabled) = nullptr;
    };
    static void SetAudioSwitches(AudioSwitches switches);

    static Keys& GetKeys();
    static Events& GetEvents();

    static bool AdvertisementsEnabled();
    static bool AreAdvertisementsEnabled() { return AdvertisementsEnabled(); }
    static void SetAdvertisementsEnabled(bool isEnabled);
    static bool MobileDataEnabled();
    static void SetMobileDataEnabled(bool isEnabled);
    static bool MusicEnabled();
    static void SetMusicEnabled(bool isEnabled, bool saveState = true);
    static bool SoundEffectsEnabled();
    static void SetSoundEffectsEnabled(bool isEnabled, bool saveState = true);
    static bool VoiceoversEnabled();
    static void SetVoiceoversEnabled(bool isEnabled, bool saveState = true);

    /// Moves the earlier format's keys over, then applies the audio switches.
    static void Load();
    static void TransferLegacySettings();

    /// A value is a bool, an integer, a float or a text; the default's type is the one that is read.
    static void Save(std::string_view key, const Engine::Value& value);
    static Engine::Value Load(std::string_view key, const Engine::Value& defaultValue);
    static void Delete(std::string_view key);
    static void TransferValue(std::string_view fromKey, std::string_view toKey, const Engine::Value& defaultValue);
};

}  // namespace TavixStudios::Settings::Configurations
