// med/production/writers/tracklist_movie_disc_xml_writer.cpp: slide and clip layers of the
// plain movie description.
#include "med/production/writers/tracklist_movie_disc_xml_writer.h"

#include <algorithm>

#include "med/core/durations.h"
#include "med/effects/extra_params_impl.h"
#include "med/effects/extra_params_value.h"
#include "med/production/writers/timeline_writer_filters.h"
#include "med/shell/movie_editor_app.h"
#include "moviedisc/infilexml/filter.h"
#include "moviedisc/infilexml/silent_audio.h"
#include "moviedisc/infilexml/track.h"
#include "moviedisc/infilexml/video.h"
#include "peru/wxutil/path_texts.h"
#include "peru/wxutil/wx_string.h"

namespace med {

namespace infilexml = moviedisc::infilexml;

// Turns pictures, blank slides and clip stretches into video tracks with matching sound tracks.
// Pictures and blanks build a plug-in filter and pass it to addSlideLayer; addVideo splits a clip
// at its cuts and passes each stretch to addClipSegment. Both helpers push m_duration out to the
// latest end and advance m_slideIndex, so the indices follow the order of the calls. The base
// writer lays the music over the result and prints it at output time.
CTracklistMovieDiscXmlWriter::CTracklistMovieDiscXmlWriter(bool)
    : CTracklistMovieDiscXmlWriter(SMovieDiscWriterServices::fromApp(),
                                   getMovieEditorApp()->isMusicEnabled()) {}

CTracklistMovieDiscXmlWriter::CTracklistMovieDiscXmlWriter(const SMovieDiscWriterServices& services,
                                                           bool musicEnabled)
    : CMovieDiscWriterBase(services), m_musicEnabled(musicEnabled) {}

CTracklistMovieDiscXmlWriter::~CTracklistMovieDiscXmlWriter() = default;

// Only the file and the rotation reach the plug-in; the colour, shadow and Ken Burns settings have
// no effect here. A null filter is still passed on, so that the slide keeps its time and its
// index.
void CTracklistMovieDiscXmlWriter::addPicture(const wxFileName& file, double, double start,
                                              double length, double rotation, const wxColour&, bool,
                                              bool, bool, IExtraParams*) {
    peru::P<infilexml::CFilter> filter;
    if (const peru::P<CPluginItem> plugin = getServices().plugins->getSpecialTransition2()) {
        filter = peru::newObject<infilexml::CFilter>(length,
                                                     wxutil::fromWxString(pluginFilePath(*plugin)));
        peru::P<CExtraParamsImpl> params = CExtraParamsImpl::create();
        params->add(CExtraParamsURIValue::create("first", file));
        params->add(CExtraParamsFloatValue::create("rotation", rotation));
        params->addToFilter(*filter);
    } else {
        logMissingPlugin("A picture", 2);
    }
    addSlideLayer(start, length, filter);
}

void CTracklistMovieDiscXmlWriter::addBlankItem(const CEmptyItemData& blank, double, double start,
                                                double length, bool) {
    peru::P<infilexml::CFilter> filter;
    if (const peru::P<CPluginItem> plugin = getServices().plugins->getSpecialFilter106())
        filter = createBlankFilter(*plugin, blank, length);
    else
        logMissingPlugin("A blank slide", 106);
    addSlideLayer(start, length, filter);
}

void CTracklistMovieDiscXmlWriter::addSlideLayer(double start, double length,
                                                 const peru::P<infilexml::CFilter>& filter) {
    // Raised even for a null filter, so a slide without a picture counts towards the movie length:
    // start 8 and length 5 make it at least 13.
    m_duration = std::max(m_duration, start + length);
    if (filter && getInfile()->getVideoTracklist())
        addVideoTrack(m_slideIndex, start, length, filter);
    if (peru::P<infilexml::CAudioTracklist> audio = getInfile()->getAudioTracklist()) {
        peru::P<infilexml::CSilentAudio> silence = peru::newObject<infilexml::CSilentAudio>(length);
        peru::P<infilexml::CTrack> track = infilexml::CTrack::create(m_slideIndex, start, length);
        track->setItem(silence);
        audio->addTrack(track);
        setLastAudio(silence);
    }
    // Advances once per slide whatever was written, since the video and the sound track above
    // share one index.
    ++m_slideIndex;
}

// `length` is the playing time with the cuts already taken out. With position 20, sourceStart 0,
// length 10 and one cut (4, 6), the loop writes source 0 to 4 at 20 and the last call writes
// source 6 to 12 at 24. A cut must not begin before sourceStart or the end of the previous cut, or
// its segment length turns negative.
void CTracklistMovieDiscXmlWriter::addVideo(const wxFileName& file, const CutList& cuts,
                                            double position, double sourceStart, double length,
                                            double fade, bool withSound, IExtraParams*) {
    // From the first clip on, placeMusic no longer lays one silent track over a movie that has no
    // music.
    m_silenceWithoutMusic = false;
    double from = sourceStart;
    double written = 0.0;
    for (const auto& [cutFrom, cutTo] : cuts) {
        const double segment = cutFrom - from;
        // The 0.0 makes addClipSegment use its 1 s fades at a cut; the caller's fade goes to the
        // last stretch alone.
        addClipSegment(file, position, from, segment, 0.0, withSound);
        position += segment;
        written += segment;
        from = cutTo;
    }
    // Also runs for a clip without cuts, where it writes the whole length in one piece.
    addClipSegment(file, position, from, length - written, fade, withSound);
}

void CTracklistMovieDiscXmlWriter::addClipSegment(const wxFileName& file, double position,
                                                  double from, double length, double fade,
                                                  bool withSound) {
    m_duration = std::max(m_duration, position + length);
    const peru::String source = wxutil::fromWxString(wxutil::pathToURIText(file.GetFullPath()));
    if (getInfile()->getVideoTracklist())
        addVideoTrack(m_slideIndex, position, length,
                      peru::newObject<infilexml::CVideo>(from, length, source));

    peru::P<infilexml::CAudio> sound;
    // Silence stands in for a clip without sound, so the fades and the track below are handled the
    // same way for both.
    if (withSound)
        sound = infilexml::CAudio::create(from, length, source);
    else
        sound = peru::newObject<infilexml::CSilentAudio>(length);
    const bool noFade = isNearlyEqual(fade, 0.0);
    // The first segment this writer gets fades in over 1 s even when a fade is given: a fade of
    // 2.5 means 1.0 in and 2.5 out there, but 2.5 both ways on a later segment.
    sound->setFadeIn(m_firstClip || noFade ? 1.0 : fade);
    sound->setFadeOut(noFade ? 1.0 : fade);
    // Registered even when no track will hold it; if there is music to lay, placeMusic later
    // registers its own last title instead.
    setLastAudio(sound);
    // Chosen music replaces the clips' own sound.
    peru::P<infilexml::CAudioTracklist> audio = getInfile()->getAudioTracklist();
    if (audio && !m_musicEnabled) {
        peru::P<infilexml::CTrack> track =
            infilexml::CTrack::create(m_slideIndex, position, length);
        track->setItem(sound);
        audio->addTrack(track);
    }
    ++m_slideIndex;
    m_firstClip = false;
}

}  // namespace med
