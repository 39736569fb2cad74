// authed/data/disc_menu_content_producer.h: `CDiscMenuContentProducer`, which
// turns an authoring project into the disc-menu document the disc creators
// read: display settings, one infile per movie played from the menus, the
// background (and on DVDs the highlight) infile of every page reached, the
// pages with their buttons, a PNG per button and one resource ZIP.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <set>
#include <vector>

#include <wx/colour.h>
#include <wx/filename.h>

#include "authed/data/project.h"
#include "authed_data_export.h"
#include "brm/discmenuxml/content.h"
#include "brm/discmenuxml/page.h"
#include "graphics/matrix_stack.h"
#include "graphics/moviedisc/i_infile_factory.h"
#include "graphics/point.h"
#include "graphics/rect.h"
#include "graphics/zip_resources.h"
#include "moviedisc/infilexml/infile.h"
#include "peru/object.h"
#include "peru/p.h"
#include "peru/uri.h"

class wxImage;

namespace graphics {
class CGraphicElement;
class CXDatas;
namespace skin {
class CAnimationLayer;
class CTextLayer;
}  // namespace skin
}  // namespace graphics

namespace authed::data {

class CAction;
class CGraphicActionButton;

/// Orders disc-menu ids by their characters, case-sensitive.
struct SIdLess {
    bool operator()(const peru::String& first, const peru::String& second) const {
        return first->compare(second.get()) < 0;
    }
};

using TInfileMap = std::map<peru::String, peru::P<brm::discmenuxml::CInfile>, SIdLess>;

/// A page or a movie waiting to be produced (exactly one is set).
struct SDiscMenuWork {
    peru::P<CPage> page;
    peru::P<CMovie> movie;
};

/// What every page of one production shares: the ids, the objects already
/// queued and still to produce, the collected sub-descriptions and hover
/// infiles, the menu size, the resource store and the output folder.
struct SDiscMenuState {
    std::map<const CPage*, peru::String> pageIds;
    std::map<const CMovie*, peru::String> movieIds;
    std::set<const peru::IBase*> visited;
    std::deque<SDiscMenuWork> worklist;
    std::vector<peru::P<moviedisc::infilexml::CInfile>> subDescriptions;
    TInfileMap pageInfiles;
    graphics::SPoint outputSize;
    peru::P<graphics::CZipResources> resources;
    peru::P<peru::IURI> folder;
    peru::P<CPage> mainPage;

    /// Queues a page or movie unless it was queued before.
    void queue(const peru::P<CPage>& page);
    void queue(const peru::P<CMovie>& movie);
};

/// The highlight palette of a page: colours in the order found, no two equal.
using TPalette = std::vector<wxColour>;

/// Made for one `produceDiscMenu` on the main thread (it paints bitmaps).
/// Raises no errors of its own: those of the disc-menu document, the movie
/// descriptions, the graphic documents, file creation and the ZIP streams
/// pass to the caller; files written until then stay in the folder.
class AUTHED_DATA_EXPORT CDiscMenuContentProducer
    : public peru::CObject,
      public virtual graphics::moviedisc::IInfileFactory {
public:
    CDiscMenuContentProducer(const peru::P<CProject>& project, const wxFileName& folder);
    ~CDiscMenuContentProducer() override;

    /// Everything reachable from the main page; without a main page the
    /// content has no pages.
    peru::P<brm::discmenuxml::CContent> produceDiscMenu();
    /// The "movie" infile of a movie played from a menu.
    peru::P<brm::discmenuxml::CInfile> produceMovieInfile(const peru::P<CMovie>& movie,
                                                          SDiscMenuState& state);

    /// The page node (added to `pages`) and its background infile.
    peru::P<brm::discmenuxml::CInfile> producePageContent(brm::discmenuxml::CPages& pages,
                                                          const peru::P<CPage>& page,
                                                          SDiscMenuState& state);
    /// The DVD highlight layer: the buttons drawn in their "hover_low" state.
    peru::P<brm::discmenuxml::CInfile>
    produceHoverInfile(const CPage& page, graphics::CGraphicDocument& buttonDocument,
                       double menuDuration, SDiscMenuState& state);
    /// One button node per action button: rectangle, actions, highlight
    /// picture and neighbours; collects the DVD highlight colours.
    void
    buildPageButtons(brm::discmenuxml::CPage& pageNode, graphics::CGraphicDocument& pageDocument,
                     graphics::CGraphicDocument& buttonDocument,
                     const std::vector<peru::P<CGraphicActionButton>>& buttons,
                     const std::map<const graphics::CGraphicElement*, peru::String>& buttonNames,
                     SDiscMenuState& state, TPalette& palette);
    /// Writes the element alone as PNG; the rectangle of its visible pixels.
    graphics::SRect renderElementImage(const wxFileName& file,
                                       const peru::P<graphics::CGraphicElement>& element,
                                       const graphics::CMatrixStack& transform);
    /// Writes `bounds` of the document, mapped by `transform`, as a PNG of
    /// `pixelSize`; the rectangle of its visible pixels, (0, 0, 0, 0) when
    /// none is.
    graphics::SRect renderDocumentImage(const wxFileName& file, const graphics::SRect& bounds,
                                        graphics::CGraphicContainer& document,
                                        const graphics::SPoint& pixelSize,
                                        const graphics::CMatrixStack& transform);

    /// The colours of the button's "hover_low" state; none without one.
    void collectHoverColours(CGraphicActionButton& button, TPalette& palette);
    void collectImageLayerColours(graphics::skin::CAnimationLayer& layer, TPalette& palette);
    void collectTextLayerColours(graphics::skin::CTextLayer& layer, TPalette& palette);
    static void addColour(const wxColour& colour, TPalette& palette);
    static bool isSameColour(const wxColour& first, const wxColour& second);

    // graphics::moviedisc::IInfileFactory
    /// A movie image with a movie that covers the page (x and y at most
    /// 0.01) gets a movie layer; everything else is drawn.
    void sortIntoLayer(graphics::moviedisc::IInfileCreator& creator,
                       graphics::CGraphicLayers& layers,
                       const peru::P<graphics::CGraphicElement>& element,
                       const graphics::SRect& contentBox) override;
    bool createMovieTracks(graphics::moviedisc::IInfileCreator& creator,
                           moviedisc::infilexml::CInfile& description,
                           moviedisc::infilexml::CVideoTracklist& tracks,
                           const peru::P<graphics::CGraphicElement>& element,
                           const graphics::CMatrixStack& transform, double duration,
                           const graphics::SPoint& outputSize) override;
    /// Points the filter at the resource ZIP once there is one.
    void prepareAuthoringFilter(moviedisc::infilexml::CAuthoringFilter& filter,
                                graphics::IResourceOutputStore* store) override;

    /// Empty until `produceDiscMenu` made it.
    const wxFileName& getResourceZipFile() const { return m_resourceZipFile; }

private:
    double pageMenuDuration(const CPage& page, graphics::CGraphicDocument& document) const;
    void addPageMusic(const CPage& page, moviedisc::infilexml::CInfile& description,
                      double menuDuration) const;
    void setPalette(brm::discmenuxml::CPage& pageNode, graphics::CGraphicDocument& document,
                    TPalette& palette) const;
    /// The opaque colours of the page's extra-data entries "<prefix>.<i>", in key order.
    static TPalette themeColours(graphics::CXDatas& extraData, const wxString& prefix);
    /// Sets the node's entries from the palette's first three colours.
    static void fillPalette(brm::discmenuxml::CDVDPalette& node, const TPalette& palette);
    void addSelectAction(brm::discmenuxml::CButton& node, const CAction& action,
                         SDiscMenuState& state) const;
    void addDependentInfiles(SDiscMenuState& state, TInfileMap& movieInfiles) const;
    void fillInfiles(brm::discmenuxml::CInfiles& infiles, SDiscMenuState& state,
                     TInfileMap& movieInfiles) const;

    peru::P<CProject> m_project;
    /// The project's menu size when the producer was made.
    graphics::SPoint m_size;
    double m_menuDuration;
    wxFileName m_folder;
    wxFileName m_resourceZipFile;
};

/// The disc-menu infile subtype of a movie kind; other kinds keep "movie".
AUTHED_DATA_EXPORT int32_t infileSubtypeOfMovie(const CMovie& movie);
/// The rectangle of the pixels whose alpha is not 0: (x, y, width, height)
/// with width and height counting both edge pixels; (0, 0, 0, 0) when no
/// pixel is visible.
AUTHED_DATA_EXPORT graphics::SRect visiblePixelRect(const wxImage& image);

}  // namespace authed::data
