// med/production/writers/movie_disc_writer_base.cpp: tracks of the movie description writer
// and its three outputs; the music placement lives in movie_disc_writer_music.cpp.
#include "med/production/writers/movie_disc_writer_base.h"

#include <algorithm>
#include <memory>
#include <string>

#include <wx/xml/xml.h>

#include "brm/discmenuxml/content.h"
#include "brm/discmenuxml/display_settings.h"
#include "brm/discmenuxml/infile.h"
#include "graphics/base64_resources.h"
#include "graphics/document_xml_text.h"
#include "graphics/graphic_container.h"
#include "med/core/durations.h"
#include "med/core/error.h"
#include "med/credits/credits_wizard_result.h"
#include "med/effects/extra_params_impl.h"
#include "med/effects/extra_params_value.h"
#include "med/effects/plugin_manager.h"
#include "med/row_list_box/dynamic_row_list_box_row_item.h"
#include "med/shell/movie_editor_app.h"
#include "moviedisc/infilexml/credits_filter.h"
#include "moviedisc/infilexml/filter.h"
#include "moviedisc/infilexml/subtitle_filter.h"
#include "moviedisc/infilexml/track.h"
#include "moviedisc/infilexml/xml_text.h"
#include "peru/wxutil/path_texts.h"
#include "peru/wxutil/wx_error.h"
#include "peru/wxutil/wx_string.h"

namespace med {

namespace infilexml = moviedisc::infilexml;
using wxutil::fromWxString;
using wxutil::toWxString;

namespace {

// Credits tracks sit between the slides and the overlays.
constexpr int32_t kCreditsTrackIndex = 9999999;

/// A graphic document as the UTF-8 text the subtitle and credits filters carry:
/// root "graphicdocument", pictures inline unless they still exist as files.
peru::String graphicDocumentPluginData(graphics::CGraphicDocument& document) {
    // Each document gets its own store, and file linking must be switched on before the store is
    // passed to the printing call.
    peru::P<graphics::CBase64Resources> store = peru::newObject<graphics::CBase64Resources>();
    store->setLinkFiles(true);
    const std::string bytes =
        graphics::writeGraphicDocumentText(document, "graphicdocument", *store, 1);
    return peru::String::fromUTF8(bytes.data(), int(bytes.size()));
}

/// Whether the printed bytes are UTF-8 (nearly always plain ASCII).
bool isUtf8(const std::string& bytes) {
    // Empty input passes this first test, so the empty string that `FromUTF8` gives for malformed
    // bytes is not confused with it below.
    return std::all_of(bytes.begin(), bytes.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; }) ||
           !wxString::FromUTF8(bytes.data(), bytes.size()).empty();
}

/// The printed description as text. Nearly all of it is ASCII, which widens byte by
/// byte far faster than the checked UTF-8 decoder; other bytes take that decoder,
/// and bytes that are not UTF-8 the code-page text the printer's answer used to be.
wxString printedDescriptionText(const std::string& bytes) {
    // The cast matters where `char` is signed: byte 0xC3 would be -61 there, pass as below 0x80
    // and be widened wrongly.
    const bool ascii = std::all_of(bytes.begin(), bytes.end(),
                                   [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    if (ascii) {
        wxString text;
        {
            // The buffer hands its characters to `text` when it is destroyed, so the inner block
            // has to end before `text` is returned. `SetLength` tells it how many characters are
            // valid.
            wxStringBufferLength buffer(text, bytes.size());
            std::copy(bytes.begin(), bytes.end(), static_cast<wxChar*>(buffer));
            buffer.SetLength(bytes.size());
        }
        return text;
    }
    const wxString text = wxString::FromUTF8(bytes.data(), bytes.size());
    // Empty here can only mean malformed UTF-8, as empty input has already left through the ASCII
    // branch.
    if (!text.empty())
        return text;
    return toWxString(peru::String::fromCodePage(bytes.data(), int(bytes.size())));
}

// Two upper-case hex digits per channel, padded with zero: red 255, green 128, blue 0 gives
// "#FF8000". Alpha is left out.
wxString htmlColour(const wxColour& colour) {
    return wxString::Format("#%02X%02X%02X", colour.Red(), colour.Green(), colour.Blue());
}

}  // namespace

// Reads the settings once, so a writer keeps the display type, aspect ratio and norm it started
// with even if the application's change later. The application object must exist.
SMovieDiscWriterServices SMovieDiscWriterServices::fromApp() {
    CMovieEditorApp* app = getMovieEditorApp().get();
    SMovieDiscWriterServices services;
    services.plugins = app->getPluginManager();
    wxFileName skins = app->getProgramFolder();
    skins.AppendDir("skins");
    skins.AppendDir("default");
    services.skinFolder = skins;
    services.displayType = app->getDisplayType();
    services.aspectRatio = app->getAspectRatio();
    services.videoNorm = app->getVideoNorm();
    return services;
}

CMovieDiscWriterBase::CMovieDiscWriterBase()
    : CMovieDiscWriterBase(SMovieDiscWriterServices::fromApp()) {}

// A new infile has both tracklists, which the body relies on. Afterwards `resetVideo(true)` or
// `resetAudio(true)` may take one away, so the other methods test for null before using a list.
CMovieDiscWriterBase::CMovieDiscWriterBase(const SMovieDiscWriterServices& services)
    : m_services(services), m_infile(infilexml::CInfile::create()) {
    m_infile->getVideoTracklist()->setId(peru::String("movietrack0"));
    m_infile->getAudioTracklist()->setId(peru::String("audiotrack0"));
}

CMovieDiscWriterBase::~CMovieDiscWriterBase() = default;

// Paths are worked out once per item and kept in `m_pluginPaths`, keyed by the item's address.
peru::String CMovieDiscWriterBase::getPluginPath(const CPluginItem& item) const {
    const auto known = m_pluginPaths.find(&item);
    if (known != m_pluginPaths.end())
        return known->second.path;
    auto& plugin = const_cast<CPluginItem&>(item);
    const peru::String path = fromWxString(getPluginSourceUriText(
        plugin, m_services.plugins->getAnimationsFolder(), m_services.plugins->getFilterFolder()));
    // The entry also holds a reference to the item. Without it a destroyed item's address could be
    // reused by another one, which would then get the wrong path.
    m_pluginPaths.emplace(&item, SPluginPath{peru::P<CPluginItem>(&plugin), path});
    return path;
}

peru::String CMovieDiscWriterBase::getSpecialPluginPath(const peru::P<CPluginItem>& item,
                                                    int specialUse) const {
    // The number only serves the error text; the caller has already looked the item up and passes
    // null when there is none.
    if (!item)
        throw CError(kMissingPlugin,
                     wxString::Format("no plugin with special use %d found", specialUse));
    return getPluginPath(*item);
}

// Without a video list the item is dropped silently, so callers may add tracks without knowing
// which part is being written.
void CMovieDiscWriterBase::addVideoTrack(int32_t index, double start, double duration,
                                         const peru::P<infilexml::CTrackItem>& item) {
    const peru::P<infilexml::CVideoTracklist> video = m_infile->getVideoTracklist();
    if (!video)
        return;
    peru::P<infilexml::CTrack> track = infilexml::CTrack::create(index, start, duration);
    track->setItem(item);
    video->addTrack(track);
}

// A missing item or a duration of practically zero adds nothing. The two flags are ignored.
void CMovieDiscWriterBase::addTransition(const peru::P<CPluginItem>& item, double start,
                                         double duration, bool, bool, int32_t index) {
    if (!item || isNearlyEqual(duration, 0.0))
        return;
    peru::P<infilexml::CFilter> filter =
        peru::newObject<infilexml::CFilter>(duration, getPluginPath(*item));
    // The parameters are written as they stand at this moment, so a caller that wants other values
    // must set them before the call.
    item->getExtraParams()->addToFilter(*filter);
    addVideoTrack(index, start, duration, filter);
}

// Only queues the piece. `finishTracklists` has it placed when an output is requested, by which
// time the show's length and the credits are known.
void CMovieDiscWriterBase::addMusic(const wxFileName& file, double duration, double volume) {
    m_pendingMusic.push_back({file, duration, volume});
}

// Takes three overlay indexes: from n, the subtitle gets n, both fades share n + 1 and the closing
// filter gets n + 2, leaving n + 3 for the next overlay.
void CMovieDiscWriterBase::addSubtitle(int32_t, graphics::CGraphicDocument& document, double start,
                                       double duration, double fade, int32_t) {
    // The audio part has no video list: its subtitle, fades and closing filter
    // would be dropped, and printing the document is the dear part.
    if (!m_infile->getVideoTracklist()) {
        // Advances by the same three as the full path below, so the numbering does not depend on
        // which part is written.
        m_overlayIndex += 3;
        return;
    }
    peru::P<infilexml::CSubtitleFilter> filter =
        peru::newObject<infilexml::CSubtitleFilter>(duration);
    filter->setSource(getSpecialPluginPath(m_services.plugins->getSpecialFilter101(), 101));
    filter->setPlugindata(graphicDocumentPluginData(document));
    addVideoTrack(m_overlayIndex, start, duration, filter);
    ++m_overlayIndex;
    if (fade > 0.0) {
        addAlphaFadeTrack(true, start, fade, true);
        // The fade-out ends with the subtitle: start 10, duration 5 and fade 1 give a fade-in from
        // 10 to 11 and a fade-out from 14 to 15.
        addAlphaFadeTrack(false, start + duration - fade, fade, true);
    }
    // Advances without a fade too, so each subtitle takes three indexes.
    ++m_overlayIndex;
    addFilter102Track(start, duration);
    ++m_overlayIndex;
}

void CMovieDiscWriterBase::addCredits(CCreditsWizardResult& credits, double start, double duration,
                                      int32_t) {
    // Before the test for a video list, because the audio part needs the credits' time in its
    // length as well. The maximum keeps opening credits from shortening a longer show.
    m_duration = std::max(m_duration, start + duration);
    // Without a video list the credits' pages would be printed for nothing.
    if (!m_infile->getVideoTracklist())
        return;
    peru::P<infilexml::CCreditsFilter> filter =
        peru::newObject<infilexml::CCreditsFilter>(duration);

    // The settings are collected as named parameters and written to the filter in one go. The type
    // and direction names are literal texts in the description, so renaming the enumerators must
    // not change them.
    peru::P<CExtraParamsImpl> params = CExtraParamsImpl::create();
    params->add(CExtraParamsURIValue::create("skinpath", m_services.skinFolder));
    params->add(CExtraParamsStringValue::create(
        "backgroundtype", creditsBackgroundTypeName(credits.getBackgroundType())));
    params->add(CExtraParamsStringValue::create(
        "direction",
        credits.getDirection() == cd_topToBottom ? "cd_topToBottom" : "cd_bottomToTop"));
    params->add(CExtraParamsStringValue::create(
        "type", credits.getType() == ct_fading ? "ct_fading" : "ct_scrolling"));
    params->add(
        CExtraParamsStringValue::create("color", htmlColour(credits.getBackgroundColour())));
    if (credits.getBackgroundType() == bt_image)
        params->add(CExtraParamsURIValue::create("imagepath", credits.getImageFile()));
    params->addToFilter(*filter);

    // One block of data per page, added in page order.
    for (int page = 0; page < credits.getDocumentCount(); ++page)
        filter->addPlugindata(graphicDocumentPluginData(*credits.getDocument(page)));
    addVideoTrack(kCreditsTrackIndex, start, duration, filter);

    // Transparent credits get the filter 102 track and no fades, whatever their fade setting;
    // others fade only when placed at the beginning or end.
    if (credits.getBackgroundType() == bt_transparent) {
        addFilter102Track(start, duration);
    } else if (credits.getFadeInOut() &&
               (credits.getPosition() == cp_begin || credits.getPosition() == cp_end)) {
        // The fades last a fixed second each: credits from 0 to 8 fade in from 0 to 1 and out from
        // 7 to 8.
        const double end = start + duration;
        addAlphaFadeTrack(false, end - 1.0, 1.0, false);
        addAlphaFadeTrack(true, start, 1.0, false);
    }
}

// Shared by effects and recordings. The sound plays from its own beginning with one-second fades,
// on track index 0. It does not extend `m_duration`.
void CMovieDiscWriterBase::addSoundTrack(const wxFileName& file, double start, double duration) {
    peru::P<infilexml::CAudioTracklist> audio = m_infile->getAudioTracklist();
    if (!audio)
        return;
    // Cleared first, so that if building the item fails, no earlier sound is still taken for the
    // last one.
    m_lastAudio = nullptr;
    // An escaped "file" URI: '#', '?' and '%' in a name stay part of the path.
    peru::P<infilexml::CAudio> item = infilexml::CAudio::create(
        0.0, duration, fromWxString(wxutil::pathToURIText(file.GetFullPath())));
    item->setFadeIn(1.0);
    item->setFadeOut(1.0);
    peru::P<infilexml::CTrack> track = infilexml::CTrack::create(0, start, duration);
    track->setItem(item);
    audio->addTrack(track);
    m_lastAudio = item;
}

// Only file, start and duration are used; the flag and both texts are ignored.
void CMovieDiscWriterBase::addMusicEffect(const wxFileName& file, double start, double duration,
                                          bool, const wxString&, const wxString&) {
    addSoundTrack(file, start, duration);
}

// The flag and the last number have no effect on the track.
void CMovieDiscWriterBase::addRecording(const wxFileName& file, double start, double duration, bool,
                                        double) {
    addSoundTrack(file, start, duration);
}

// Removing the list makes `addVideoTrack` drop everything added later, while clearing leaves a
// list that takes new tracks. Clearing a list that was removed does nothing.
void CMovieDiscWriterBase::resetVideo(bool remove) {
    if (remove)
        m_infile->setVideoTracklist(nullptr);
    else if (m_infile->getVideoTracklist())
        m_infile->getVideoTracklist()->clearTracks();
}

void CMovieDiscWriterBase::resetAudio(bool remove) {
    if (remove)
        m_infile->setAudioTracklist(nullptr);
    else if (m_infile->getAudioTracklist())
        m_infile->getAudioTracklist()->clearTracks();
    // The last sound and any placed music went with the tracks, so both marks are reset. The queue
    // in `m_pendingMusic` is kept.
    m_lastAudio = nullptr;
    m_musicPlaced = false;
}

// Puts the track on the current `m_overlayIndex` without advancing it; that is left to the caller.
void CMovieDiscWriterBase::addAlphaFadeTrack(bool fadeIn, double start, double duration,
                                             bool alphaFade) {
    // Tested before the plugin lookup, which raises an error when the filter is missing; a part
    // without video must not fail over it.
    if (!m_infile->getVideoTracklist())
        return;
    peru::P<infilexml::CFilter> filter = peru::newObject<infilexml::CFilter>(
        duration,
        getSpecialPluginPath(m_services.plugins->getSpecialFilter100(), 100));
    filter->addStringParameter(peru::String("fadein"), peru::String(fadeIn ? "true" : "false"));
    filter->addStringParameter(peru::String("alphafade"),
                               peru::String(alphaFade ? "true" : "false"));
    addVideoTrack(m_overlayIndex, start, duration, filter);
}

void CMovieDiscWriterBase::addFilter102Track(double start, double duration) {
    if (!m_infile->getVideoTracklist())
        return;
    peru::P<infilexml::CFilter> filter = peru::newObject<infilexml::CFilter>(
        duration,
        getSpecialPluginPath(m_services.plugins->getSpecialFilter102(), 102));
    addVideoTrack(m_overlayIndex, start, duration, filter);
}

// Only stores the items, either of which may be null. Call it before requesting an output, as
// `makeMovieDescription` does, since the tracklists are completed there.
void CMovieDiscWriterBase::setCreditsItems(const peru::P<CDynamicRowListBoxRowItem>& begin,
                                           const peru::P<CDynamicRowListBoxRowItem>& end) {
    m_beginCredits = begin;
    m_endCredits = end;
}

void CMovieDiscWriterBase::setMusicUnderCredits(bool begin, bool end) {
    m_musicUnderBeginCredits = begin;
    m_musicUnderEndCredits = end;
}

// Run by each of the outputs. Music is placed before the durations are written, and whichever
// lists remain get the same length.
void CMovieDiscWriterBase::finishTracklists() {
    placeMusic();
    if (m_infile->getVideoTracklist())
        m_infile->getVideoTracklist()->setDuration(m_duration);
    if (m_infile->getAudioTracklist())
        m_infile->getAudioTracklist()->setDuration(m_duration);
}

std::string CMovieDiscWriterBase::getInfileBytes() {
    finishTracklists();
    return infilexml::xmlNodeToBytes(*m_infile, peru::String("infile"));
}

wxString CMovieDiscWriterBase::getInfileText() {
    // Straight from the printed bytes: the round trip through code-page text costs
    // as much as the printing.
    return printedDescriptionText(getInfileBytes());
}

// Returns the root detached from its document, so the caller owns the node and must delete it.
// Null means that the text could not be parsed.
wxXmlNode* CMovieDiscWriterBase::getInfileXmlNode() {
    std::string bytes = getInfileBytes();
    // UTF-8 bytes parse as printed; widening them to text and back, as other
    // bytes must be, costs as much as the parse.
    if (!isUtf8(bytes))
        bytes = printedDescriptionText(bytes).utf8_string();
    std::unique_ptr<wxXmlDocument> document;
    try {
        document = graphics::parseXmlText(bytes);
    } catch (const wxutil::CWXError&) {
        // The caller is told by the null answer; the text is our own print.
        return nullptr;
    }
    return document->DetachRoot();
}

wxString CMovieDiscWriterBase::toXmlText() {
    finishTracklists();
    // After `finishTracklists`, so that it applies to the sound that is last once the music is
    // placed. Null when there is no sound.
    if (m_lastAudio)
        m_lastAudio->setFadeOut(1.0);

    peru::P<brm::discmenuxml::CContent> content = peru::newObject<brm::discmenuxml::CContent>();
    peru::P<brm::discmenuxml::CDisplaySettings> display = content->getDisplaySettings();
    // Values other than 0 and 1 leave the format at its default.
    if (m_services.displayType == 0 || m_services.displayType == 1)
        display->setFormat(m_services.displayType);
    // The document counts from 0 where the setting counts from 1: 16:9 goes from 1 to 0 and 4:3
    // from 2 to 1. Other values keep the default.
    if (m_services.aspectRatio == 1)
        display->setAspect(0);
    else if (m_services.aspectRatio == 2)
        display->setAspect(1);
    // PAL (1) and NTSC (2) have the same numbers in the document, so the setting passes unchanged.
    if (m_services.videoNorm == 1 || m_services.videoNorm == 2)
        display->setDisplayFormat(m_services.videoNorm);

    peru::P<brm::discmenuxml::CInfile> slideshow = peru::newObject<brm::discmenuxml::CInfile>();
    slideshow->setId(peru::String("slideshow"));
    slideshow->setMovieDescription(m_infile);
    content->getInfiles()->addInfile(slideshow);
    return toWxString(content->toXmlString());
}

}  // namespace med
