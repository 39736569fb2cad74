// authed/data/movie_file.cpp: the video-file movie.
#include "authed/data/movie_file.h"

#include "moviedisc/infilexml/audio.h"
#include "moviedisc/infilexml/silent_audio.h"
#include "moviedisc/infilexml/video.h"
#include "peru/cast.h"
#include "peru/wxutil/path_texts.h"
#include "peru/wxutil/wx_string.h"
#include "peru/wxutil/xml_values.h"

namespace authed::data {

using moviedisc::infilexml::CInfile;
using moviedisc::infilexml::CTrack;

CMovieFile::CMovieFile() = default;

CMovieFile::~CMovieFile() = default;

void CMovieFile::writeXml(wxXmlNode* node, graphics::IResourceOutputStore* store) {
    CMovie::writeXml(node, store);
    wxutil::writeFileNameNode(node, "filename", m_fileName);
}

void CMovieFile::readXml(const wxXmlNode* node, graphics::IResourceInputStore* store) {
    CMovie::readXml(node, store);
    wxutil::readFileNameNode(node, "filename", m_fileName);
}

void CMovieFile::copyMovieFrom(CMovie* other) {
    CMovie::copyMovieFrom(other);
    // The query gives null when `other` is another kind of movie. Then only what `CMovie` copies
    // is taken over, and the present file name stays.
    if (auto* file = peru::query<CMovieFile>(other))
        m_fileName = file->m_fileName;
}

peru::P<CMovie> CMovieFile::createInstance() const { return peru::newObject<CMovieFile>(); }

peru::P<CInfile> CMovieFile::writeDescription(double) {
    const double duration = getDuration();
    peru::P<CInfile> description = CInfile::create();
    description->getVideoTracklist()->setId(peru::String("movie0"));
    description->getVideoTracklist()->setDuration(duration);
    description->getAudioTracklist()->setId(peru::String("audio0"));
    description->getAudioTracklist()->setDuration(duration);
    description->getAudioTracklist()->setNormalize(getNormalizeAudio());

    // One URI text serves both tracks: the video item and, if the file has sound, the audio item
    // name the same source.
    const peru::String source =
        wxutil::fromWxString(wxutil::pathToURIText(m_fileName.GetFullPath()));
    auto video = peru::newObject<moviedisc::infilexml::CVideo>(0.0, duration, source);
    // Pixels of 4:3 stretch a 4:3 picture to 16:9, since 4/3 x 4/3 = 16/9. Without the flag no
    // pixel aspect is forced.
    if (getTreat169()) {
        video->setForcedPixelAspectNum(4);
        video->setForcedPixelAspectDen(3);
    }
    peru::P<CTrack> videoTrack = CTrack::create(0, 0, duration);
    videoTrack->setItem(video);
    description->getVideoTracklist()->addTrack(videoTrack);

    peru::P<CTrack> audioTrack = CTrack::create(0, 0, duration);
    // The audio item has the sound's own length, which may differ from the movie's, while the
    // track around it spans the whole duration. A file without sound still gets an audio track,
    // filled with silence of the movie's length.
    if (getAudioDuration() > 0)
        audioTrack->setItem(moviedisc::infilexml::CAudio::create(0, getAudioDuration(), source));
    else
        audioTrack->setItem(peru::newObject<moviedisc::infilexml::CSilentAudio>(duration));
    description->getAudioTracklist()->addTrack(audioTrack);
    return description;
}

int32_t CMovieFile::getRecordHeight(int32_t width) const {
    // This also keeps the division below from meeting a zero height or a zero ratio.
    if (getWidth() <= 0 || getHeight() <= 0)
        return CMovie::getRecordHeight(width);
    // The result is truncated: a 1280 x 1024 file has the ratio 1.25, so a width of 401 gives
    // 320.8 and returns 320.
    return int32_t(width / (double(getWidth()) / double(getHeight())));
}

}  // namespace authed::data
