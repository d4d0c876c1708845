#include "media/audio/SimulatedStereoAudio.h"

#include "engine/assets/Fields.h"

ENGINE_CLASS(SimulatedStereoAudio, Engine::Component);

void SimulatedStereoAudio::Describe(Engine::Fields<SimulatedStereoAudio>& fields) {
    fields.Property("m_IsEnabled", &SimulatedStereoAudio::IsEnabled, &SimulatedStereoAudio::SetIsEnabled);
}

void SimulatedStereoAudio::OnAudioFilterRead(std::span<float> data, int /*channels*/) {
    if (!m_IsEnabled) return;
    // A block longer than the one held would read past it: it starts the delay over, as the first block does.
    if (m_Buffer.size() < data.size()) {
        m_Buffer.assign(data.size(), 0.0f);
        return;
    }
    for (size_t i = 1; i < data.size(); i += 2) std::swap(data[i], m_Buffer[i]);
}
