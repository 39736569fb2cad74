// kvr2/samplerateconverter/sample_rate_converter.cpp: conversion to 16 bit,
// channel mapping and resampling through libswresample.
#include "kvr2/samplerateconverter/sample_rate_converter.h"

#include <cstring>

extern "C" {
#include <libavutil/channel_layout.h>
#include <libavutil/opt.h>
#include <libavutil/samplefmt.h>
#include <libswresample/swresample.h>
}

#include "kvr2/audio/audio_chunk.h"
#include "kvr2/samplerateconverter/channel_converters.h"
#include "peru/exception.h"
#include "peru/memory_manager.h"
#include "peru/string_format.h"

namespace kvr2::samplerateconverter {

namespace {

// Converts a PCM stream chunk by chunk: samples become 16-bit, channels are mapped, the rate is
// changed and the result is stored in the output width as a timed chunk. The constructor fixes the
// formats and the order of the two middle steps: resampling comes first when channels are added,
// mapping first otherwise. Either way the result lands in the same per-channel planes, from which
// the output is written. The resampler and the frame count carry over between calls, so chunks
// must arrive in stream order. Failures are thrown as formatted errors.
[[noreturn]] void raise(const char* text, int64_t first, int64_t second = -1) {
    peru::CStringFormat format{peru::String(text)};
    format.doInt(first);
    // A negative second value means that the text has just one placeholder.
    if (second >= 0)
        format.doInt(second);
    throw peru::CError(format.toString());
}

// Runs before the resampler is created, and also keeps zero out of the later divisions by channel
// count, sample width and output rate.
void checkFormat(int32_t rate, int32_t channels, int32_t bytesPerSample, const char* side) {
    if (rate <= 0 || channels <= 0 || bytesPerSample <= 0) {
        peru::CStringFormat format(
            "CSampleRateConverter: invalid %s format (rate %d, channels %d, bytes per sample %d)");
        format.doString(peru::String(side));
        format.doInt(rate);
        format.doInt(channels);
        format.doInt(bytesPerSample);
        throw peru::CError(format.toString());
    }
}

/// Planar or interleaved 16-bit samples of `channels` channels.
SwrContext* createResampler(int32_t inRate, int32_t outRate, int32_t channels, bool planar) {
    AVChannelLayout layout;
    // Source and target share this layout, so the resampler changes the rate only and leaves
    // channel mixing to the mapping.
    av_channel_layout_default(&layout, channels);
    const AVSampleFormat format = planar ? AV_SAMPLE_FMT_S16P : AV_SAMPLE_FMT_S16;
    SwrContext* resampler = nullptr;
    int result = swr_alloc_set_opts2(&resampler, &layout, format, outRate, &layout, format, inRate,
                                     0, nullptr);
    // The context keeps its own copy of the layout, so the local one can be released here, on
    // success and failure alike.
    av_channel_layout_uninit(&layout);
    if (result >= 0) {
        // Options take effect in swr_init, so they have to be set before it.
        av_opt_set_int(resampler, "filter_size", 16, 0);
        av_opt_set_int(resampler, "phase_shift", 10, 0);
        av_opt_set_int(resampler, "linear_interp", 0, 0);
        av_opt_set_double(resampler, "cutoff", 1.0, 0);
        result = swr_init(resampler);
    }
    if (result < 0) {
        // Released before the throw, as nobody else owns the context yet; swr_free also accepts a
        // null context.
        swr_free(&resampler);
        // libswresample reports errors as negative numbers; the sign is turned for the message.
        raise("CSampleRateConverter: could not create the resampler (error %d)", -result);
    }
    return resampler;
}

}  // namespace

CSampleRateConverter::CSampleRateConverter(int32_t inRate, int32_t inChannels,
                                           int32_t inBytesPerSample, int32_t outRate,
                                           int32_t outChannels, int32_t outBytesPerSample,
                                           const peru::P<peru::IMemoryManager>& memoryManager,
                                           bool planarOutput)
    : m_memoryManager(memoryManager ? memoryManager : peru::CMemoryManager::create()),
      m_inRate(inRate), m_inChannels(inChannels), m_inBytesPerSample(inBytesPerSample),
      m_outRate(outRate), m_outChannels(outChannels), m_outBytesPerSample(outBytesPerSample),
      m_planarOutput(planarOutput) {
    checkFormat(inRate, inChannels, inBytesPerSample, "source");
    checkFormat(outRate, outChannels, outBytesPerSample, "target");
    // Wider targets would leave recycled memory in the samples.
    if (outBytesPerSample > 2)
        raise("CSampleRateConverter: could not convert samples from short DstBytesPerSample %d",
              outBytesPerSample);
    m_channelConverters = createChannelConverters();
    // Every mapping to more channels only routes (copies or silences), which
    // commutes with resampling: resampling before it does the filter work
    // once per input channel instead of once per output channel.
    m_resampleFirst = inChannels < outChannels;
    // The sample layout follows from the order: resampling first reads the interleaved input
    // directly, while mapping first hands over one plane per output channel. The channel count
    // here must match the buffers that convert passes in.
    m_resampler = m_resampleFirst ? createResampler(inRate, outRate, inChannels, false)
                                  : createResampler(inRate, outRate, outChannels, true);
    // Sized once for the output channels; convert only refills the entries.
    m_planes.resize(static_cast<size_t>(outChannels));
    m_mappedPlanes.resize(static_cast<size_t>(outChannels));
    m_sourcePlanes.resize(static_cast<size_t>(outChannels));
}

CSampleRateConverter::~CSampleRateConverter() { swr_free(&m_resampler); }

// `count` is in samples, not frames or bytes, and `target` needs room for that many. Unsigned
// 8-bit moves to a signed range: 0 gives -32768, 128 gives 0, 255 gives 32512. Wider samples are
// cut, not rounded: the 24-bit bytes 56 34 12 (hex) give 0x1234.
void CSampleRateConverter::convertToShort(const uint8_t* data, int32_t count,
                                          int16_t* target) const {
    switch (m_inBytesPerSample) {
    case 1:
        for (int32_t i = 0; i < count; ++i)
            target[i] = static_cast<int16_t>(data[i] * 256 - 32768);
        break;
    case 2:
        std::memcpy(target, data, static_cast<size_t>(count) * 2);
        break;
    default: {
        // The upper two bytes of each little-endian sample.
        const int32_t width = m_inBytesPerSample;
        for (int32_t i = 0; i < count; ++i, data += width)
            target[i] = static_cast<int16_t>(data[width - 2] | (data[width - 1] << 8));
        break;
    }
    }
}

// `stride` is the distance between channel planes in samples and may exceed `frames`, because the
// planes are laid out for the largest possible result. Planar output closes these gaps: with
// stride 1000 and 900 frames, channel 1 is read from 1000 on and written from 900 on.
void CSampleRateConverter::storeOutput(const int16_t* planes, int32_t stride, int32_t frames,
                                       uint8_t* out) const {
    if (m_outBytesPerSample == 2) {
        int16_t* samples = reinterpret_cast<int16_t*>(out);
        for (int32_t c = 0; c < m_outChannels; ++c) {
            const int16_t* plane = planes + static_cast<size_t>(c) * stride;
            if (m_planarOutput) {
                std::memcpy(samples + static_cast<size_t>(c) * frames, plane,
                            static_cast<size_t>(frames) * 2);
            } else {
                for (int32_t f = 0; f < frames; ++f)
                    samples[static_cast<size_t>(f) * m_outChannels + c] = plane[f];
            }
        }
        return;
    }
    for (int32_t c = 0; c < m_outChannels; ++c) {
        const int16_t* plane = planes + static_cast<size_t>(c) * stride;
        for (int32_t f = 0; f < frames; ++f) {
            const size_t at = m_planarOutput ? static_cast<size_t>(c) * frames + f
                                             : static_cast<size_t>(f) * m_outChannels + c;
            // Maps the signed range onto 0..255 and truncates: 0 becomes 127 (from 127.5), 32767
            // becomes 254, and -32768 lands just below zero, which the cast to int turns into 0.
            out[at] =
                static_cast<uint8_t>(static_cast<int32_t>((plane[f] / 65535.0 + 0.5) * 255.0));
        }
    }
}

peru::P<audio::IAudioChunk> CSampleRateConverter::convert(const void* data, int32_t size,
                                                          int32_t acmod) {
    if (m_inBytesPerSample > 4)
        raise("CSampleRateConverter: could not convert samples to short SrcBytesPerSample %d",
              m_inBytesPerSample);
    // The lookup is repeated only when `acmod` changes. A failed one leaves the pointer null, so
    // the next call searches again instead of trusting the remembered code.
    if (!m_mapping || acmod != m_mappingAcmod) {
        m_mapping = findChannelConverter(m_channelConverters, m_inChannels, m_outChannels, acmod);
        m_mappingAcmod = acmod;
    }
    CChannelConverter* mapping = m_mapping;
    // With resampling first, the mapping must be pure routing: mixing is not linear, so mixing
    // after the resampler would give other samples than mixing before it.
    if (!mapping || (m_resampleFirst && !mapping->isRouting()))
        raise("CSampleRateConverter: no suitable ChannelConversion found for %d -> %d",
              m_inChannels, m_outChannels);

    peru::P<peru::IMemoryBlock> silence;
    if (!data || size <= 0) {
        silence = m_memoryManager->allocate(m_inBytesPerSample * m_inChannels * m_inRate);
        silence->fill(0);
        data = silence->getData();
        size = silence->getSize();
    }
    // Both divisions round down, so an incomplete frame at the end is dropped and not kept for the
    // next call: 10 bytes of 16-bit stereo are 2 frames, and 2 bytes are ignored.
    const int32_t frames = size / m_inChannels / m_inBytesPerSample;
    const int32_t samples = frames * m_inChannels;

    peru::P<peru::IMemoryBlock> shorts = m_memoryManager->allocate(samples * 2);
    int16_t* input = reinterpret_cast<int16_t*>(shorts->getData());
    convertToShort(static_cast<const uint8_t*>(data), samples, input);

    // Resampled output frames at most, per channel.
    const int32_t capacity = std::max(swr_get_out_samples(m_resampler, frames), 0);
    // Holds the final 16-bit planes of either branch, before the output width is applied.
    peru::P<peru::IMemoryBlock> resampled =
        m_memoryManager->allocate(capacity * std::max(m_inChannels, m_outChannels) * 2);
    int16_t* resampledSamples = reinterpret_cast<int16_t*>(resampled->getData());
    // Planes start `capacity` samples apart because the real frame count is known only after
    // resampling; storeOutput gets the same distance as its stride.
    for (int32_t c = 0; c < m_outChannels; ++c)
        m_planes[static_cast<size_t>(c)] = resampledSamples + static_cast<size_t>(c) * capacity;

    int produced = 0;
    peru::P<peru::IMemoryBlock> work;
    if (m_resampleFirst) {
        // Interleaved input channels through the resampler, then routed.
        work = m_memoryManager->allocate(capacity * m_inChannels * 2);
        uint8_t* out[] = {work->getData()};
        const uint8_t* in[] = {shorts->getData()};
        // Returns the frames made per channel, which may be fewer than `capacity` or even 0 while
        // the filter holds input back; a negative value is an error, checked after both branches.
        produced = capacity > 0 ? swr_convert(m_resampler, out, capacity, in, frames) : 0;
        if (produced > 0)
            mapping->convert(produced, reinterpret_cast<int16_t*>(work->getData()),
                             m_planes.data());
    } else {
        // Mapped to the output channels, then each channel resampled.
        work = m_memoryManager->allocate(frames * m_outChannels * 2);
        int16_t* mapped = reinterpret_cast<int16_t*>(work->getData());
        std::vector<const uint8_t*>& in = m_sourcePlanes;
        std::vector<int16_t*>& mappedPlanes = m_mappedPlanes;
        // Two views of the same planes are needed: 16-bit pointers for the mapping to write and
        // byte pointers for the resampler to read. They point into `work` and are set anew on each
        // call.
        for (int32_t c = 0; c < m_outChannels; ++c) {
            mappedPlanes[static_cast<size_t>(c)] = mapped + static_cast<size_t>(c) * frames;
            in[static_cast<size_t>(c)] =
                reinterpret_cast<const uint8_t*>(mappedPlanes[static_cast<size_t>(c)]);
        }
        // Has to run before swr_convert, which reads the planes filled here.
        mapping->convert(frames, input, mappedPlanes.data());
        produced = capacity > 0
                       ? swr_convert(m_resampler, reinterpret_cast<uint8_t**>(m_planes.data()),
                                     capacity, in.data(), frames)
                       : 0;
    }
    // Thrown before the frame count changes, so a failed call does not move later chunk times.
    if (produced < 0)
        raise("CSampleRateConverter: resampling failed (error %d)", -produced);

    // Sized by the frames really made, not by `capacity`. With 0 frames the call still returns a
    // chunk, with an empty block.
    peru::P<peru::IMemoryBlock> output =
        m_memoryManager->allocate(m_outBytesPerSample * m_outChannels * produced);
    if (produced > 0)
        storeOutput(resampledSamples, capacity, produced, output->getData());

    // Taken before the count grows, so it is the start of this chunk in output time: with 24000
    // frames done at 48000 Hz the chunk starts at 0.5 seconds.
    const double time = static_cast<double>(m_framesDone) / m_outRate;
    m_framesDone += static_cast<uint32_t>(produced);
    return audio::CAudioChunk::create(time, output);
}

}  // namespace kvr2::samplerateconverter
