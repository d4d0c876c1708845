#pragma once

#include <filesystem>
#include <vector>

namespace Bake {

/// A sound being worked on: interleaved floats at the game's one sample rate.
struct Signal {
    static constexpr int kRate = 44100;

    /// Reads bare 32-bit floats.
    static Signal ReadRaw(const std::filesystem::path& file, int channels);
    void WriteRaw(const std::filesystem::path& file) const;
    /// Writes 16 bits, as FLAC or WAV by the extension.
    void Write(const std::filesystem::path& file) const;

    size_t Frames() const { return samples.size() / channels; }
    float Peak() const;
    /// The level in dB of the loudest stretch of that length, with the deep bass discounted as the ear does.
    double Loudness(double seconds) const;

    /// Throws for silence.
    void SetLoudness(double decibels, double seconds);
    void Add(const Signal& other, double startSeconds, float gain);
    /// Cuts the inaudible start and tail, and fades the very ends so that they cannot click.
    void TrimEnds();
    /// Makes a loop of a steady sound by fading what follows the loop's end into its start.
    void CrossFadeLoop(double seconds);
    /// Makes a loop of a tune by adding what rings on past the loop's end to its start.
    void WrapLoop(double seconds);
    Signal Mono() const;

    int channels = 1;
    std::vector<float> samples;
};

}  // namespace Bake
