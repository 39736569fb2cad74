// quorvane/dvd/title_encoder.cpp: the picture and sound loop of one title. Sound follows
// the pictures in AC-3 frames so that the muxer interleaves them closely; the pictures are
// drawn and converted a few ahead of the encoder, on a thread of their own.
#include "platform/moviedisc/core/dvd/title_encoder.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

#include "platform/moviedisc/core/audio_renderer.h"
#include "platform/moviedisc/core/dvd/dvd_error.h"
#include "platform/moviedisc/core/dvd/program_stream_writer.h"
#include "platform/moviedisc/core/dvd/sound_ahead.h"
#include "platform/moviedisc/core/dvd/status_reporter.h"
#include "platform/moviedisc/core/dvd/title_pictures.h"

namespace quorvane::dvd {

namespace {

using Clock = std::chrono::steady_clock;
/// The preview picture is shown at most this often.
constexpr auto kPictureInterval = std::chrono::milliseconds(500);
/// AC-3 frames encoded ahead at most (32 ms each).
constexpr int kSoundAhead = 8;

/// Sound frames up to the end of picture `pictures` (exclusive) at the format's rate.
int64_t soundFramesUntil(const DvdFormat& format, int64_t pictures) {
    return pictures * int64_t(kAudioSampleRate) * format.rateDen / format.rateNum;
}

class TitleLoop {
public:
    TitleLoop(const std::string& clipId, int index, int count, Description description,
              const TitleSettings& settings, const std::string& path, StatusReporter& reporter,
              OverallProgress& overall, double stillFrom)
        : m_clipId(clipId), m_index(index), m_count(count), m_stillFrom(stillFrom),
          m_format(settings.format), m_reporter(reporter), m_overall(overall),
          m_video(description, videoSettings(settings)),
          m_audio(std::move(description), kAudioSampleRate, settings.baseUri),
          m_writer(path, settings.format, settings.videoRate, clipId) {
        m_audio.checkSoundFiles();
    }

    void run() {
        m_reporter.streamStarted(m_clipId, "video", m_index, m_count);
        m_reporter.streamStarted(m_clipId, "audio", m_index, m_count);
        const int64_t pictures = m_video.frameCount();
        const int64_t soundEnd = soundFramesUntil(m_format, pictures);
        // The sound of every AC-3 frame that begins before the end, then the encoder's rest.
        const int block = m_writer.soundBlockFrames();
        const int64_t blocks = (soundEnd + block - 1) / block;
        SoundAhead sound(blocks, kSoundAhead, [this, block, blocks, soundEnd](int64_t b) {
            return b == blocks ? m_writer.drainSound() : encodeSound(b * block, block, soundEnd);
        });
        TitlePictures drawn(m_video, m_format, m_stillFrom, pictures, m_clipId);
        auto lastPicture = Clock::now() - kPictureInterval;
        int64_t lastSecond = -1;
        for (int64_t p = 0; p < pictures; ++p) {
            const double t = m_video.frameTime(p);
            const TitlePictures::Picture picture = drawn.next();
            if (picture.repeated())
                m_writer.repeatPicture();
            else
                m_writer.writePicture(picture.yuv());
            writeSoundUntil(sound, std::min(soundEnd, soundFramesUntil(m_format, p + 1)));
            ++m_overall.donePictures;
            m_reporter.working();
            if (int64_t(std::floor(t)) > lastSecond) {
                lastSecond = int64_t(std::floor(t));
                m_reporter.streamTime(m_clipId, m_index, double(lastSecond));
                m_reporter.progress(m_overall.fraction());
            }
            if (Clock::now() - lastPicture >= kPictureInterval) {
                lastPicture = Clock::now();
                m_reporter.picture(m_clipId, m_index, picture.bgrx(), m_format.renderWidth,
                                   m_format.height);
            }
        }
        writeSoundUntil(sound, soundEnd);
        m_writer.finish(sound.next());
        m_reporter.streamFinished(m_clipId, "video", m_index, m_count);
        m_reporter.streamFinished(m_clipId, "audio", m_index, m_count);
    }

private:
    static VideoSettings videoSettings(const TitleSettings& s) {
        VideoSettings v;
        v.width = s.format.renderWidth;  // square pixels: pictures keep their shape
        v.height = s.format.height;
        v.rateNum = s.format.rateNum;
        v.rateDen = s.format.rateDen;
        v.baseUri = s.baseUri;
        v.themeBaseUri = s.themeBaseUri;
        v.infiles = s.infiles;
        return v;
    }

    /// Writes whole AC-3 frames until `until` is covered.
    void writeSoundUntil(SoundAhead& sound, int64_t until) {
        for (; m_soundWritten < until; m_soundWritten += m_writer.soundBlockFrames())
            m_writer.writeSound(sound.next());
    }

    /// Renders and encodes `count` sound frames from `first` on, silent past `end` (on the
    /// sound's thread).
    ProgramStreamWriter::SoundPackets encodeSound(int64_t first, int count, int64_t end) {
        m_sound.resize(size_t(count) * 2);
        const int rendered = int(std::clamp<int64_t>(end - first, 0, count));
        std::fill(m_sound.begin(), m_sound.end(), int16_t(0));
        if (rendered > 0)
            m_audio.render(first, rendered, m_sound.data());
        return m_writer.encodeSound(m_sound.data());
    }

    const std::string& m_clipId;
    int m_index, m_count;
    double m_stillFrom;
    DvdFormat m_format;
    StatusReporter& m_reporter;
    OverallProgress& m_overall;
    VideoRenderer m_video;
    AudioRenderer m_audio;
    ProgramStreamWriter m_writer;
    std::vector<int16_t> m_sound;  // the sound thread's
    int64_t m_soundWritten = 0;
};

}  // namespace

int64_t titlePictureCount(const DvdFormat& format, double seconds) {
    return std::max<int64_t>(0, std::llround(seconds * format.rateNum / format.rateDen));
}

void encodeTitle(const std::string& clipId, int index, int count, Description description,
                 const TitleSettings& settings, const std::string& path, StatusReporter& reporter,
                 OverallProgress& overall, double stillFrom) {
    try {
        TitleLoop(clipId, index, count, std::move(description), settings, path, reporter, overall,
                  stillFrom)
            .run();
    } catch (const DvdError&) {
        throw;
    } catch (const EngineError& e) {
        throw DvdError(e.what(), clipId);  // a picture, clip or sound the renderers refused
    }
}

}  // namespace quorvane::dvd
