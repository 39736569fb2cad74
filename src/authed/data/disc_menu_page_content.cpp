// authed/data/disc_menu_page_content.cpp: one menu page into its page node,
// background infile (with the page's music) and DVD highlight infile.
#include <algorithm>
#include <cmath>

#include "authed/data/disc_menu_content_producer.h"
#include "authed/data/graphic_action_button.h"
#include "authed/data/graphic_movie_image.h"
#include "graphics/moviedisc/infile_creator.h"
#include "moviedisc/infilexml/audio.h"
#include "moviedisc/infilexml/authoring_filter.h"
#include "moviedisc/infilexml/filter.h"
#include "moviedisc/infilexml/track.h"
#include "peru/cast.h"
#include "peru/wxutil/path_texts.h"
#include "peru/wxutil/wx_string.h"

namespace authed::data {

namespace {

using brm::discmenuxml::CInfile;
using moviedisc::infilexml::CAudio;
using moviedisc::infilexml::CAudioTracklist;
using moviedisc::infilexml::CTrack;

/// Music shorter than this share of its length never stretches a menu.
constexpr double kMinMusicPercent = 5.0;

// Both pageMenuDuration and addPageMusic ask this, so a menu is stretched only for music that
// addPageMusic then also puts in.
bool hasMusic(const CMusic& music) { return music.getMovie() || music.getFileName().IsOk(); }

/// The movie description of `document` through an infile creator that asks
/// the producer; each page writes its own resource entries.
peru::P<moviedisc::infilexml::CInfile>
describeDocument(const peru::P<graphics::CGraphicDocument>& document,
                 const peru::P<graphics::moviedisc::IInfileFactory>& factory, SDiscMenuState& state,
                 double duration) {
    // The resource store comes from the shared state and is cleared before every description. A
    // DVD page with buttons comes through here twice, once for the page and once for its
    // highlight.
    peru::P<graphics::moviedisc::CInfileCreator> creator =
        peru::newObject<graphics::moviedisc::CInfileCreator>(document, factory);
    creator->setResourceStore(state.resources);
    state.resources->clearUniqueResources();
    return creator->create(duration, state.outputSize);
}

}  // namespace

// The length grows in steps: the project's menu duration, halved for chapter pages, then raised to
// the background movie's minimum, then multiplied to follow long music. With a menu duration of
// 30, a chapter page starts at 15; a background movie needing 20 raises it to 20; music of 100 at
// 100 percent then allows 4 loops, as 5 * 20 is not below 100, and the result is 80.
double CDiscMenuContentProducer::pageMenuDuration(const CPage& page,
                                                  graphics::CGraphicDocument& document) const {
    double duration = m_menuDuration;
    // Halving comes before the background movies are looked at, so the minimum such a movie asks
    // for is kept whole on chapter pages too.
    if (page.getUsage() == kUsageChapter)
        duration /= 2;
    for (int i = 0; i < document.getCount(); ++i) {
        const peru::P<graphics::CGraphicElement> element = document.getElement(i);
        CGraphicMovieImage* image = CGraphicMovieImage::castFrom(element.get());
        // Only images tagged "background" that hold a movie count, and they can lengthen the menu
        // but not shorten it.
        if (image && element->hasTag("background") && image->getMovie())
            duration = std::max(duration, image->getMovie()->getMinDuration());
    }
    const CMusic& music = *page.getMusic();
    // The limit itself is still too short: music at exactly 5 percent leaves the duration as it
    // is.
    if (!hasMusic(music) || music.getDurationPercent() <= kMinMusicPercent)
        return duration;
    // Long music: the longest whole number of loops that stays below it.
    const double musicLength = music.getDuration() * music.getDurationPercent() / 100.0;
    // A duration of zero or less has to leave here, since the loop below would never reach the
    // music's length with it. Music of exactly two loops is not stretched to either, because the
    // result must stay strictly below the music.
    if (duration <= 0 || 2 * duration >= musicLength)
        return duration;
    // Counting may start at 2 because the test above has shown that two loops fit.
    double loops = 2;
    while ((loops + 1) * duration < musicLength)
        ++loops;
    return loops * duration;
}

// Replaces the description's sound with the page's music. When the music has both a movie and a
// file name, the movie wins.
void CDiscMenuContentProducer::addPageMusic(const CPage& page,
                                            moviedisc::infilexml::CInfile& description,
                                            double menuDuration) const {
    const CMusic& music = *page.getMusic();
    if (!hasMusic(music))
        return;
    CAudioTracklist& audio = *description.getAudioTracklist();
    // Clearing comes after the music test, so a page without music keeps the sound its own
    // description brought along.
    audio.clearTracks();
    if (const peru::P<CMovie> movie = music.getMovie()) {
        peru::P<moviedisc::infilexml::CInfile> filled =
            movie->writeFilledDescription(0, menuDuration);
        const CAudioTracklist& sound = *filled->getAudioTracklist();
        // The sound never outlasts the menu: 95 of sound in a menu of 80 is set to 80, while 40 of
        // sound stays 40.
        audio.setDuration(std::min(sound.getDuration(), menuDuration));
        for (int32_t i = 0; i < sound.getTrackCount(); ++i)
            audio.addTrack(sound.getTrack(i));
    } else if (music.getFileName().IsOk()) {
        // The track is given the menu's full length, but the audio item in it only the shorter of
        // the menu and the file.
        peru::P<CTrack> track = CTrack::create(0, 0, menuDuration);
        track->setItem(CAudio::create(
            0, std::min(menuDuration, music.getDuration()),
            wxutil::fromWxString(wxutil::pathToURIText(music.getFileName().GetFullPath()))));
        audio.addTrack(track);
    }
}

// Returns the background infile, while the other results leave by side paths: the page node goes
// into `pages`, the highlight infile into `state.pageInfiles` and nested infiles into
// `state.subDescriptions`. The steps depend on their order, as the page must be described before
// its buttons are stripped, and the buttons collected before highlight, palette and focus can be
// worked out.
peru::P<CInfile> CDiscMenuContentProducer::producePageContent(brm::discmenuxml::CPages& pages,
                                                              const peru::P<CPage>& page,
                                                              SDiscMenuState& state) {
    // The work is done on a copy because the buttons lose their attached elements further down,
    // which must not happen to the project's own page.
    const peru::P<graphics::CGraphicDocument> document = page->getDocument()->clone();
    const double menuDuration = pageMenuDuration(*page, *document);
    const peru::String title = wxutil::fromWxString(page->getName());
    const peru::String pageId = state.pageIds[page.get()];

    peru::P<brm::discmenuxml::CPage> node = peru::newObject<brm::discmenuxml::CPage>();
    node->setTitle(title);
    node->setId(pageId);

    // Made while the buttons still carry their attached elements, so that the page's description
    // is built from the complete page.
    peru::P<moviedisc::infilexml::CInfile> description =
        describeDocument(document, this, state, menuDuration);
    for (int32_t i = 0; i < description->getInfileCount(); ++i)
        state.subDescriptions.push_back(description->getInfile(i));
    addPageMusic(*page, *description, menuDuration);

    peru::P<CInfile> background = peru::newObject<CInfile>();
    background->setTitle(title);
    background->setType(CInfile::TYPE_BACKGROUND);
    background->setSubtype(CInfile::SUBTYPE_BACKGROUND);
    // The background infile and the page node share the page's id; the highlight adds "_hover" to
    // it, which keeps the two infiles apart.
    background->setId(pageId);
    background->setMovieDescription(description);
    node->getBackground()->setInfileId(pageId);

    peru::P<graphics::CGraphicDocument> buttonDocument = graphics::CGraphicDocument::create();
    buttonDocument->setContentBox(document->getContentBox());
    std::vector<peru::P<CGraphicActionButton>> buttons;
    // Keyed by the address of the copied elements, so a lookup works only with buttons from this
    // same copy, not with those of the project's page.
    std::map<const graphics::CGraphicElement*, peru::String> buttonNames;
    for (int i = 0; i < document->getCount(); ++i) {
        const peru::P<graphics::CGraphicElement> element = document->getElement(i);
        CGraphicActionButton* button = dynamic_cast<CGraphicActionButton*>(element.get());
        if (!button)
            continue;
        // The highlight is drawn from the bare button; the attached picture already belongs to the
        // page's description made above.
        button->setAttachedElement(nullptr);
        // The number is the count of buttons found so far, taken before this one is appended.
        // Names therefore run without gaps from 0 even with other elements in between: the third
        // button of page "p2" becomes "p2.button2".
        buttonNames[button] =
            pageId + wxutil::fromWxString(wxString::Format(".button%d", int(buttons.size())));
        buttons.emplace_back(button);
        buttonDocument->add(button);
    }

    // The test for an empty document also protects produceHoverInfile, which takes the first video
    // track without asking whether there is one.
    if (!buttonDocument->isEmpty() && m_project->getDiscType() == kDiscDvd) {
        peru::P<CInfile> hover = produceHoverInfile(*page, *buttonDocument, menuDuration, state);
        node->getHover()->setInfileId(hover->getId());
        state.pageInfiles[hover->getId()] = hover;
    }

    // Starts empty and goes through buildPageButtons before setPalette, which may replace it as a
    // whole with the theme's colours.
    TPalette palette;
    buildPageButtons(*node, *document, *buttonDocument, buttons, buttonNames, state, palette);

    // The search covers the buttons only, so a tag on another kind of element has no effect.
    // Without a tagged button the first one gets the focus, and a page without buttons gets no
    // focused id.
    peru::P<graphics::CGraphicElement> focused =
        buttonDocument->findElementWithTag("focused-control");
    if (!focused && !buttonDocument->isEmpty())
        focused = buttonDocument->getElement(0);
    if (focused)
        node->setFocusedId(buttonNames[focused.get()]);

    setPalette(*node, *document, palette);
    pages.addPage(node);
    return background;
}

peru::P<CInfile>
CDiscMenuContentProducer::produceHoverInfile(const CPage& page,
                                             graphics::CGraphicDocument& buttonDocument,
                                             double menuDuration, SDiscMenuState& state) {
    peru::P<moviedisc::infilexml::CInfile> description =
        describeDocument(&buttonDocument, this, state, menuDuration);
    // Action buttons always form one graphic layer: the first track is the
    // authoring filter that draws them. The highlight lies over the page, so
    // what the buttons leave undrawn stays transparent instead of black as a
    // page's bottom layer would be.
    peru::P<moviedisc::infilexml::CTrackItem> item =
        description->getVideoTracklist()->getTrack(0)->getItem();
    auto* filter = peru::cast<moviedisc::infilexml::CAuthoringFilter>(item.get());
    filter->addStringParameter("state", "hover_low");
    filter->setNoAlpha(false);

    peru::P<CInfile> hover = peru::newObject<CInfile>();
    hover->setTitle(wxutil::fromWxString(page.getName()));
    hover->setType(CInfile::TYPE_HOVER);
    hover->setSubtype(CInfile::SUBTYPE_BACKGROUND);
    hover->setId(state.pageIds[&page] + "_hover");
    hover->setMovieDescription(description);
    return hover;
}

void CDiscMenuContentProducer::setPalette(brm::discmenuxml::CPage& pageNode,
                                          graphics::CGraphicDocument& document,
                                          TPalette& palette) const {
    // Colours the theme fixed win over those found in the buttons.
    graphics::CXDatas& extraData = *document.getXDatas();
    // The theme replaces the palette as a whole and is not merged into it: a single matching key
    // is enough to drop all colours found in the buttons. Keys beginning with "dvd.action.color"
    // do not match this prefix.
    const TPalette fixed = themeColours(extraData, "dvd.color");
    if (!fixed.empty())
        palette = fixed;
    fillPalette(*pageNode.getPalette(), palette);
    // A button being activated keeps the selected colours unless the theme gives it its own.
    fillPalette(*pageNode.getActionPalette(), themeColours(extraData, "dvd.action.color"));
}

// Colours come in the order in which the keys are listed. Red sits in the lowest byte of the
// stored number and alpha is set to opaque: 0xFF8000 gives red 0x00, green 0x80 and blue 0xFF.
TPalette CDiscMenuContentProducer::themeColours(graphics::CXDatas& extraData,
                                                const wxString& prefix) {
    TPalette colours;
    for (const wxString& key : extraData.getKeys()) {
        if (!key.StartsWith(prefix))
            continue;
        const uint32_t value = uint32_t(extraData.getInt(key));
        colours.emplace_back(value & 0xff, (value >> 8) & 0xff, (value >> 16) & 0xff, 0xff);
    }
    return colours;
}

// Fills at most the first three entries; with a shorter palette the remaining entries of the node
// are left as they were.
void CDiscMenuContentProducer::fillPalette(brm::discmenuxml::CDVDPalette& node,
                                           const TPalette& palette) {
    for (int32_t i = 0; i < int32_t(std::min<size_t>(3, palette.size())); ++i) {
        const wxColour& colour = palette[size_t(i)];
        // The node takes alpha in the highest byte and blue in the lowest, the reverse of the
        // theme's order for red and blue. The opaque colour with red 0x00, green 0x80 and blue
        // 0xFF is stored as 0xFF0080FF.
        node.set(i, uint32_t(colour.Alpha()) << 24 | uint32_t(colour.Red()) << 16 |
                        uint32_t(colour.Green()) << 8 | uint32_t(colour.Blue()));
    }
}

}  // namespace authed::data
