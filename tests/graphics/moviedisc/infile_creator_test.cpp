// The infile creator over a scripted factory: which tracks a sequence of
// still and movie elements becomes, and what the authoring tracks carry.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "graphics/document_fixture.h"
#include "graphics/matrix_stack.h"
#include "graphics/moviedisc/infile_creator.h"
#include "moviedisc/infilexml/authoring_filter.h"
#include "moviedisc/infilexml/black_frame_filter.h"
#include "moviedisc/infilexml/merge_filter.h"
#include "moviedisc/infilexml/picture.h"
#include "moviedisc/infilexml/track.h"
#include "moviedisc/infilexml/xml_text.h"
#include "peru/uri.h"

namespace {

using namespace graphics;
using namespace graphics::moviedisc;
using ::moviedisc::infilexml::CAuthoringFilter;
using ::moviedisc::infilexml::CBlackFrameFilter;
using ::moviedisc::infilexml::CInfile;
using ::moviedisc::infilexml::CMergeFilter;
using ::moviedisc::infilexml::CPicture;
using ::moviedisc::infilexml::CTrack;
using ::moviedisc::infilexml::CTrackItem;
using ::moviedisc::infilexml::CVideoTracklist;
using peru::P;

/// A rectangle standing for a movie whose track covers `trackWidth` of the
/// frame (0: not set).
class CTestMovie : public CGraphicRectangle, public virtual IElement {
public:
    // The base rectangle is the same for every test movie; only the letter and the track width
    // tell them apart in the resulting tracks.
    CTestMovie(char name, double trackWidth)
        : CGraphicRectangle(SRect(0, 0, 100, 50), *wxBLACK_PEN, *wxBLACK_BRUSH),
          name(name),
          trackWidth(trackWidth) {}
    char name;
    // Goes unchanged into the track's width. In the cases, 0.5 on the bottom movie brings in a
    // black frame track, while 0 and 1 do not.
    double trackWidth;
};

/// Movies go into movie layers, everything else into graphic layers; each
/// movie gives one picture track named after it.
class CTestFactory : public peru::CObject, public virtual IInfileFactory {
public:
    void sortIntoLayer(IInfileCreator&, CGraphicLayers& layers,
                       const P<CGraphicElement>& element, const SRect&) override {
        // The argument 1 or 0 names the kind of layer wanted, and getLayerFor picks the layer.
        // Neighbouring stills end up in one authoring track, whereas a movie between two stills
        // splits them.
        const bool movie = dynamic_cast<CTestMovie*>(element.get()) != nullptr;
        layers.getLayerFor(movie ? 1 : 0)->elements().push_back(element);
    }
    bool createMovieTracks(IInfileCreator&, CInfile&, CVideoTracklist& tracks,
                           const P<CGraphicElement>& element, const CMatrixStack& transform,
                           double duration, const SPoint&) override {
        auto* movie = dynamic_cast<CTestMovie*>(element.get());
        P<CPicture> picture = peru::newObject<CPicture>();
        // One letter plus the terminating zero. trackKinds reads the letter back from the printed
        // URI, right behind the 8 characters of /movies/.
        const char name[2] = {movie->name, 0};
        peru::CURI uri(peru::String("file:///movies/") + peru::String(name));
        picture->setUri(&uri);
        // The 99 matches no position in the finished list; trackKinds expects each index to equal
        // the track's place, so a track that kept 99 would fail.
        P<CTrack> track = CTrack::create(99, 0, duration);
        track->setItem(picture);
        track->setWidth(movie->trackWidth);
        tracks.addTrack(track);
        // Each movie overwrites this, so only the last movie's transform remains; the test that
        // reads it uses a single movie.
        lastTransform = transform.getCurrent();
        return true;
    }
    void prepareAuthoringFilter(CAuthoringFilter&, IResourceOutputStore*) override {
        // The cases expect one call when the list has an authoring track and none otherwise.
        ++authoringFilters;
    }
    int authoringFilters = 0;
    SMatrix lastTransform;
};

std::string printedItem(const CTrack& track) {
    peru::String text = ::moviedisc::infilexml::xmlNodeToString(*track.getItem(), "item");
    peru::String utf8 = text.toCodePage();
    // The length is passed explicitly, so the copy does not depend on a terminating zero in the
    // byte buffer.
    return std::string(static_cast<const char*>(utf8->getData()), size_t(utf8->getByteLength()));
}

/// "B" black frame, "A" authoring track ("a" with its alpha ignored), "M" a
/// merge, a movie's own letter for its track.
std::string trackKinds(const CVideoTracklist& video) {
    std::string kinds;
    for (int32_t i = 0; i < video.getTrackCount(); ++i) {
        P<CTrack> track = video.getTrack(i);
        EXPECT_EQ(track->getIndex(), i);
        CTrackItem* item = track->getItem().get();
        if (dynamic_cast<CBlackFrameFilter*>(item))
            kinds += 'B';
        else if (dynamic_cast<CMergeFilter*>(item))
            kinds += 'M';
        else if (dynamic_cast<CAuthoringFilter*>(item))
            kinds += printedItem(*track).find("name=\"noalpha\" value=\"1\"") !=
                             std::string::npos
                         ? 'a'
                         : 'A';
        else
            kinds += printedItem(*track).substr(printedItem(*track).find("/movies/") + 8, 1);
    }
    return kinds;
}

class CInfileCreatorTest : public graphics::test::CDocumentTest {};

// In the expected strings a movie with a track below it is followed by a merge, unless an
// authoring track comes next and takes the merge's place: BXAYM has no M after X, BXMYM does. An
// authoring track at the very bottom has nothing to show through to, and its alpha is ignored.
TEST_F(CInfileCreatorTest, LayerOrdersBecomeTracks) {
    // Elements bottom to top: a movie letter with its track width, "t" a
    // still element.
    struct SCase {
        std::vector<std::pair<char, double>> elements;
        const char* tracks;
    };
    const SCase cases[] = {
        {{}, ""},
        {{{'t', 0}, {'t', 0}}, "a"},
        {{{'X', 0}, {'t', 0}, {'t', 0}, {'Y', 0}}, "XAYM"},
        {{{'X', 0.5}, {'t', 0}, {'t', 0}, {'Y', 0}}, "BXAYM"},
        {{{'X', 1}, {'Y', 0}}, "XYM"},
        {{{'X', 0.5}, {'Y', 0}}, "BXMYM"},
        {{{'t', 0}, {'X', 0.5}}, "aXM"},
    };
    for (const SCase& entry : cases) {
        SCOPED_TRACE(entry.tracks);
        P<CGraphicDocument> document = CGraphicDocument::create();
        document->setContentBox(SRect(10, 20, 720, 576));
        for (const auto& [name, width] : entry.elements) {
            if (name == 't')
                document->add(graphics::test::rectangleAt(0, 0, 10, 10).get());
            else
                document->add(peru::newObject<CTestMovie>(name, width).get());
        }
        // A new factory per case starts the count of filter calls at zero.
        P<CTestFactory> factory = peru::newObject<CTestFactory>();
        P<CInfileCreator> creator = peru::newObject<CInfileCreator>(document, factory);
        P<CInfile> description = creator->create(12.5, SPoint(1920, 1080));

        EXPECT_EQ(trackKinds(*description->getVideoTracklist()), entry.tracks);
        EXPECT_EQ(description->getVideoTracklist()->getId(), peru::String("video"));
        EXPECT_DOUBLE_EQ(description->getVideoTracklist()->getDuration(), 12.5);
        // Even the empty document gets one audio track, as long as the whole description.
        ASSERT_EQ(description->getAudioTracklist()->getTrackCount(), 1);
        EXPECT_DOUBLE_EQ(description->getAudioTracklist()->getTrack(0)->getDuration(), 12.5);
        EXPECT_EQ(factory->authoringFilters,
                  int(std::string(entry.tracks).find_first_of("aA") != std::string::npos));
    }
}

TEST_F(CInfileCreatorTest, AuthoringTrackCarriesItsPartOfTheDocument) {
    P<CGraphicDocument> document = CGraphicDocument::create();
    document->setContentBox(SRect(0, 0, 720, 576));
    document->add(graphics::test::rectangleAt(1, 2, 30, 40).get());
    // Width 0 adds no black frame track, so the still below this movie becomes track 0.
    document->add(peru::newObject<CTestMovie>('X', 0).get());
    document->add(graphics::test::rectangleAt(5, 6, 70, 80).get());
    P<CTestFactory> factory = peru::newObject<CTestFactory>();
    P<CInfile> description =
        peru::newObject<CInfileCreator>(document, factory)->create(10, SPoint(1440, 1152));

    // The bottom authoring track carries a document with the content box but without the movie,
    // which has a track of its own.
    const std::string bottom = printedItem(*description->getVideoTracklist()->getTrack(0));
    EXPECT_NE(bottom.find("graphicdocument"), std::string::npos);
    EXPECT_NE(bottom.find("content-box"), std::string::npos);
    EXPECT_EQ(bottom.find("TestMovie"), std::string::npos);
    // The movie's transform maps the content box's corner to the output's
    // and scales document units to output pixels (factor 2).
    SPoint corner = factory->lastTransform.transformPoint(SPoint(0, 0));
    SPoint far = factory->lastTransform.transformPoint(SPoint(720, 576));
    // Differences cancel any offset, so this pins the scale alone: 1440 / 720 and 1152 / 576 are
    // both 2.
    EXPECT_DOUBLE_EQ(far.x - corner.x, 1440);
    EXPECT_DOUBLE_EQ(far.y - corner.y, 1152);
}

}  // namespace
