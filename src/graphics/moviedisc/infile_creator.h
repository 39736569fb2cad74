// graphics/moviedisc/infile_creator.h: `CInfileCreator`, which turns a
// graphic document (a disc-menu page, the buttons of a page) into a movie
// description for the length of a menu loop: each run of still elements
// becomes one authoring track carrying that part of the document's XML,
// each movie element the tracks its factory makes.
#pragma once

#include <cstdint>

#include "graphics/graphic_container.h"
#include "graphics/graphic_mirror.h"
#include "graphics/moviedisc/i_infile_factory.h"
#include "moviedisc/infilexml/infile.h"
#include "peru/object.h"

namespace graphics::moviedisc {

/// Serves one `create`, then is released. One thread at a time. Errors of
/// the document writer and of the factory pass through.
class GRAPHICS_MOVIEDISC_EXPORT CInfileCreator : public peru::CObject,
                                                 public virtual IInfileCreator {
public:
    /// The factory is required.
    CInfileCreator(const peru::P<CGraphicDocument>& document,
                   const peru::P<IInfileFactory>& factory);
    ~CInfileCreator() override;

    /// Where the authoring tracks' document XML keeps its resources; null
    /// (the default) keeps pictures inline as base64, linked to their files
    /// where they have one.
    void setResourceStore(const peru::P<IResourceOutputStore>& store) { m_resourceStore = store; }

    /// Video list "video" and audio list "audio" of `duration` seconds, one
    /// silent sound track, then the layers' tracks bottom to top, with
    /// merge tracks after runs of movies.
    peru::P<::moviedisc::infilexml::CInfile> create(double duration, const SPoint& outputSize);

    /// The layers the last `create` sorted the document into.
    peru::P<CGraphicLayers> getLayers() const { return m_layers; }

private:
    void addGraphicLayerTrack(::moviedisc::infilexml::CVideoTracklist& video, CGraphicLayer& layer,
                              double duration);
    void addAuthoringTrack(::moviedisc::infilexml::CVideoTracklist& video,
                           CGraphicDocument& document, double duration);
    void addFilterTrack(::moviedisc::infilexml::CVideoTracklist& video,
                        const peru::P<::moviedisc::infilexml::CTrackItem>& filter,
                        double duration);
    void addMovieLayerTracks(::moviedisc::infilexml::CInfile& description, CGraphicLayer& layer,
                             double duration);
    peru::String documentXml(CGraphicDocument& document) const;

    peru::P<CGraphicDocument> m_document;
    peru::P<CGraphicLayers> m_layers;
    SPoint m_outputSize;
    peru::P<IInfileFactory> m_factory;
    peru::P<IResourceOutputStore> m_resourceStore;
    int32_t m_trackIndex = 0;
};

}  // namespace graphics::moviedisc
