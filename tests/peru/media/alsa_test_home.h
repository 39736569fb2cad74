// peru/media/alsa_test_home.h: a home folder whose ALSA configuration gives
// PortAudio three devices without sound hardware: "lumi_silent" (the null
// device), "lumi_file" (playback written as raw PCM to played.raw) and
// "lumi_capture" (capture read from the named pipe capture.fifo, which the
// test holds open and fills).
#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <string>
#include <thread>

#include "support/pinned_environment.h"
#include "support/pinned_home.h"

namespace lumi_test {

/// Make it before the audio system: opening the capture device opens the
/// pipe, which would wait for a writer. ALSA's null device does not pace in
/// real time, so playback runs far faster than real time; the pipe paces
/// capture.
class CAlsaTestHome : public CPinnedHome {
public:
    CAlsaTestHome() {
        m_environment.set("JACK_NO_START_SERVER", "1");
        mkfifo(fifoPath().c_str(), 0600);
        m_writer = open(fifoPath().c_str(), O_RDWR | O_NONBLOCK);
        std::ofstream(home(".asoundrc"))
            << "pcm.lumi_silent { type null }\n"
            << "pcm.lumi_file { type file slave.pcm \"null\" file \"" << playedPath()
            << "\" format \"raw\" }\n"
            << "pcm.lumi_capture { type file slave.pcm \"null\" file \"/dev/null\" infile \""
            << fifoPath() << "\" format \"raw\" }\n";
    }
    ~CAlsaTestHome() {
        stopFeedingSilence();
        if (m_writer >= 0)
            close(m_writer);
    }

    std::string fifoPath() const { return home("capture.fifo"); }
    std::string playedPath() const { return home("played.raw"); }

    /// Writes all of `bytes` into the pipe (waiting while it is full).
    void feed(const std::string& bytes) {
        for (size_t at = 0; at < bytes.size();) {
            ssize_t written = ::write(m_writer, bytes.data() + at, bytes.size() - at);
            if (written > 0)
                at += static_cast<size_t>(written);
            else
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    /// Keeps the pipe filled with zeros, so that a capture thread waiting in
    /// a read can finish while a stream is stopped.
    void startFeedingSilence() {
        m_feeding = true;
        m_feeder = std::thread([this] {
            const std::string zeros(4096, '\0');
            while (m_feeding) {
                if (::write(m_writer, zeros.data(), zeros.size()) <= 0)
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        });
    }
    /// Stops feeding and drops what the pipe still holds.
    void stopFeedingSilence() {
        m_feeding = false;
        if (m_feeder.joinable())
            m_feeder.join();
        char buffer[4096];
        while (m_writer >= 0 && ::read(m_writer, buffer, sizeof buffer) > 0) {
        }
    }

private:
    CPinnedEnvironment m_environment;
    int m_writer = -1;
    std::atomic<bool> m_feeding{false};
    std::thread m_feeder;
};

/// Polls `condition` every millisecond for up to ten seconds.
template <class TCondition> bool waitFor(TCondition condition) {
    for (int i = 0; i < 10000; ++i) {
        if (condition())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return condition();
}

}  // namespace lumi_test
