// authed/data/disc_menu_infile_factory.cpp: how page elements become layers
// of a page's movie description, and full-frame movie images its movies.
#include "authed/data/disc_menu_content_producer.h"
#include "authed/data/graphic_movie_image.h"
#include "graphics/graphic_mirror.h"
#include "moviedisc/infilexml/authoring_filter.h"
#include "moviedisc/infilexml/track.h"
#include "moviedisc/infilexml/video.h"
#include "moviedisc/infilexml/video_tracklist.h"
#include "peru/cast.h"
#include "peru/wxutil/path_texts.h"
#include "peru/wxutil/wx_string.h"

namespace authed::data {

namespace {

constexpr int kGraphicLayer = 0;
constexpr int kMovieLayer = 1;
/// How far from the page's corner a full-frame movie image may sit.
constexpr double kFullFrameTolerance = 0.01;

/// The movie a movie image plays; null for other elements and for a movie
/// image without a movie.
peru::P<CMovie> movieOf(const peru::P<graphics::CGraphicElement>& element) {
    CGraphicMovieImage* image = CGraphicMovieImage::castFrom(element.get());
    return image ? image->getMovie() : nullptr;
}

}  // namespace

void CDiscMenuContentProducer::sortIntoLayer(graphics::moviedisc::IInfileCreator& /*creator*/,
                                             graphics::CGraphicLayers& layers,
                                             const peru::P<graphics::CGraphicElement>& element,
                                             const graphics::SRect& contentBox) {
    const graphics::SRect box = element->getBoundingRect();
    // Only a movie image that exactly covers the page is played as a movie
    // of its own; without a movie there is nothing to play, so it is drawn.
    const bool fullFrameMovie = movieOf(element) && box.width == contentBox.width &&
                                box.height == contentBox.height && box.x <= kFullFrameTolerance &&
                                box.y <= kFullFrameTolerance;
    layers.getLayerFor(fullFrameMovie ? kMovieLayer : kGraphicLayer)->elements().push_back(element);
}

bool CDiscMenuContentProducer::createMovieTracks(graphics::moviedisc::IInfileCreator& /*creator*/,
                                                 moviedisc::infilexml::CInfile& description,
                                                 moviedisc::infilexml::CVideoTracklist& tracks,
                                                 const peru::P<graphics::CGraphicElement>& element,
                                                 const graphics::CMatrixStack& /*transform*/,
                                                 double duration,
                                                 const graphics::SPoint& /*outputSize*/) {
    const peru::P<CMovie> movie = movieOf(element);
    if (!movie)
        return false;
    peru::P<moviedisc::infilexml::CInfile> filled = movie->writeFilledDescription(0, duration);
    for (int32_t i = 0; i < filled->getInfileCount(); ++i)
        description.addInfile(filled->getInfile(i));
    const peru::String id = wxutil::fromWxString(movie->getNodeName());
    filled->setId(id);
    filled->setOwner(movie);
    if (!description.findInfile(id))
        description.addInfile(filled);

    peru::P<moviedisc::infilexml::CVideo> video = peru::newObject<moviedisc::infilexml::CVideo>(
        0, movie->getDuration(), peru::String(peru::SNull()));
    video->setInfileId(id);
    if (movie->getTreat169()) {
        video->setForcedPixelAspectNum(4);
        video->setForcedPixelAspectDen(3);
    }
    peru::P<moviedisc::infilexml::CTrack> track =
        moviedisc::infilexml::CTrack::create(tracks.getTrackCount(), 0, duration);
    if (movie->getDuration() > 0)
        track->setItem(video, movie->getDuration(), duration);
    else
        track->setItem(video);
    tracks.addTrack(track);
    return true;
}

void CDiscMenuContentProducer::prepareAuthoringFilter(
    moviedisc::infilexml::CAuthoringFilter& filter, graphics::IResourceOutputStore* /*store*/) {
    if (m_resourceZipFile.IsOk())
        filter.addStringParameter("attachments", wxutil::fromWxString(wxutil::pathToURIText(
                                                     m_resourceZipFile.GetFullPath())));
}

}  // namespace authed::data
