// med/media/movie_disc_handler_movie_info.h: the media information of one file as the movie
// engine reports it (its "media-info" XML and its thumbnail).
#pragma once

#include <memory>

#include <wx/gdicmn.h>
#include <wx/string.h>

#include "med/media/wx_movie_disc_image.h"
#include "peru/object.h"
#include "med_export.h"

namespace med {

/// Durations (seconds), sizes, decoders and the thumbnail of a file, read once at
/// construction. Made by `CMovieDiscHandler::readMediaInfoEx` as a `P`; read-only, so any
/// thread may read it. Text that does not parse, or another root than "media-info",
/// leaves every field at 0, false or empty.
class MED_EXPORT CMovieDiscHandlerMovieInfo : public peru::CObject {
public:
    /// xml may be null; thumbnail (copied when non-null) is the engine's picture; a zero
    /// picture width or height becomes the requested thumbnail's.
    CMovieDiscHandlerMovieInfo(const char* xml, const quorvane_picture* thumbnail,
                               int thumbnailWidth, int thumbnailHeight);
    ~CMovieDiscHandlerMovieInfo() override;

    /// Null when the engine gave no picture.
    const CWXMovieDiscImage* getThumbnail() const { return m_thumbnail.get(); }
    wxSize getPictureSize() const { return m_pictureSize; }
    wxSize getDecodedSize() const { return m_decodedSize; }
    double getAudioDuration() const { return m_audioDuration; }
    double getVideoDuration() const { return m_videoDuration; }
    bool isVideoLicenseFree() const { return m_videoLicenseFree; }
    bool isAudioLicenseFree() const { return m_audioLicenseFree; }
    bool isMediaObjectDecoderUsed() const { return m_mediaObjectDecoderUsed; }
    bool isSeekSupported() const { return m_seekSupported; }
    wxString getVideoDecoder() const { return m_videoDecoder; }
    wxString getVideoDecoderDll() const { return m_videoDecoderDll; }
    wxString getAudioDecoder() const { return m_audioDecoder; }
    wxString getAudioDecoderDll() const { return m_audioDecoderDll; }
    wxString getAspectRatioText() const { return m_aspectRatioText; }

private:
    void readXml(const char* xml);

    std::unique_ptr<CWXMovieDiscImage> m_thumbnail;
    wxSize m_pictureSize{0, 0};
    wxSize m_decodedSize{0, 0};
    double m_audioDuration = 0;
    double m_videoDuration = 0;
    bool m_videoLicenseFree = false;
    bool m_audioLicenseFree = false;
    bool m_mediaObjectDecoderUsed = false;
    bool m_seekSupported = false;
    wxString m_videoDecoder;
    wxString m_videoDecoderDll;
    wxString m_audioDecoder;
    wxString m_audioDecoderDll;
    wxString m_aspectRatioText;
};

}  // namespace med
