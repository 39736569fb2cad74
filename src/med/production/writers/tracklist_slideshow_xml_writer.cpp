// med/production/writers/tracklist_slideshow_xml_writer.cpp: slides, recordings and fades of
// the slideshow's movie description.
#include "med/production/writers/tracklist_slideshow_xml_writer.h"

#include <algorithm>

#include "med/credits/credits_wizard_result.h"
#include "med/effects/extra_params_impl.h"
#include "med/effects/extra_params_value.h"
#include "med/effects/ken_burns_random_params.h"
#include "med/production/writers/timeline_writer_filters.h"
#include "moviedisc/infilexml/filter.h"
#include "moviedisc/infilexml/track.h"
#include "peru/wxutil/path_texts.h"
#include "peru/wxutil/wx_string.h"

namespace med {

namespace infilexml = moviedisc::infilexml;

// Builds the slideshow's description from pictures, blank slides and recordings, which draw their
// track indices from one counter, m_secondIndex, in call order and extend m_duration as they come.
// With m_fadeInOut set, fades are overlaid on the first slide, before credits that have a
// background, and at the end of the movie. The closing fade is placed from m_duration when output
// is asked for, so the items have to be added before that. Music and printing come from the base
// writer.
CTracklistSlideshowXmlWriter::CTracklistSlideshowXmlWriter(bool, bool useFixedColour,
                                                           const wxColour& fixedColour,
                                                           bool fadeInOut)
    : CTracklistSlideshowXmlWriter(SMovieDiscWriterServices::fromApp(), useFixedColour, fixedColour,
                                   fadeInOut, peru::newObject<CKenBurnsRandomParams>()) {}

// `randomKenBurns` may be null; Ken Burns slides without parameters of their own then get none.
// The one object serves all slides of this writer.
CTracklistSlideshowXmlWriter::CTracklistSlideshowXmlWriter(
    const SMovieDiscWriterServices& services, bool useFixedColour, const wxColour& fixedColour,
    bool fadeInOut, const peru::P<IExtraParams>& randomKenBurns)
    : CMovieDiscWriterBase(services), m_fadeInOut(fadeInOut), m_randomKenBurns(randomKenBurns),
      m_useFixedColour(useFixedColour), m_fixedColour(fixedColour) {}

CTracklistSlideshowXmlWriter::~CTracklistSlideshowXmlWriter() = default;

// Clips leave no trace here: neither the movie length nor an index changes.
void CTracklistSlideshowXmlWriter::addVideo(const wxFileName&, const CutList&, double, double,
                                            double, double, bool, IExtraParams*) {}

void CTracklistSlideshowXmlWriter::addPicture(const wxFileName& file, double, double start,
                                              double length, double rotation,
                                              const wxColour& colour, bool useKenBurns,
                                              bool castShadows, bool,
                                              IExtraParams* kenBurnsParams) {
    m_duration = std::max(m_duration, start + length);
    // A shadow cannot be seen on black.
    if (colour.Red() == 0 && colour.Green() == 0 && colour.Blue() == 0)
        castShadows = false;
    // Taken before the plug-in is known to exist, so a skipped picture still uses up its index, as
    // it does its time.
    const int32_t index = m_secondIndex++;
    const peru::P<CPluginItem> plugin = useKenBurns
                                            ? getServices().plugins->getSpecialTransition3()
                                            : getServices().plugins->getSpecialTransition2();
    if (!plugin) {
        logMissingPlugin("A picture", useKenBurns ? 3 : 2);
    } else {
        auto filter = peru::newObject<infilexml::CFilter>(
            length, wxutil::fromWxString(pluginFilePath(*plugin)));
        peru::P<CExtraParamsImpl> params = CExtraParamsImpl::create();
        params->add(CExtraParamsBooleanValue::create("enableshadow", castShadows));
        params->add(CExtraParamsFloatValue::create("rotation", rotation));
        // The fixed colour replaces the slide's own for pictures only; addBlankItem keeps the
        // colour of the blank.
        params->add(CExtraParamsStringValue::create(
            "color", htmlColourText(m_useFixedColour ? m_fixedColour : colour)));
        params->add(CExtraParamsURIValue::create("first", file));
        params->addToFilter(*filter);
        // Parameters given by the caller win and are written even when useKenBurns is false. The
        // shared random set is for Ken Burns slides that come without any.
        if (kenBurnsParams)
            kenBurnsParams->addToFilter(*filter);
        else if (useKenBurns && m_randomKenBurns)
            m_randomKenBurns->addToFilter(*filter);
        addVideoTrack(index, start, length, filter);
    }
    // Called even when the picture was skipped, so the opening fade belongs to the first slide by
    // call order, drawn or not.
    fadeInFirstSlide(start, length);
}

void CTracklistSlideshowXmlWriter::addBlankItem(const CEmptyItemData& blank, double, double start,
                                                double length, bool) {
    m_duration = std::max(m_duration, start + length);
    const int32_t index = m_secondIndex++;
    if (const peru::P<CPluginItem> plugin = getServices().plugins->getSpecialFilter106())
        addVideoTrack(index, start, length, createBlankFilter(*plugin, blank, length));
    else
        logMissingPlugin("A blank slide", 106);
    fadeInFirstSlide(start, length);
}

void CTracklistSlideshowXmlWriter::addRecording(const wxFileName& file, double start,
                                                double duration, bool, double) {
    // A recording that outlasts the slides lengthens the movie: slides up to 30 and a recording
    // from 25 for 8 s give 33.
    m_duration = std::max(m_duration, start + duration);
    const int32_t index = m_secondIndex++;
    peru::P<infilexml::CAudioTracklist> audio = getInfile()->getAudioTracklist();
    // Without an audio list the recording still counts in the movie length and takes an index.
    if (!audio)
        return;
    // The recording plays at its own level: the volume stays the element's default.
    peru::P<infilexml::CAudio> sound = infilexml::CAudio::create(
        0.0, duration, wxutil::fromWxString(wxutil::pathToURIText(file.GetFullPath())));
    sound->setFadeIn(1.0);
    sound->setFadeOut(1.0);
    peru::P<infilexml::CTrack> track = infilexml::CTrack::create(index, start, duration);
    track->setItem(sound);
    // setLastAudio is not called, so adding a recording does not change which sound gets the
    // closing fade-out.
    audio->addTrack(track);
}

void CTracklistSlideshowXmlWriter::addCredits(CCreditsWizardResult& credits, double start,
                                              double duration, int32_t noMusic) {
    CMovieDiscWriterBase::addCredits(credits, start, duration, noMusic);
    // The fade ends where the credits begin: credits at 12 get one from 11 to 12. Credits at 1 s
    // or earlier get none, as the fade would have to start at 0 or before.
    if (m_fadeInOut && credits.getBackgroundType() != bt_transparent && start - 1.0 > 0.0)
        addFadeOverlay(false, start - 1.0, 1.0);
}

wxString CTracklistSlideshowXmlWriter::toXmlText() {
    // Has to come before the base call, which turns the description into text; a track added
    // afterwards would be absent from it.
    addEndFade();
    return CMovieDiscWriterBase::toXmlText();
}

std::string CTracklistSlideshowXmlWriter::getInfileBytes() {
    addEndFade();
    return CMovieDiscWriterBase::getInfileBytes();
}

void CTracklistSlideshowXmlWriter::fadeInFirstSlide(double start, double length) {
    if (!m_firstItemPending || !m_fadeInOut)
        return;
    // A slide shorter than a second gets a fade of its own length, 0.4 s for 0.4 s, so the fade
    // does not run past the slide.
    addFadeOverlay(true, start, std::min(length, 1.0));
    m_firstItemPending = false;
}

void CTracklistSlideshowXmlWriter::addFadeOverlay(bool fadeIn, double start, double length) {
    // The plug-in is looked up here only as a check: a catalogue without it costs the show its
    // fades, with a log line for each, while the slides stay.
    if (!getServices().plugins->getSpecialFilter100()) {
        logMissingPlugin("A fade", 100);
        return;
    }
    addAlphaFadeTrack(fadeIn, start, length, false);
}

// The fade ends exactly with the movie: a duration of 30 places it from 29 to 30. An item added
// later could move the end, but not a fade already written.
void CTracklistSlideshowXmlWriter::addEndFade() {
    // On an empty timeline this fade starts at -1 s; the engine renders nothing of it.
    if (m_fadeInOut)
        addFadeOverlay(false, m_duration - 1.0, 1.0);
}

}  // namespace med
