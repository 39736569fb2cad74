// graphics/moviedisc/infile_creator.cpp: layers into tracks.
#include "graphics/moviedisc/infile_creator.h"

#include <string>

#include "graphics/base64_resources.h"
#include "graphics/document_xml_text.h"
#include "graphics/matrix_stack.h"
#include "moviedisc/infilexml/authoring_filter.h"
#include "moviedisc/infilexml/black_frame_filter.h"
#include "moviedisc/infilexml/merge_filter.h"
#include "moviedisc/infilexml/silent_audio.h"
#include "moviedisc/infilexml/track.h"
#include "peru/cast.h"
#include "peru/object_error.h"

namespace graphics::moviedisc {

namespace {

using namespace ::moviedisc::infilexml;

// Layer kinds as getKind reports them; create makes no track for a layer of another kind.
constexpr int kGraphicLayer = 0;
constexpr int kMovieLayer = 1;

/// Nothing below a track that fills the frame needs a black background: its
/// place is unset or starts at the corner, its size unset or whole.
bool coversFrame(const CTrack& track) {
    auto whole = [](double extent) { return extent <= 0 || extent >= 1; };
    return track.getX() <= 0 && track.getY() <= 0 && whole(track.getWidth()) &&
           whole(track.getHeight());
}

}  // namespace

CInfileCreator::CInfileCreator(const peru::P<CGraphicDocument>& document,
                               const peru::P<IInfileFactory>& factory)
    : m_document(document), m_layers(peru::newObject<CGraphicLayers>()), m_factory(factory) {
    // Checked here because create calls the factory without a test of its own.
    if (!m_factory)
        throw peru::CInvalidArgError("factory", "CInfileCreator");
}

CInfileCreator::~CInfileCreator() = default;

// Sorts the elements into layers first, then walks the layers once and appends tracks. m_layers is
// not emptied at the start, so anything an earlier call sorted in would still be there.
peru::P<CInfile> CInfileCreator::create(double duration, const SPoint& outputSize) {
    const SRect contentBox = m_document->getContentBox();
    for (int i = 0; i < m_document->getCount(); ++i)
        m_factory->sortIntoLayer(*this, *m_layers, m_document->getElement(i), contentBox);
    // Must be set before the layer loop: addMovieLayerTracks scales by it and hands it to the
    // factory.
    m_outputSize = outputSize;

    peru::P<CInfile> description = CInfile::create();
    CVideoTracklist& video = *description->getVideoTracklist();
    video.setId("video");
    video.setDuration(duration);
    CAudioTracklist& audio = *description->getAudioTracklist();
    audio.setId("audio");
    audio.setDuration(duration);
    // Index 0 belongs to the audio list; m_trackIndex numbers the video tracks only.
    peru::P<CTrack> silence = CTrack::create(0, 0, duration);
    silence->setItem(peru::newObject<CSilentAudio>(duration));
    audio.addTrack(silence);

    m_trackIndex = 0;
    bool previousWasMovie = false;
    // Adds a merge only if the layer just handled was a movie and at least two video tracks exist.
    // With three movie layers of one frame-filling track each, the movies get 0, 1 and 3, and the
    // merges 2 and 4.
    auto mergeAfterMovies = [&] {
        if (m_trackIndex > 1 && previousWasMovie)
            addFilterTrack(video, peru::newObject<CMergeFilter>(duration), duration);
    };
    for (const peru::P<CGraphicLayer>& layer : m_layers->getLayers()) {
        if (layer->getKind() == kGraphicLayer) {
            addGraphicLayerTrack(video, *layer, duration);
            previousWasMovie = false;
        } else if (layer->getKind() == kMovieLayer) {
            // Has to come before this layer's tracks, while m_trackIndex and the flag still
            // describe the layer below.
            mergeAfterMovies();
            addMovieLayerTracks(*description, *layer, duration);
            previousWasMovie = true;
        }
    }
    // The loop merges only when another movie layer follows, so a movie on top needs this last
    // call.
    mergeAfterMovies();
    return description;
}

void CInfileCreator::addGraphicLayerTrack(CVideoTracklist& video, CGraphicLayer& layer,
                                          double duration) {
    peru::P<CGraphicDocument> part = CGraphicDocument::create();
    // The part takes the box of the whole document, not the bounds of its own elements, so that
    // every part relates to the frame in the same way.
    part->setContentBox(m_document->getContentBox());
    part->appendElements(layer.elements());
    addAuthoringTrack(video, *part, duration);
}

// Without a store set, each call makes its own inline one and leaves m_resourceStore null.
peru::String CInfileCreator::documentXml(CGraphicDocument& document) const {
    peru::P<IResourceOutputStore> store = m_resourceStore;
    if (!store) {
        peru::P<CBase64Resources> inline64 = peru::newObject<CBase64Resources>();
        inline64->setLinkFiles(true);
        store = inline64;
    }
    const std::string bytes = writeGraphicDocumentText(document, "graphicdocument", *store, 1);
    return peru::String::fromUTF8(bytes.data(), int(bytes.size()));
}

void CInfileCreator::addAuthoringTrack(CVideoTracklist& video, CGraphicDocument& document,
                                       double duration) {
    peru::P<CAuthoringFilter> filter = peru::newObject<CAuthoringFilter>(duration);
    filter->setSkinPath(peru::String(peru::SNull()));
    filter->setPlugindata(documentXml(document));
    // Only the bottom track has nothing beneath it to show through. The index must be read before
    // addFilterTrack raises it.
    filter->setNoAlpha(m_trackIndex == 0);
    addFilterTrack(video, filter, duration);
    // Called last, when the plugin data and the alpha flag are in place. With no store set the
    // factory gets null here, not the inline store of documentXml.
    m_factory->prepareAuthoringFilter(*filter, m_resourceStore.get());
}

void CInfileCreator::addFilterTrack(CVideoTracklist& video, const peru::P<CTrackItem>& filter,
                                    double duration) {
    peru::P<CTrack> track = CTrack::create(m_trackIndex, 0, duration);
    track->setItem(filter);
    video.addTrack(track);
    ++m_trackIndex;
}

void CInfileCreator::addMovieLayerTracks(CInfile& description, CGraphicLayer& layer,
                                         double duration) {
    // An empty layer would make front() undefined. Only the first element of a movie layer is
    // used.
    if (layer.isEmpty())
        return;
    const peru::P<CGraphicElement> element = layer.elements().front();
    if (!peru::query<IElement>(element.get()))
        return;

    const SRect contentBox = m_document->getContentBox();
    CMatrixStack transform;
    transform.pushTransform(SMatrix::makeTranslationTo(contentBox.getAnchorPoint(0)));
    // Document units to output units: a content box 200 wide and an output 720 wide give a factor
    // of 3.6.
    transform.pushTransform(SMatrix::makeScale(m_outputSize.x / contentBox.width,
                                               m_outputSize.y / contentBox.height));
    // The factory fills a scratch list because the need for a black background shows only once its
    // first track is known, and that background must get the lower index.
    peru::P<CVideoTracklist> scratch = peru::newObject<CVideoTracklist>();
    m_factory->createMovieTracks(*this, description, *scratch, element, transform, duration,
                                 m_outputSize);

    CVideoTracklist& video = *description.getVideoTracklist();
    // A first track of width 0.5 leaves part of the frame open, so black becomes track 0 and the
    // movie track 1. An empty scratch list gets the black track too.
    if (m_trackIndex == 0 && (scratch->getTrackCount() == 0 || !coversFrame(*scratch->getTrack(0))))
        addFilterTrack(video, peru::newObject<CBlackFrameFilter>(duration), duration);
    for (int32_t i = 0; i < scratch->getTrackCount(); ++i) {
        peru::P<CTrack> track = scratch->getTrack(i);
        // Replaces the index the factory gave, so that numbering runs on without gaps across all
        // layers.
        track->setIndex(m_trackIndex++);
        video.addTrack(track);
    }
}

}  // namespace graphics::moviedisc
