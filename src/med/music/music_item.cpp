// med/music/music_item.cpp: reading a music title's length and loudness through the engine.
#include "med/music/music_item.h"

#include <algorithm>
#include <cmath>

#include "med/media/movie_disc_handler.h"
#include "med/media/movie_disc_handler_movie_info.h"
#include "med/media/moviedisc_status_frame.h"
#include "med/shell/movie_editor_app.h"
#include "peru/wxutil/path_texts.h"

namespace med {

namespace {

// Measures one music file through the movie engine while the item is constructed, and only then.
// Both public constructors with a file end in `read`, which asks for the length first and then
// either takes the caller's volume factor or has the engine analyse the loudness. Copies take over
// the measured values, so `clone` never calls the engine.
constexpr int kAudioMediaKind = 2;
constexpr double kMaxVolumeFactor = 2.0;

CMovieDiscHandler* applicationHandler() {
    const peru::P<CMovieEditorApp>& app = getMovieEditorApp();
    return app ? app->getMovieDiscHandler() : nullptr;
}

}  // namespace

CMusicItem::CMusicItem(const wxFileName& file, CMoviediscStatusFrame* statusWindow,
                       double volumeFactor)
    : CMusicItem(file, statusWindow, volumeFactor, applicationHandler()) {
    // The delegated constructor has already run `read`, so the flag is known here. It can be true
    // only if a handler was found, which needs an application object. The application's flag is
    // only ever raised here, not reset by a good file.
    if (m_poorDecoderUsed)
        getMovieEditorApp()->setPoorAudioDecoderFound(true);
}

CMusicItem::CMusicItem(const wxFileName& file, CMoviediscStatusFrame* statusWindow,
                       double volumeFactor, CMovieDiscHandler* handler)
    : m_title(file.GetName()), m_path(wxutil::pathToURIText(file.GetFullPath())), m_file(file) {
    // `read` hands m_path to the engine, so it must run after the initialisers.
    read(handler, statusWindow, volumeFactor);
}

CMusicItem::CMusicItem(const CMusicItem& other)
    : peru::CObject(), m_title(other.m_title), m_path(other.m_path), m_file(other.m_file),
      m_duration(other.m_duration), m_volumeFactor(other.m_volumeFactor),
      m_poorDecoderUsed(other.m_poorDecoderUsed) {}

CMusicItem::~CMusicItem() = default;

peru::P<CMusicItem> CMusicItem::clone() const { return peru::newObject<CMusicItem>(*this); }

double CMusicItem::volumeFactorOfGain(double gain) {
    // `std::clamp` would pass NaN through, because every comparison with it is false. Other gains
    // are limited: 3.5 gives 2.0 and -0.2 gives 0.0.
    if (std::isnan(gain))
        return 1.0;
    return std::clamp(gain, 0.0, kMaxVolumeFactor);
}

void CMusicItem::read(CMovieDiscHandler* handler, CMoviediscStatusFrame* statusWindow,
                      double volumeFactor) {
    // The defaults stay without an engine: length 0, so `isValid` is false, and factor 1.0
    // whatever the caller passed.
    if (!handler)
        return;
    peru::P<CMovieDiscHandlerMovieInfo> info =
        handler->readMediaInfoEx(m_path, 0, 0, 0.0, kAudioMediaKind,
                                 statusWindow ? statusWindow->getDecoderProgress() : nullptr);
    if (info) {
        m_duration = info->getAudioDuration();
        m_poorDecoderUsed = info->isMediaObjectDecoderUsed();
    }
    // Both limits count as given, so 0.0 means silence and is not measured; -1.0 fails the test
    // and goes on to the analysis, as NaN does.
    if (volumeFactor >= 0.0 && volumeFactor <= kMaxVolumeFactor) {
        m_volumeFactor = volumeFactor;
        return;
    }
    // Measured even when the file gave no information: the engine answers 1.0 then.
    m_volumeFactor = volumeFactorOfGain(handler->NormalizeAnalyze(m_path.utf8_str(), 0, 0));
}

peru::P<CMusicItem> createMusicItem(const wxString& path, CMoviediscStatusFrame* statusWindow,
                                    double volumeFactor) {
    return peru::newObject<CMusicItem>(wxFileName(path), statusWindow, volumeFactor);
}

}  // namespace med
