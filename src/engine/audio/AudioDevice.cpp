/*
 * Opens the default output through SDL, which then calls Mixer::Render from its own thread
 * whenever it needs samples.
 */
#include "engine/audio/AudioDevice.h"

#include <SDL.h>

#include "engine/audio/Mixer.h"
#include "engine/base/Log.h"

namespace Engine {

AudioDevice::AudioDevice(Mixer& mixer) {
    SDL_AudioSpec wanted{};
    wanted.freq = Mixer::kRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 2;
    wanted.samples = Mixer::kBlockFrames;
    wanted.userdata = &mixer;
    wanted.callback = [](void* source, Uint8* stream, int bytes) {
        static_cast<Mixer*>(source)->Render({reinterpret_cast<float*>(stream), bytes / sizeof(float)});
    };

    // The application answers SIGINT and SIGTERM itself.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    m_HasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    // No changes to the wanted format are allowed, so SDL converts for the hardware and the
    // callback gets stereo floats at Mixer::kRate.
    if (m_HasDriver) m_Id = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (IsOpen()) {
        SDL_PauseAudioDevice(m_Id, 0);
    } else {
        Log::Warning("There is no sound device, so the game runs silent ({}).", SDL_GetError());
    }
}

AudioDevice::~AudioDevice() {
    // Closing ends the callbacks, so the mixer must live at least until here.
    if (IsOpen()) SDL_CloseAudioDevice(m_Id);
    if (m_HasDriver) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace Engine
