// authed/data/movie_description.cpp: what every movie kind shares of its
// descriptions: the filled description and the engine record.
#include "authed/data/movie.h"

#include <algorithm>

#include "authed/data/authoring_enums.h"
#include "authed/data/path_manager.h"
#include "moviedisc/handler/movie_disc_handler.h"
#include "moviedisc/infilexml/audio.h"
#include "moviedisc/infilexml/silent_audio.h"
#include "peru/cast.h"
#include "peru/wxutil/path_texts.h"

namespace authed::data {

namespace {

using moviedisc::infilexml::CInfile;
using moviedisc::infilexml::CTrack;
using moviedisc::infilexml::CTracklistBase;

/// Seconds of video a repetition must add for the filling to go on.
constexpr double kShortestRepetition = 0.001;

/// Moves the tracks that start within `duration` (shifted by `offset`) into
/// `target`, cut at `duration`; `end` grows to the latest end. `keep`
/// chooses the tracks.
template <class Keep>
void moveTracks(const CTracklistBase& source, CTracklistBase& target, double offset,
                double duration, double& end, Keep keep) {
    for (int32_t i = 0; i < source.getTrackCount(); ++i) {
        peru::P<CTrack> track = source.getTrack(i);
        if (!keep(*track))
            continue;
        const double start = track->getStart() + offset;
        if (start > duration)
            continue;
        if (duration < start + track->getDuration())
            track->setDuration(duration - start);
        track->setStart(start);
        end = std::max(end, start + track->getDuration());
        target.addTrack(track);
    }
}

bool isAudible(const CTrack& track) {
    auto* audio = peru::query<moviedisc::infilexml::CAudio>(track.getItem().get());
    return audio && !audio->isSilent();
}

/// The string's bytes in the code page (UTF-8); the null string gives "".
std::string codePageBytes(const peru::String& text) {
    if (text->isNull())
        return std::string();
    peru::String bytes = text.toCodePage();
    if (!bytes->getData())
        return std::string();
    return std::string(static_cast<const char*>(bytes->getData()), size_t(bytes->getByteLength()));
}

std::string baseUriText(const wxFileName& folder) {
    const wxString path = folder.GetFullPath();
    if (path.empty())
        return "file:///c:/";
    return std::string(wxutil::pathToURIText(path).utf8_str());
}

}  // namespace

peru::P<CInfile> CMovie::writeFilledDescription(double startTime, double duration) {
    peru::P<CInfile> result = CInfile::create();
    double videoOffset = 0;
    double audioOffset = 0;
    double videoEnd = 0;
    double audioEnd = 0;
    if (duration > 0) {
        for (;;) {
            peru::P<CInfile> part = writeDescription(startTime);
            if (!part)
                break;
            const double endBefore = videoEnd;
            moveTracks(*part->getVideoTracklist(), *result->getVideoTracklist(), videoOffset,
                       duration, videoEnd, [](const CTrack&) { return true; });
            moveTracks(*part->getAudioTracklist(), *result->getAudioTracklist(), audioOffset,
                       duration, audioEnd, isAudible);
            videoOffset = audioOffset = videoEnd;
            // A repetition that adds no video, or less than a millisecond of it (a
            // damaged stored length), would repeat for ever.
            if (videoEnd >= duration || videoEnd < endBefore + kShortestRepetition)
                break;
        }
    }
    result->getVideoTracklist()->setDuration(videoEnd);
    result->getAudioTracklist()->setDuration(videoEnd);
    result->getAudioTracklist()->setNormalize(m_normalizeAudio);
    if (result->getAudioTracklist()->isEmpty()) {
        peru::P<CTrack> silence = CTrack::create(0, 0, duration);
        silence->setItem(peru::newObject<moviedisc::infilexml::CSilentAudio>(duration));
        result->getAudioTracklist()->addTrack(silence);
    }
    return result;
}

void CMovie::fillBaseUris(moviedisc::handler::SAnimationNodeParams& record) {
    record = moviedisc::handler::SAnimationNodeParams{};
    peru::P<CPathManager> paths = getPathManager();
    m_filterBaseUri = baseUriText(paths->getFirstFolder());
    m_animationBaseUri = baseUriText(paths->getSecondFolder());
    m_themeBaseUri = baseUriText(paths->getThirdFolder());
    record.filterBaseUri = m_filterBaseUri.c_str();
    record.animationBaseUri = m_animationBaseUri.c_str();
    record.themeBaseUri = m_themeBaseUri.c_str();
}

void CMovie::fillAnimationInfo(moviedisc::handler::SAnimationNodeParams& record,
                               double startTime, int32_t width, int32_t) {
    fillBaseUris(record);
    record.frameRateNum = 25;
    record.frameRateDen = 1;
    record.width = width;
    record.height = getRecordHeight(width);
    // The code page is UTF-8, so the kinds that hand the engine UTF-8 get
    // the same bytes.
    m_descriptionText.clear();
    if (peru::P<CInfile> description = writeDescription(startTime))
        m_descriptionText = codePageBytes(description->getVideoXml());
    record.infile = m_descriptionText.c_str();
    static const char kNoBase[] = "C:\\";
    record.baseUri = kNoBase;
}

int32_t CMovie::getRecordHeight(int32_t width) const {
    return int32_t(width * ScreenTypeHeightRatio(m_screenType));
}

}  // namespace authed::data
