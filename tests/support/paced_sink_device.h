// support/paced_sink_device.h: a sound output device that plays into a file at the pace of a
// clock, and an audio system that hands it out. Null and file devices drain as fast as they
// are fed and give no clock; this one consumes its queue at the byte rate in 10-ms steps, so
// a player timed by it runs in real (or virtual) time without a sound card.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "peru/array.h"
#include "peru/media/audio_format.h"
#include "peru/media/i_audio_out_device.h"
#include "peru/media/i_system.h"
#include "peru/object.h"
#include "peru/string.h"

namespace lumi_test {

/// Seconds of CLOCK_MONOTONIC.
inline double monotonicSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

/// Any thread (one lock). The queue is consumed lazily: every call first plays the 10-ms steps
/// that the clock passed since the last one while playing. The playing position is the queued
/// bytes played since play, plus what pause kept (a dry queue plays silence and stops the clock).
/// Only queued bytes reach the WAV file; each step that played some is logged as
/// "<clock seconds> <byte offset in the WAV's data>".
class CPacedSinkDevice : public peru::CObject, public virtual peru::media::IAudioOutDevice {
public:
    /// formats: what findFormat offers (rate, bits, channels); wavPath empty: keep no file.
    CPacedSinkDevice(std::function<double()> clock, std::vector<peru::P<peru::media::CAudioFormat>> formats,
                     std::string wavPath = {}, std::string logPath = {})
        : m_clock(std::move(clock)), m_formats(std::move(formats)), m_wavPath(std::move(wavPath)),
          m_logPath(std::move(logPath)) {}
    ~CPacedSinkDevice() override { finishFiles(); }

    static std::vector<peru::P<peru::media::CAudioFormat>> cdFormat() {
        return {peru::newObject<peru::media::CAudioFormat>(44100, 16, 2)};
    }

    peru::String getName() override { return "paced sink"; }
    int32_t getIndex() override { return 0; }
    peru::P<peru::IArray> getSupportedFormats() override {
        peru::P<peru::IArray> list;
        peru::newArray(list);
        for (auto& format : m_formats)
            list->add(format.get());
        return list;
    }
    /// The format asked for exactly, or null.
    peru::P<peru::media::CAudioFormat> findFormat(int32_t rate, int32_t bytesPerSample,
                                                  int32_t channels) override {
        for (auto& format : m_formats)
            if (format->getSampleRate() == rate && format->getBytesPerSample() == bytesPerSample &&
                format->getChannelCount() == channels)
                return format;
        return nullptr;
    }
    peru::P<peru::media::CAudioFormat> getFormat() override {
        std::lock_guard<std::mutex> locked(m_lock);
        return m_format;
    }
    bool isDefault() override { return true; }
    void open(const peru::P<peru::media::CAudioFormat>& format) override {
        std::lock_guard<std::mutex> locked(m_lock);
        m_format = format;
        m_stepBytes = format->getSampleRate() / 100 * format->getChannelCount() *
                      format->getBytesPerSample();
        ++m_openCount;
    }
    void close() override {
        std::lock_guard<std::mutex> locked(m_lock);
        advance();
        m_format = nullptr;
        m_state = 0;
    }
    bool isOpen() override {
        std::lock_guard<std::mutex> locked(m_lock);
        return m_format != nullptr;
    }
    int32_t getState() override {
        std::lock_guard<std::mutex> locked(m_lock);
        advance();
        return m_state;
    }
    double getTime() override {
        std::lock_guard<std::mutex> locked(m_lock);
        advance();
        return m_format ? m_pauseOffset + double(m_playedSincePlay) / bytesPerSecond() : m_pauseOffset;
    }
    double getVolume() override { return m_volume; }
    void setVolume(double volume) override { m_volume = volume; }

    void play() override {
        std::lock_guard<std::mutex> locked(m_lock);
        advance();
        if (m_state == 1 || !m_format)
            return;
        m_state = 1;
        m_lastStep = m_clock();
    }
    void stop() override {
        // Outside the lock: the hook may wait for another thread that uses this device.
        if (std::function<void()> hook = takeBeforeStop())
            hook();
        std::lock_guard<std::mutex> locked(m_lock);
        advance();
        m_state = 0;
        m_queue.clear();
        m_pauseOffset = 0;
        m_playedSincePlay = 0;
    }
    void pause() override {
        std::lock_guard<std::mutex> locked(m_lock);
        advance();
        if (m_state != 1)
            return;
        m_pauseOffset += m_format ? double(m_playedSincePlay) / bytesPerSecond() : 0;
        m_playedSincePlay = 0;
        m_state = 2;
        ++m_pauseCount;
    }
    int64_t getBufferedBytes() override {
        std::lock_guard<std::mutex> locked(m_lock);
        advance();
        return int64_t(m_queue.size());
    }
    void write(const void* data, int32_t size) override {
        std::lock_guard<std::mutex> locked(m_lock);
        advance();
        if (data && size > 0)
            m_queue.insert(m_queue.end(), static_cast<const char*>(data),
                           static_cast<const char*>(data) + size);
    }

    /// Every queued byte played so far, in order.
    std::string getPlayedBytes() {
        std::lock_guard<std::mutex> locked(m_lock);
        advance();
        return m_played;
    }
    /// Runs hook once, on the thread of the next stop, before the device stops (a test widens
    /// the window between what that thread did before and what the stop ends).
    void runOnceBeforeStop(std::function<void()> hook) {
        std::lock_guard<std::mutex> locked(m_lock);
        m_beforeStop = std::move(hook);
    }
    int getPauseCount() {
        std::lock_guard<std::mutex> locked(m_lock);
        return m_pauseCount;
    }
    /// Writes the WAV file and the log now (also done when the device ends).
    void finishFiles() {
        std::lock_guard<std::mutex> locked(m_lock);
        if (!m_wavPath.empty())
            writeWav();
        if (!m_logPath.empty())
            if (FILE* log = std::fopen(m_logPath.c_str(), "w")) {
                for (auto& [time, offset] : m_log)
                    std::fprintf(log, "%.6f %lld\n", time, static_cast<long long>(offset));
                std::fclose(log);
            }
    }

private:
    std::function<void()> takeBeforeStop() {
        std::lock_guard<std::mutex> locked(m_lock);
        return std::exchange(m_beforeStop, nullptr);
    }

    double bytesPerSecond() const {
        return double(m_format->getSampleRate()) * m_format->getChannelCount() *
               m_format->getBytesPerSample();
    }

    /// Plays the 10-ms steps the clock passed (m_lock held).
    void advance() {
        if (m_state != 1 || !m_format)
            return;
        const double now = m_clock();
        while (now - m_lastStep >= 0.01) {
            m_lastStep += 0.01;
            const size_t real = std::min(m_queue.size(), size_t(m_stepBytes));
            if (real > 0) {
                m_log.emplace_back(m_lastStep, int64_t(m_played.size()));
                m_played.append(m_queue.begin(), m_queue.begin() + std::ptrdiff_t(real));
                m_queue.erase(m_queue.begin(), m_queue.begin() + std::ptrdiff_t(real));
            }
            m_playedSincePlay += int64_t(real);
        }
    }

    void writeWav() const {
        FILE* file = std::fopen(m_wavPath.c_str(), "wb");
        if (!file)
            return;
        auto u32 = [&](uint32_t v) { std::fwrite(&v, 4, 1, file); };
        auto u16 = [&](uint16_t v) { std::fwrite(&v, 2, 1, file); };
        const uint32_t rate = 44100, channels = 2, bits = 16;
        std::fwrite("RIFF", 1, 4, file);
        u32(uint32_t(36 + m_played.size()));
        std::fwrite("WAVEfmt ", 1, 8, file);
        u32(16);
        u16(1);
        u16(channels);
        u32(rate);
        u32(rate * channels * bits / 8);
        u16(channels * bits / 8);
        u16(bits);
        std::fwrite("data", 1, 4, file);
        u32(uint32_t(m_played.size()));
        std::fwrite(m_played.data(), 1, m_played.size(), file);
        std::fclose(file);
    }

    const std::function<double()> m_clock;
    const std::vector<peru::P<peru::media::CAudioFormat>> m_formats;
    const std::string m_wavPath, m_logPath;
    std::mutex m_lock;  // guards everything below
    peru::P<peru::media::CAudioFormat> m_format;
    int32_t m_stepBytes = 0;
    int32_t m_state = 0;
    std::deque<char> m_queue;
    std::string m_played;
    std::vector<std::pair<double, int64_t>> m_log;
    double m_lastStep = 0;
    double m_pauseOffset = 0;
    int64_t m_playedSincePlay = 0;
    double m_volume = 1;
    int m_openCount = 0;
    int m_pauseCount = 0;
    std::function<void()> m_beforeStop;
};

/// An audio system whose only output device is the one given; no input devices.
class CSinkAudioSystem : public peru::CObject, public virtual peru::media::ISystem {
public:
    explicit CSinkAudioSystem(peru::P<peru::media::IAudioOutDevice> device)
        : m_device(std::move(device)) {}
    void refresh() override {}
    peru::P<peru::IArray> getInputDevices() override { return emptyList(); }
    peru::P<peru::IArray> getOutputDevices() override {
        peru::P<peru::IArray> list = emptyList();
        list->add(m_device.get());
        return list;
    }
    peru::P<peru::media::IAudioInDevice> getDefaultInputDevice() override { return nullptr; }
    peru::P<peru::media::IAudioOutDevice> getDefaultOutputDevice() override { return m_device; }
    peru::P<peru::media::IAudioOutDevice> newAudioOutDevice() override { return m_device; }

private:
    static peru::P<peru::IArray> emptyList() {
        peru::P<peru::IArray> list;
        peru::newArray(list);
        return list;
    }
    peru::P<peru::media::IAudioOutDevice> m_device;
};

}  // namespace lumi_test
