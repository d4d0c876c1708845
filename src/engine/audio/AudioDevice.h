#pragma once

#include <cstdint>

namespace Engine {

class Mixer;

/// The sound card, fed from a mixer on a thread of its own for as long as this lives.
class AudioDevice {
public:
    /// Logs a warning and stays closed when there is no sound card.
    explicit AudioDevice(Mixer& mixer);
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    bool IsOpen() const { return m_Id != 0; }

private:
    bool m_HasDriver = false;
    std::uint32_t m_Id = 0;
};

}  // namespace Engine
