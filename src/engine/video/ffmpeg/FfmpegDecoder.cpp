// The decoding module: the only code that links the FFmpeg libraries, loaded by OpenVideoDecoder as a video is opened.
#include <cstring>
#include <stdexcept>

#include "engine/video/VideoDecoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/imgutils.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

namespace Engine {
namespace {

// The converter writes whole vector words, a little past the end of a row.
constexpr size_t kScaleSlack = 64;

// av_strerror writes a generic message even for a code it does not know, so there is text for each
// failure.
std::string ErrorText(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return text;
}

// FFmpeg reports failure as a negative number, while zero and above are results such as a stream
// index or a sample count. Thrown inside the constructor, the message reaches the caller as the
// error text of EngineOpenVideoDecoder.
void Check(int code, const char* what) {
    if (code < 0) throw std::runtime_error(std::string(what) + ": " + ErrorText(code));
}

// FFmpeg's free functions of this form take the address of a pointer and null it. Here that is the
// operator's own copy, which unique_ptr no longer needs.
struct CodecDeleter {
    void operator()(AVCodecContext* context) const { avcodec_free_context(&context); }
};
struct FormatDeleter {
    void operator()(AVFormatContext* context) const { avformat_close_input(&context); }
};
struct FrameDeleter {
    void operator()(AVFrame* frame) const { av_frame_free(&frame); }
};
struct PacketDeleter {
    void operator()(AVPacket* packet) const { av_packet_free(&packet); }
};
struct ScaleDeleter {
    void operator()(SwsContext* context) const { sws_freeContext(context); }
};
struct ResampleDeleter {
    void operator()(SwrContext* context) const { swr_free(&context); }
};

using Format = std::unique_ptr<AVFormatContext, FormatDeleter>;
using Codec = std::unique_ptr<AVCodecContext, CodecDeleter>;
using Frame = std::unique_ptr<AVFrame, FrameDeleter>;
using Packet = std::unique_ptr<AVPacket, PacketDeleter>;

// Shared by the constructor and DecodeAudio, which each own a separate reader. A failed
// avformat_open_input leaves nothing to close, so ownership starts after its check; from there a
// throw closes the input.
Format OpenFormat(const char* file) {
    AVFormatContext* raw = nullptr;
    Check(avformat_open_input(&raw, file, nullptr, nullptr), "not a video");
    Format format(raw);
    // Some containers say little in their header, so this reads ahead to fill in the stream
    // parameters. The packets it reads are kept and still come out of av_read_frame.
    Check(avformat_find_stream_info(format.get(), nullptr), "no streams");
    return format;
}

Codec OpenCodec(const AVStream& stream) {
    const AVCodec* codec = avcodec_find_decoder(stream.codecpar->codec_id);
    if (!codec) throw std::runtime_error("no decoder for its codec");
    Codec context(avcodec_alloc_context3(codec));
    // Must come before avcodec_open2, since many decoders need the size and the extra data from
    // the container to open.
    Check(avcodec_parameters_to_context(context.get(), stream.codecpar), "bad codec parameters");
    context->thread_count = 1;  // the decoding thread is the player's own
    Check(avcodec_open2(context.get(), codec, nullptr), "the decoder does not open");
    return context;
}

class FfmpegDecoder final : public VideoDecoder {
public:
    // Everything in m_Info is settled here. A throw from any step destroys the members built so
    // far, which closes the file.
    explicit FfmpegDecoder(const char* file) : m_File(file), m_Format(OpenFormat(file)) {
        m_VideoStream = av_find_best_stream(m_Format.get(), AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
        if (m_VideoStream < 0) throw std::runtime_error("no picture in it");
        const AVStream& video = *m_Format->streams[m_VideoStream];
        m_Video = OpenCodec(video);
        if (m_Video->width <= 0 || m_Video->height <= 0) throw std::runtime_error("a picture without a size");

        m_Info.width = m_Video->width;
        m_Info.height = m_Video->height;
        // A numerator of zero means that the average is unknown, so the stream's base rate stands
        // in. 30000/1001 becomes about 29.97; if neither is usable, frameRate keeps its initial
        // value.
        const AVRational rate = video.avg_frame_rate.num > 0 ? video.avg_frame_rate : video.r_frame_rate;
        if (rate.num > 0 && rate.den > 0) m_Info.frameRate = av_q2d(rate);
        m_TimeBase = av_q2d(video.time_base);
        // The two durations have different units: the stream's counts ticks of its time base, the
        // container's counts AV_TIME_BASE units, which are microseconds. A container value of
        // 5000000 is thus 5 seconds.
        if (video.duration > 0) {
            m_Info.duration = static_cast<double>(video.duration) * m_TimeBase;
        } else if (m_Format->duration > 0) {
            m_Info.duration = static_cast<double>(m_Format->duration) / AV_TIME_BASE;
        }
        // Containers that don't store a count report zero, and the count is then estimated to the
        // nearest frame: 2.5 seconds at 30 frames a second gives 75.
        m_Info.frameCount =
            video.nb_frames > 0 ? video.nb_frames : static_cast<std::int64_t>(m_Info.duration * m_Info.frameRate + 0.5);

        // Both lists grow together, so a track number is a position among the sound streams and
        // not a stream index. With streams of picture, sound, subtitles and sound, m_AudioStreams
        // is {1, 3} and track 1 means stream 3.
        for (unsigned i = 0; i < m_Format->nb_streams; ++i) {
            const AVStream& stream = *m_Format->streams[i];
            if (stream.codecpar->codec_type != AVMEDIA_TYPE_AUDIO) continue;
            VideoAudioTrackInfo track;
            if (const AVDictionaryEntry* tag = av_dict_get(stream.metadata, "language", nullptr, 0)) {
                // "und" is the standard code for an undetermined language, so it is treated like a
                // missing tag.
                if (std::strcmp(tag->value, "und") != 0) track.language = tag->value;
            }
            track.sampleRate = stream.codecpar->sample_rate;
            track.channels = stream.codecpar->ch_layout.nb_channels;
            m_Info.audioTracks.push_back(track);
            m_AudioStreams.push_back(static_cast<int>(i));
        }

        m_Packet.reset(av_packet_alloc());
        m_Frame.reset(av_frame_alloc());
    }

    const VideoStreamInfo& Info() const override { return m_Info; }

    // Asks the decoder for a picture first and feeds it one packet only when it wants more, since
    // a decoder may hold several pictures back to put them in display order. Returns false at the
    // end of the stream.
    bool Next(DecodedVideoFrame& out) override {
        for (;;) {
            const int received = avcodec_receive_frame(m_Video.get(), m_Frame.get());
            if (received == 0) {
                const double time = FrameTime();
                // Half a frame of tolerance keeps rounding from skipping the wanted picture. At 25
                // frames a second and a target of 2.0, the one at 1.96 is dropped (1.98 < 2.0) and
                // the one at 2.00 is returned. Without a seek the target is -1, which lets times
                // from zero up pass.
                if (time + 0.5 / m_Info.frameRate < m_SeekTarget) continue;  // on the way to a seek's target
                Convert(out, time);
                return true;
            }
            if (received == AVERROR_EOF) return false;
            if (received != AVERROR(EAGAIN)) Check(received, "a damaged picture");
            // After the null packet there is nothing left to feed, so a further request for input
            // also counts as the end.
            if (m_Drained) return false;
            Feed();
        }
    }

    // Lands on a key frame at or before the target, because decoding can't start between key
    // frames. Next then decodes and discards pictures until it reaches m_SeekTarget, so the first
    // call after a seek may take longer.
    void Seek(double seconds) override {
        const auto stamp = static_cast<std::int64_t>(seconds / m_TimeBase);
        Check(av_seek_frame(m_Format.get(), m_VideoStream, stamp, AVSEEK_FLAG_BACKWARD), "cannot seek");
        // Drops pictures left from the old position, and lets a decoder that was drained at the
        // end of the file take packets again.
        avcodec_flush_buffers(m_Video.get());
        m_Drained = false;
        m_SeekTarget = seconds;
    }

    // Decodes the whole track at once into interleaved floats, at the rate and channel count asked
    // for. An unknown track number gives an empty result rather than an exception.
    std::vector<float> DecodeAudio(int track, int rate, int channels) override {
        if (track < 0 || track >= static_cast<int>(m_AudioStreams.size())) return {};
        // A reader of its own, so that the picture's position is left alone.
        const Format format = OpenFormat(m_File.c_str());
        const int index = m_AudioStreams[static_cast<size_t>(track)];
        const Codec codec = OpenCodec(*format->streams[index]);

        AVChannelLayout layout;
        av_channel_layout_default(&layout, channels);
        SwrContext* raw = nullptr;
        // AV_SAMPLE_FMT_FLT is the interleaved float format, which is why Append passes a single
        // output pointer whatever the channel count.
        Check(swr_alloc_set_opts2(&raw, &layout, AV_SAMPLE_FMT_FLT, rate, &codec->ch_layout, codec->sample_fmt,
                                  codec->sample_rate, 0, nullptr),
              "cannot convert its sound");
        const std::unique_ptr<SwrContext, ResampleDeleter> resample(raw);
        Check(swr_init(resample.get()), "cannot convert its sound");

        std::vector<float> samples;
        const Packet packet(av_packet_alloc());
        const Frame frame(av_frame_alloc());
        // One packet can hold several frames, so the decoder is emptied after each send. That also
        // leaves it room for the next packet.
        auto drain = [&] {
            while (avcodec_receive_frame(codec.get(), frame.get()) == 0)
                Append(resample.get(), frame.get(), samples, rate, channels);
        };
        while (av_read_frame(format.get(), packet.get()) >= 0) {
            if (packet->stream_index == index) {
                const int sent = avcodec_send_packet(codec.get(), packet.get());
                if (sent < 0 && sent != AVERROR(EAGAIN)) Check(sent, "damaged sound");
                drain();
            }
            // Needed for packets of other streams too, since each successful read hands over a
            // reference.
            av_packet_unref(packet.get());
        }
        // The end is flushed in the order of the data: the null packet releases frames the decoder
        // still holds, drain passes them to the resampler, and the last Append takes the
        // resampler's own tail. Otherwise the end of the sound would be cut off.
        avcodec_send_packet(codec.get(), nullptr);
        drain();
        Append(resample.get(), nullptr, samples, rate, channels);
        return samples;
    }

private:
    // Grows the vector to the most the resampler could return, then trims it to what came. In
    // stereo, a room of 1200 with 1115 made adds 2400 floats and keeps 2230. A null frame flushes
    // the resampler.
    static void Append(SwrContext* resample, const AVFrame* frame, std::vector<float>& samples, int rate,
                       int channels) {
        const int in = frame ? frame->nb_samples : 0;
        const int room = swr_get_out_samples(resample, in);
        if (room <= 0) return;
        const size_t start = samples.size();
        samples.resize(start + static_cast<size_t>(room) * static_cast<size_t>(channels));
        // Taken after the resize, which may move the buffer.
        auto* out = reinterpret_cast<std::uint8_t*>(samples.data() + start);
        const int made = swr_convert(resample, &out, room,
                                     frame ? const_cast<const std::uint8_t**>(frame->extended_data) : nullptr, in);
        Check(made, "damaged sound");
        samples.resize(start + static_cast<size_t>(made) * static_cast<size_t>(channels));
    }

    // Sends the decoder one packet of the picture stream, skipping those of other streams, or the
    // null packet that starts draining at the end of the file. Next calls it only when the decoder
    // has asked for input.
    void Feed() {
        for (;;) {
            const int read = av_read_frame(m_Format.get(), m_Packet.get());
            if (read == AVERROR_EOF) {
                avcodec_send_packet(m_Video.get(), nullptr);
                m_Drained = true;
                return;
            }
            Check(read, "a damaged file");
            if (m_Packet->stream_index != m_VideoStream) {
                av_packet_unref(m_Packet.get());
                continue;
            }
            const int sent = avcodec_send_packet(m_Video.get(), m_Packet.get());
            // The decoder keeps its own reference to the data, so ours is dropped before the
            // check, which may throw.
            av_packet_unref(m_Packet.get());
            if (sent < 0 && sent != AVERROR(EAGAIN)) Check(sent, "a damaged picture");
            return;
        }
    }

    // Seconds from the start of the stream. With a time base of 1/90000, a stamp of 216000 and a
    // start of 126000 give 1.0. A picture without any stamp counts as time 0.
    double FrameTime() const {
        std::int64_t stamp = m_Frame->best_effort_timestamp;
        if (stamp == AV_NOPTS_VALUE) stamp = m_Frame->pts;
        if (stamp == AV_NOPTS_VALUE) return 0.0;
        const AVStream& video = *m_Format->streams[m_VideoStream];
        const std::int64_t start = video.start_time == AV_NOPTS_VALUE ? 0 : video.start_time;
        return static_cast<double>(stamp - start) * m_TimeBase;
    }

    void Convert(DecodedVideoFrame& out, double time) {
        const int width = m_Info.width;
        const int height = m_Info.height;
        // Callers were told one size through Info, and the buffer and the scaler are both built
        // for it.
        if (m_Frame->width != width || m_Frame->height != height) throw std::runtime_error("its picture changes size");
        // The call takes over the old context: it returns the same one if the formats still match,
        // or frees it and makes another. Hence release() rather than get(), which would end in a
        // double free.
        m_Scale.reset(sws_getCachedContext(m_Scale.release(), width, height,
                                           static_cast<AVPixelFormat>(m_Frame->format), width, height, AV_PIX_FMT_RGBA,
                                           SWS_BILINEAR, nullptr, nullptr, nullptr));
        if (!m_Scale) throw std::runtime_error("cannot convert its picture");
        const size_t bytes = static_cast<size_t>(width) * static_cast<size_t>(height) * 4;
        out.rgba.resize(bytes + kScaleSlack);
        // Written from the last row up, since pictures are held from the bottom.
        const int stride = width * 4;
        // Starts at the last row and steps back by a negative stride. For a picture 2 wide and 3
        // high the stride is 8, and the rows go to offsets 16, 8 and 0.
        std::uint8_t* rows[1] = {out.rgba.data() + static_cast<std::ptrdiff_t>(height - 1) * stride};
        const int strides[1] = {-stride};
        sws_scale(m_Scale.get(), m_Frame->data, m_Frame->linesize, 0, height, rows, strides);
        out.rgba.resize(bytes);
        out.time = time;
        // Rounded, since stamps are often slightly short: 0.0333 seconds at 30 frames a second is
        // 0.999, which must be frame 1 and not 0.
        out.index = static_cast<std::int64_t>(time * m_Info.frameRate + 0.5);
        // The target is reached, so the pictures after this one are returned without the
        // comparison.
        m_SeekTarget = -1.0;
    }

    std::string m_File;
    Format m_Format;
    Codec m_Video;
    Packet m_Packet;
    Frame m_Frame;
    std::unique_ptr<SwsContext, ScaleDeleter> m_Scale;
    int m_VideoStream = -1;
    std::vector<int> m_AudioStreams;
    VideoStreamInfo m_Info;
    // Seconds per tick of the picture stream's stamps.
    double m_TimeBase = 1.0;
    double m_SeekTarget = -1.0;
    // Set once the null packet is sent; only Seek clears it.
    bool m_Drained = false;
};

}  // namespace
}  // namespace Engine

// C linkage keeps the exported name unmangled, so it can be looked up by name. The caller owns the
// decoder it gets; on failure the result is null and the reason is in `error`, which must not be
// null.
extern "C" __attribute__((visibility("default"))) Engine::VideoDecoder* EngineOpenVideoDecoder(const char* file,
                                                                                               std::string* error) {
    try {
        // This level applies to the whole FFmpeg library, not just to this decoder.
        av_log_set_level(AV_LOG_FATAL);
        return new Engine::FfmpegDecoder(file);
    } catch (const std::exception& fault) {
        *error = fault.what();
        return nullptr;
    }
}
