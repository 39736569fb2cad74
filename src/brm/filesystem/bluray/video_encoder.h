// brm/filesystem/bluray/video_encoder.h: the parallel M2TS stream encoder of a Blu-ray
// disc: one MPEG-2/LPCM stream and one muxer metadata file per movie and menu background,
// several at once, each graph optionally in its own render worker.
#pragma once

#include "brm_filesystem_bluray_export.h"

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "brm/discmenuxml/display_settings.h"
#include "brm/discmenuxml/infile.h"
#include "brm/filesystem/bluray/disc_space.h"
#include "brm/filesystem/i_disc_creator_listener.h"
#include "brm/filesystem/i_video_encoder.h"
#include "mge/encoder_info.h"
#include "moviedisc/handler/movie_disc_handler.h"
#include "peru/i_mutex.h"
#include "peru/i_uri.h"
#include "peru/object.h"
#include "peru/p.h"

namespace brm::filesystem::bluray {

class CVideoEncoderConcurrentGraphListener;
class CVideoEncoderConcurrentGraphListenerItem;

/// Encodes every infile of type movie or background into "<id>.m2ts" and
/// "<id>-metadata.xml" in the output folder, with one common quality factor that fits the
/// disc's free bytes. Made by `createVideoEncoder` (or `peru::newObject`); `setListener`
/// and `encode` run on the disc production's thread, while the listener hears from the
/// encoding threads at once. `encode` raises `brm::filesystem::CError`: "map error" for an
/// infile id that cannot name a file (before anything is encoded), the engine's report
/// ("String: ... What: ... Xml:") when the movie engine refuses, "mge error" with the graph
/// XML and framework log when a graph fails (unless the user aborted), `CEncodeError` for a
/// run that failed without a report; `peru::CError`s pass on.
class BRM_FILESYSTEM_BLURAY_EXPORT CVideoEncoder : public peru::CObject,
                                                   public virtual IVideoEncoder {
public:
    /// Phase of the stream start and end reports.
    static constexpr int32_t kStreamPhase = 3;
    /// Longest infile id (bytes) that names a file.
    static constexpr size_t kMaxIdBytes = 200;

    /// The free bytes come as two halves, low first; 0 means no limit. `engine` null: the
    /// process-wide movie engine binding, taken at `encode`.
    CVideoEncoder(bool inWorkers, peru::P<brm::discmenuxml::CDisplaySettings> display,
                  int32_t availableLow, int32_t availableHigh,
                  peru::P<brm::discmenuxml::CInfiles> infiles, const peru::IURI* filterBase,
                  const peru::IURI* animationBase, const peru::IURI* themeBase,
                  peru::P<moviedisc::handler::CMovieDiscHandler> engine = nullptr);
    ~CVideoEncoder() override;

    void encode(const peru::IURI* outputFolder, const peru::IURI* unused1,
                const peru::IURI* unused2, const peru::IURI* unused3,
                TOutputMap& outputMap) override;
    /// Null: nothing is heard and the encoding counts as not aborted.
    void setListener(IDiscCreatorListener* listener) override;

    /// At most this many movies at once; 0 (the default) means one per hardware thread.
    void setParallelWorkers(int32_t workers) { m_workers = workers; }

    /// The settings of a movie's video stream; registers its progress item.
    mge::SVideoEncoderInfo makeVideoEncoderInfo(const brm::discmenuxml::CInfile& infile,
                                                int32_t bitrate, int32_t position);
    /// The settings of a movie's sound; with "normalize-audio" it registers an audio item.
    mge::SAudioEncoderInfo makeAudioEncoderInfo(const brm::discmenuxml::CInfile& infile,
                                                int32_t position);
    /// The movie's share of the work: its duration, more for large or background movies.
    double getMovieCost(const brm::discmenuxml::CInfile& infile) const;
    /// The video bitrate (bits per second) of the movie at `position`.
    int32_t getBitrate(int32_t position) const { return m_bitrates.at(size_t(position)); }
    int32_t getMovieCount() const { return int32_t(m_bitrates.size()); }
    double getTotalCost() const { return m_totalCost; }
    peru::P<CVideoEncoderConcurrentGraphListener> getConcurrentListener() const;

private:
    struct SRun;

    bool isNtsc() const;
    /// Keeps a description text for as long as the encoder lives; the answer stays valid.
    const char* keepText(std::string text);
    void checkInfiles() const;
    void encodeMovie(SRun& run, int32_t index);

    peru::P<brm::discmenuxml::CInfiles> m_infiles;
    peru::P<IDiscCreatorListener> m_listener;
    double m_totalCost = 0;
    peru::P<peru::IMutex> m_textLock;  // guards m_texts
    std::deque<std::string> m_texts;   // never moved once stored: settings point into them
    std::string m_filterBase;
    std::string m_animationBase;
    std::string m_themeBase;
    bool m_inWorkers;
    peru::P<brm::discmenuxml::CDisplaySettings> m_display;
    peru::P<CVideoEncoderConcurrentGraphListener> m_concurrent;
    std::vector<int32_t> m_bitrates;   // by position
    std::vector<int32_t> m_positions;  // by list index; -1 for infiles not encoded
    int32_t m_workers = 0;
    peru::P<moviedisc::handler::CMovieDiscHandler> m_engine;
};

/// The movies and menu backgrounds of `infiles` that the encoder makes streams of, in
/// their order.
BRM_FILESYSTEM_BLURAY_EXPORT std::vector<SDiscMovie>
discMoviesOf(const brm::discmenuxml::CInfiles& infiles);

/// What the disc of `infiles` needs on a disc with `freeBytes` free: the bytes at the
/// factor the encoder will choose and whether even the lowest factor fits.
struct SDiscNeed {
    int64_t bytes = 0;
    bool fits = false;
};
BRM_FILESYSTEM_BLURAY_EXPORT SDiscNeed discNeedOf(const brm::discmenuxml::CDisplaySettings& display,
                                                  const brm::discmenuxml::CInfiles& infiles,
                                                  int64_t freeBytes);

/// A new encoder over the process-wide movie engine binding.
BRM_FILESYSTEM_BLURAY_EXPORT peru::P<IVideoEncoder>
createVideoEncoder(bool inWorkers, peru::P<brm::discmenuxml::CDisplaySettings> display,
                   int32_t availableLow, int32_t availableHigh,
                   peru::P<brm::discmenuxml::CInfiles> infiles, const peru::IURI* filterBase,
                   const peru::IURI* animationBase, const peru::IURI* themeBase);

}  // namespace brm::filesystem::bluray
