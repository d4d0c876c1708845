// The player's audio switches, as the settings apply them to the sound.
#include "media/audio/AudioManager.h"
#include "media/voiceover/VoiceoverManager.h"
#include "persistence/preferences/UserPreferences.h"

namespace {

using TavixStudios::Settings::Configurations::UserPreferences;
using TavixStudios::Voiceovers::VoiceoverManager;

[[maybe_unused]] const bool kAreSwitchesApplied = [] {
    UserPreferences::SetAudioSwitches({
        .music = [](bool isEnabled) { AudioManager::Instance()->MuteMusic(!isEnabled); },
        .soundEffects = [](bool isEnabled) { AudioManager::Instance()->MuteSFX(!isEnabled); },
        .voiceovers =
            [](bool isEnabled) {
                AudioManager::Instance()->EnableVO(isEnabled);
                // Its module may start later; the settings' start-up then applies the switch.
                if (!VoiceoverManager::IsInstanceNull()) VoiceoverManager::Instance()->SetIsEnabled(isEnabled);
            },
    });
    return true;
}();

}  // namespace
