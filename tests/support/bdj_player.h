// support/bdj_player.h: a player over libbluray for the disc's menu application: it starts
// a BDMV folder as a player does (bd_play), keeps the graphics plane from libbluray's ARGB
// overlay call-back, records the title and playlist events while it reads the streams on a
// thread of its own, and presses the remote's keys. libbluray runs the BD-J application in
// its Java runtime (JAVA_HOME, Debian's JDK when unset). Tests using it link libbluray.
#pragma once

#include <libbluray/bluray.h>
#include <libbluray/keys.h>
#include <libbluray/log_control.h>
#include <libbluray/overlay.h>
#include <stdlib.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace lumi_test {

/// The graphics plane as flushed by the application, 0xAARRGGBB pixels.
struct SBdjFrame {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;
    uint64_t number = 0;  // counts the flushes of a player, from 1
    std::chrono::steady_clock::time_point flushed;

    uint32_t at(int x, int y) const { return pixels[size_t(y) * size_t(width) + size_t(x)]; }
};

struct SBdjEvent {
    uint32_t type = 0;  // BD_EVENT_...
    uint32_t param = 0;
    uint64_t number = 0;  // counts the events of a player, from 1
};

/// libbluray's log lines of every player in the process (its handler is global).
class CBdjLog {
public:
    static CBdjLog& get() {
        static CBdjLog log;
        return log;
    }
    void add(const char* line) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_lines.emplace_back(line);
    }
    std::vector<std::string> lines() const {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_lines;
    }
    /// The lines logged so far that hold `text`.
    size_t count(const std::string& text, size_t from = 0) const {
        std::lock_guard<std::mutex> lock(m_mutex);
        size_t found = 0;
        for (size_t i = from; i < m_lines.size(); ++i)
            found += m_lines[i].find(text) != std::string::npos;
        return found;
    }
    size_t size() const {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_lines.size();
    }

private:
    mutable std::mutex m_mutex;
    std::vector<std::string> m_lines;  // guarded by m_mutex
};

/// One disc in one libbluray session. Made and used by one test thread; the read thread and
/// libbluray's Java threads only fill the frame and the events, under m_mutex.
class CBdjPlayer {
public:
    explicit CBdjPlayer(const std::string& root) {
        setenv("JAVA_HOME", "/usr/lib/jvm/java-17-openjdk-amd64", 0);
        // The Java runtime's cache and persistent storage stay out of the home folder, in a
        // folder of this player's.
        std::string pattern = std::filesystem::temp_directory_path() / "lumi-bdj-XXXXXX";
        if (mkdtemp(pattern.data()))
            m_state = pattern;
        setenv("LIBBLURAY_CACHE_ROOT", (m_state + "/cache").c_str(), 1);
        setenv("LIBBLURAY_PERSISTENT_ROOT", (m_state + "/persistent").c_str(), 1);
        bd_set_debug_handler([](const char* line) { CBdjLog::get().add(line); });
        bd_set_debug_mask(DBG_CRIT);
        m_bd = bd_open(root.c_str(), nullptr);
        if (m_bd)
            bd_register_argb_overlay_proc(m_bd, this, &CBdjPlayer::onOverlay, nullptr);
    }

    ~CBdjPlayer() {
        m_stop = true;
        if (m_reader.joinable())
            m_reader.join();
        if (m_bd) {
            bd_register_argb_overlay_proc(m_bd, nullptr, nullptr, nullptr);
            bd_close(m_bd);
        }
        std::error_code ignored;  // a folder left behind only costs space in the temp folder
        if (!m_state.empty())
            std::filesystem::remove_all(m_state, ignored);
    }

    CBdjPlayer(const CBdjPlayer&) = delete;
    CBdjPlayer& operator=(const CBdjPlayer&) = delete;

    bool opened() const { return m_bd != nullptr; }
    BLURAY* handle() const { return m_bd; }

    /// Starts the disc at its first playback and reads its streams from then on.
    bool play() {
        m_started = std::chrono::steady_clock::now();
        if (!m_bd || !bd_play(m_bd))
            return false;
        m_reader = std::thread([this] { readStreams(); });
        return true;
    }
    std::chrono::steady_clock::time_point started() const { return m_started; }

    /// A remote key (BD_VK_...), pressed, typed and released.
    void press(uint32_t key) { bd_user_input(m_bd, -1, key); }
    /// The remote's top-menu key.
    void topMenu() { bd_menu_call(m_bd, -1); }

    uint64_t lastFrameNumber() const {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_frame.number;
    }
    uint64_t lastEventNumber() const {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_events.empty() ? 0 : m_events.back().number;
    }

    /// Waits for a frame flushed after frame `after` that `wanted` accepts; false at the limit.
    bool waitFrame(uint64_t after, const std::function<bool(const SBdjFrame&)>& wanted,
                   std::chrono::milliseconds limit, SBdjFrame* found = nullptr) {
        std::unique_lock<std::mutex> lock(m_mutex);
        const auto deadline = std::chrono::steady_clock::now() + limit;
        uint64_t judged = after;
        for (;;) {
            if (m_frame.number > judged) {
                judged = m_frame.number;
                if (wanted(m_frame)) {
                    if (found)
                        *found = m_frame;
                    return true;
                }
            }
            if (m_changed.wait_until(lock, deadline) == std::cv_status::timeout &&
                m_frame.number == judged)
                return false;
        }
    }

    /// Waits for an event after event `after` of the type (and parameter, unless -1).
    bool waitEvent(uint64_t after, uint32_t type, int64_t param, std::chrono::milliseconds limit,
                   SBdjEvent* found = nullptr) {
        std::unique_lock<std::mutex> lock(m_mutex);
        const auto deadline = std::chrono::steady_clock::now() + limit;
        for (;;) {
            for (const SBdjEvent& event : m_events)
                if (event.number > after && event.type == type &&
                    (param < 0 || event.param == uint32_t(param))) {
                    if (found)
                        *found = event;
                    return true;
                }
            if (m_changed.wait_until(lock, deadline) == std::cv_status::timeout)
                return false;
        }
    }

    std::vector<SBdjEvent> events() const {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_events;
    }

    /// Waits until libbluray ends the stream (a read answers -1, as at a disc's stop): a
    /// player's demuxer then ends its stream.
    bool waitEnded(std::chrono::milliseconds limit) {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_changed.wait_for(lock, limit, [this] { return m_ended; });
    }

private:
    static void onOverlay(void* handle, const BD_ARGB_OVERLAY* overlay) {
        if (handle && overlay)
            static_cast<CBdjPlayer*>(handle)->overlay(*overlay);
    }

    void overlay(const BD_ARGB_OVERLAY& overlay) {
        if (overlay.plane != BD_OVERLAY_IG)
            return;
        std::lock_guard<std::mutex> lock(m_mutex);
        switch (overlay.cmd) {
        case BD_ARGB_OVERLAY_INIT:
            m_drawing.width = overlay.w;
            m_drawing.height = overlay.h;
            m_drawing.pixels.assign(size_t(overlay.w) * overlay.h, 0);
            break;
        case BD_ARGB_OVERLAY_CLOSE:
            m_drawing.pixels.assign(m_drawing.pixels.size(), 0);
            break;
        case BD_ARGB_OVERLAY_DRAW:
            for (int y = 0; y < overlay.h; ++y)
                for (int x = 0; x < overlay.w; ++x) {
                    const int px = overlay.x + x, py = overlay.y + y;
                    if (px < m_drawing.width && py < m_drawing.height)
                        m_drawing.pixels[size_t(py) * m_drawing.width + px] =
                            overlay.argb[size_t(y) * overlay.stride + x];
                }
            break;
        case BD_ARGB_OVERLAY_FLUSH:
            m_drawing.number = m_frame.number + 1;
            m_drawing.flushed = std::chrono::steady_clock::now();
            m_frame = m_drawing;
            m_changed.notify_all();
            break;
        default:
            break;
        }
    }

    bool ended() const {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_ended;
    }

    void record(const BD_EVENT& event) {
        if (event.event == BD_EVENT_NONE)
            return;
        std::lock_guard<std::mutex> lock(m_mutex);
        // A title at its end or a menu without video says so on every read: once is news.
        if ((event.event == BD_EVENT_IDLE || event.event == BD_EVENT_END_OF_TITLE) &&
            !m_events.empty() && m_events.back().type == event.event &&
            m_events.back().param == event.param)
            return;
        m_events.push_back({event.event, event.param, uint64_t(m_events.size() + 1)});
        m_changed.notify_all();
    }

    /// Reads the streams as a player's demuxer would, so that titles and playlists advance:
    /// at most at a disc's highest rate, 48 Mbit/s (96 KiB every 16 ms).
    void readStreams() {
        std::vector<unsigned char> buffer(6144 * 16);
        while (!m_stop) {
            BD_EVENT event{};
            // After the stream's end only the events are polled (titles the keys start).
            const int read =
                bd_read_ext(m_bd, buffer.data(), ended() ? 0 : int(buffer.size()), &event);
            if (read < 0) {
                std::lock_guard<std::mutex> lock(m_mutex);
                m_ended = true;
                m_changed.notify_all();
            }
            record(event);
            while (bd_get_event(m_bd, &event))
                record(event);
            // Nothing to read (a menu without video, a title at its end): the next look comes
            // a moment later instead of spinning.
            std::this_thread::sleep_for(std::chrono::milliseconds(read > 0 ? 16 : 2));
        }
    }

    std::string m_state;
    BLURAY* m_bd = nullptr;
    std::thread m_reader;
    std::atomic<bool> m_stop{false};
    std::chrono::steady_clock::time_point m_started;
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    SBdjFrame m_drawing;              // guarded by m_mutex
    SBdjFrame m_frame;                // guarded by m_mutex: the last flushed plane
    std::vector<SBdjEvent> m_events;  // guarded by m_mutex
    bool m_ended = false;             // guarded by m_mutex
};

}  // namespace lumi_test
