// The player's sound switches, as the audio manager and the voice lines see them.
#include <fmt/format.h>

#include "media/audio/AudioManager.h"
#include "media/voiceover/VoiceoverManager.h"
#include "play/driver/Driver.h"

using namespace Engine;
using namespace Play;

// Checks a channel once, right after a single driver.Frame(), and does not wait for a later
// change.
PLAY_STEP("expect-audio") {
    driver.Frame();
    const std::string channel = line.Text(0);
    const std::string wanted = line.Text(1);
    // Rejecting other words here lets the final comparison treat anything but "on" as "off".
    if (wanted != "on" && wanted != "off") throw StepFailed("expect-audio music|effects|voices on|off");
    const Ref<AudioManager> audio = AudioManager::Instance();
    bool isOn = false;
    if (channel == "music") {
        isOn = !audio->IsMusicMuted();
    } else if (channel == "effects") {
        isOn = !audio->IsSFXMuted();
    } else if (channel == "voices") {
        using TavixStudios::Voiceovers::VoiceoverManager;
        // With no voice-line manager, the voices count as enabled, so the audio manager must then
        // report them on; the short circuit also avoids calling Instance() in that case.
        const bool voiceLines = VoiceoverManager::IsInstanceNull() || VoiceoverManager::Instance()->IsEnabled();
        if (audio->IsVOEnabled() != voiceLines) {
            throw StepFailed("the audio manager and the voice lines disagree about the voices");
        }
        isOn = audio->IsVOEnabled();
    } else {
        throw StepFailed(fmt::format("there is no sound channel '{}'", channel));
    }
    // For "music off" while music is unmuted, isOn is true against false, so the step fails.
    if (isOn != (wanted == "on")) {
        throw StepFailed(fmt::format("the {} are {}", channel, isOn ? "on" : "off"));
    }
}
