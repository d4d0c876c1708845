/*
 * Measures, trims, mixes and loops sound held as one flat run of interleaved floats. Times are
 * first rounded to whole frames and then multiplied by the channel count, so that no cut moves a
 * sample into another channel. The editing methods work in place and may push samples past full
 * scale without loss; only Write enforces a ceiling, so the level should be settled before it.
 */
#include "bake/sound/Signal.h"

#include <fmt/core.h>
#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <numbers>

namespace Bake {
namespace {

constexpr double kBassCutHertz = 150.0;
// About 50 dB below the peak.
constexpr float kInaudibleShareOfPeak = 0.003f;
constexpr double kCrossFadeSeconds = 0.1;
constexpr float kCeiling = 0.944f;  // -0.5 dB

size_t ToFrames(double seconds) {
    return static_cast<size_t>(std::llround(seconds * Signal::kRate));
}

}  // namespace

Signal Signal::ReadRaw(const std::filesystem::path& file, int channels) {
    // The file's size sets the number of samples; stray bytes that do not fill a float are left
    // out.
    Signal signal{channels, std::vector<float>(std::filesystem::file_size(file) / sizeof(float))};
    std::ifstream(file, std::ios::binary)
        .read(reinterpret_cast<char*>(signal.samples.data()), signal.samples.size() * sizeof(float));
    return signal;
}

void Signal::WriteRaw(const std::filesystem::path& file) const {
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(samples.data()), samples.size() * sizeof(float));
}

void Signal::Write(const std::filesystem::path& file) const {
    // Too loud a sound is refused rather than clipped. A peak of 1.0 is reported as 0.5 dB too
    // loud.
    if (const float peak = Peak(); peak > kCeiling) {
        throw std::runtime_error(fmt::format("it would clip at this level; it needs to be {:.1f} dB quieter",
                                             20.0 * std::log10(peak / kCeiling)));
    }
    SF_INFO info{.samplerate = kRate, .channels = channels};
    info.format = (file.extension() == ".flac" ? SF_FORMAT_FLAC : SF_FORMAT_WAV) | SF_FORMAT_PCM_16;
    SNDFILE* out = sf_open(file.c_str(), SFM_WRITE, &info);
    // This call counts single samples, not frames, so its result is compared with the size of the
    // whole vector.
    const bool isWritten = out && sf_write_float(out, samples.data(), std::ssize(samples)) == std::ssize(samples);
    if (out) sf_close(out);
    if (!isWritten) throw std::runtime_error(fmt::format("cannot write {}", file.string()));
}

float Signal::Peak() const {
    float peak = 0.0f;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

double Signal::Loudness(double seconds) const {
    // The share of the gap that a one-pole low-pass filter closes with each sample, here about
    // 0.021. What remains after subtracting the filter's output is the sound without its deep
    // bass.
    const double follow = 1.0 - std::exp(-2.0 * std::numbers::pi * kBassCutHertz / kRate);
    std::vector<double> bass(channels, 0.0);
    // Running sums let the energy of any window be found with one subtraction. There is one entry
    // more than there are samples.
    std::vector<double> energy{0.0};  // of all the samples before each index
    for (size_t i = 0; i < samples.size(); ++i) {
        double& low = bass[i % channels];
        low += follow * (samples[i] - low);
        energy.push_back(energy.back() + (samples[i] - low) * (samples[i] - low));
    }
    // A sound shorter than the window is measured over its whole length.
    const size_t window = std::min(ToFrames(seconds) * channels, samples.size());
    double loudest = 0.0;
    for (size_t i = window; i < energy.size(); ++i) loudest = std::max(loudest, energy[i] - energy[i - window]);
    return 10.0 * std::log10(loudest / static_cast<double>(window));
}

void Signal::SetLoudness(double decibels, double seconds) {
    const double present = Loudness(seconds);
    // Written as a negation so that it also catches NaN, which an empty signal gives through 0 /
    // 0. All-zero samples give minus infinity.
    if (!(present > -100.0)) throw std::runtime_error("it is silent");
    // Divided by 20 because the gain acts on amplitude: going from -27 dB to -21 dB takes a factor
    // of about 2.
    const auto gain = static_cast<float>(std::pow(10.0, (decibels - present) / 20.0));
    for (float& sample : samples) sample *= gain;
}

// Samples are added index by index, so both signals must have the same number of channels. The
// signal grows if the other one ends later.
void Signal::Add(const Signal& other, double startSeconds, float gain) {
    const size_t start = ToFrames(startSeconds) * channels;
    samples.resize(std::max(samples.size(), start + other.samples.size()));
    for (size_t i = 0; i < other.samples.size(); ++i) samples[start + i] += gain * other.samples[i];
}

void Signal::TrimEnds() {
    const auto isAudible = [floor = Peak() * kInaudibleShareOfPeak](float sample) { return std::abs(sample) > floor; };
    const size_t end = samples.rend() - std::find_if(samples.rbegin(), samples.rend(), isAudible);
    // The end is rounded up to a whole frame and the start below is rounded down, so the channels
    // keep their places. In stereo, an end of 7 becomes 8 and a start of 5 becomes 4. A silent
    // signal ends up empty.
    samples.resize((end + channels - 1) / channels * channels);
    const size_t start = std::ranges::find_if(samples, isAudible) - samples.begin();
    samples.erase(samples.begin(), samples.begin() + start / channels * channels);

    // The fades last 22 and 176 frames. The first and last frames are multiplied by zero, and the
    // smaller factor wins where the fades meet in a short sound.
    const auto fadeIn = static_cast<float>(ToFrames(0.0005));
    const auto fadeOut = static_cast<float>(ToFrames(0.004));
    for (size_t i = 0; i < samples.size(); ++i) {
        const size_t frame = i / channels;
        samples[i] *= std::min({1.0f, frame / fadeIn, (Frames() - 1 - frame) / fadeOut});
    }
}

void Signal::CrossFadeLoop(double seconds) {
    const size_t length = ToFrames(seconds) * channels;
    const size_t overlap = ToFrames(kCrossFadeSeconds) * channels;
    if (length < overlap || samples.size() < length + overlap) {
        throw std::runtime_error(
            fmt::format("a loop must last {0} s or more, and its sound {0} s longer than the loop", kCrossFadeSeconds));
    }
    // Like sounds add by amplitude and unlike ones by power, so the fade's shape depends on how alike the ends are.
    double shared = 0.0;
    // Starts just above zero so that two silent ends do not cause a division by zero.
    double total = 1e-12;
    for (size_t i = 0; i < overlap; ++i) {
        shared += 2.0 * samples[i] * samples[length + i];
        total += samples[i] * samples[i] + samples[length + i] * samples[length + i];
    }
    // Opposed ends count as unlike; a negative value could bring the divisor below down to zero.
    const double likeness = std::max(0.0, shared / total);
    for (size_t i = 0; i < overlap; ++i) {
        const double in = static_cast<double>(i) / static_cast<double>(overlap);
        const double out = 1.0 - in;
        // Identical ends give a level of 1 throughout, a plain linear fade. Unlike ends give about
        // 0.71 halfway, which makes up for the 3 dB that a linear fade would lose there.
        const double level = std::sqrt(in * in + out * out + 2.0 * in * out * likeness);
        // The first sample becomes the one that followed the loop's end, so playback runs on
        // smoothly from the last sample kept.
        samples[i] = static_cast<float>((in * samples[i] + out * samples[length + i]) / level);
    }
    samples.resize(length);
}

void Signal::WrapLoop(double seconds) {
    const size_t length = ToFrames(seconds) * channels;
    // The remainder lets a tail longer than the loop wrap round several times. The length is a
    // whole number of frames, so channels stay aligned. A sound shorter than the loop is padded
    // with silence.
    for (size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
    samples.resize(length);
}

Signal Signal::Mono() const {
    Signal mono{1, std::vector<float>(Frames())};
    // Averaging the channels, rather than summing them, keeps the mono peak from rising above the
    // original's.
    for (size_t i = 0; i < samples.size(); ++i) mono.samples[i / channels] += samples[i] / static_cast<float>(channels);
    return mono;
}

}  // namespace Bake
