// kvr/nodekit/trial_open.cpp: FFmpeg 5.1's MPEG encoders free their rate-control expression
// twice when the second pass refuses its statistics ("requested bitrate is too low",
// "bitrate too low for this video"), so that open is tried where the damage stays.
#include "platform/kvr/nodekit/trial_open.h"

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

extern "C" {
#include <libavutil/log.h>
}

namespace kvr::nodekit {

namespace {

int g_reasonPipe = -1;  // the child's write end

void logToPipe(void *, int level, const char *format, va_list args) {
    if (level > AV_LOG_ERROR)
        return;
    char line[512];
    int n = std::vsnprintf(line, sizeof line, format, args);
    if (n <= 0)
        return;
    size_t size = std::min(size_t(n), sizeof line - 1);
    ssize_t written = write(g_reasonPipe, line, size);
    (void)written;
}

[[noreturn]] void childOpen(AVCodecContext *copy, const AVCodec *codec, int reasonPipe) {
    // A refused open goes on to corrupt the child's heap: the allocator's report is no news.
    int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (null >= 0)
        dup2(null, STDERR_FILENO);
    g_reasonPipe = reasonPipe;
    av_log_set_callback(&logToPipe);
    copy->thread_count = 1;
    _exit(avcodec_open2(copy, codec, nullptr) >= 0 ? 0 : 1);
}

}  // namespace

std::string trialOpenError(const AVCodecContext &settings, const AVCodec *codec) {
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0)
        return {};
    pid_t child = fork();
    if (child < 0) {
        close(fds[0]);
        close(fds[1]);
        return {};
    }
    if (child == 0) {
        close(fds[0]);
        childOpen(const_cast<AVCodecContext *>(&settings), codec, fds[1]);
    }
    close(fds[1]);
    std::string reason;
    char buffer[512];
    for (;;) {
        ssize_t n = read(fds[0], buffer, sizeof buffer);
        if (n > 0 && reason.size() < 4096)
            reason.append(buffer, size_t(n));
        else if (n == 0 || (n < 0 && errno != EINTR))
            break;
    }
    close(fds[0]);
    int status = 0;
    pid_t done;
    do
        done = waitpid(child, &status, 0);
    while (done < 0 && errno == EINTR);
    if (done < 0)  // reaped elsewhere: the child's lines are all there is to go on
        return reason;
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0)
        return {};
    while (!reason.empty() && (reason.back() == '\n' || reason.back() == ' '))
        reason.pop_back();
    return reason.empty() ? std::string("the encoder refused its settings") : reason;
}

}  // namespace kvr::nodekit
