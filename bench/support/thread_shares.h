// What the threads of this process spent while they were watched, in three shares: the
// calling thread (the one that feeds the encoder in an in-process production, exact by its
// own clock), the threads at a lowered priority (the drawing and its helpers, read from
// /proc ten times a second, so a thread that ends between readings loses at most its last
// tenth of a second), and the rest of the process (the encoder's threads).
#pragma once

#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>

namespace lumi_bench {

/// Processor seconds of the calling thread.
inline double callingThreadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + t.tv_nsec / 1e9;
}

/// User and system seconds of this whole process.
inline double processSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval& t) { return double(t.tv_sec) + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

/// The shares of one watched stretch, in processor seconds. Made on the thread to measure;
/// stop() ends the watch (the destructor too).
class CThreadShares {
public:
    CThreadShares()
        : m_callingBefore(callingThreadSeconds()), m_processBefore(processSeconds()),
          m_ticksPerSecond(double(sysconf(_SC_CLK_TCK))) {
        readNiceThreads(m_niceBefore);
        m_thread = std::thread([this] { watch(); });
    }
    ~CThreadShares() { stop(); }

    /// Ends the watch; call it on the thread that made the object.
    void stop() {
        if (!m_thread.joinable())
            return;
        m_calling = callingThreadSeconds() - m_callingBefore;
        m_done = true;
        m_thread.join();
        readNiceThreads(m_niceAfter);
        m_process = processSeconds() - m_processBefore;
        m_nice = 0;
        for (const auto& [tid, seconds] : m_niceAfter) {
            const auto before = m_niceBefore.find(tid);
            m_nice += seconds - (before == m_niceBefore.end() ? 0 : before->second);
        }
    }

    /// The calling thread's seconds.
    double callingSeconds() const { return m_calling; }
    /// The lowered threads' seconds.
    double loweredSeconds() const { return m_nice; }
    /// The rest of the process (the watch's own reading included, a few milliseconds).
    double otherSeconds() const { return m_process - m_calling - m_nice; }

private:
    /// Adds the seconds of every thread now at a nice value above 0, by thread id (the
    /// largest reading of each is kept).
    void readNiceThreads(std::map<long, double>& seconds) const {
        std::error_code error;
        for (const auto& task : std::filesystem::directory_iterator("/proc/self/task", error)) {
            std::ifstream file(task.path() / "stat");
            std::string text;
            std::getline(file, text);
            // Fields after the parenthesised name: state is field 3, utime 14, stime 15,
            // nice 19.
            const size_t close = text.rfind(')');
            if (close == std::string::npos)
                continue;
            std::istringstream fields(text.substr(close + 2));
            std::string field[17];
            for (std::string& f : field)
                fields >> f;
            if (!fields || std::stol(field[16]) <= 0)
                continue;
            const long tid = std::stol(task.path().filename().string());
            const double s = (std::stod(field[11]) + std::stod(field[12])) / m_ticksPerSecond;
            double& kept = seconds[tid];
            kept = std::max(kept, s);
        }
    }
    void watch() {
        while (!m_done) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            readNiceThreads(m_niceAfter);
        }
    }

    const double m_callingBefore, m_processBefore, m_ticksPerSecond;
    std::map<long, double> m_niceBefore, m_niceAfter;  // the watch thread's until stop()
    double m_calling = 0, m_process = 0, m_nice = 0;
    std::atomic<bool> m_done{false};
    std::thread m_thread;
};

}  // namespace lumi_bench
