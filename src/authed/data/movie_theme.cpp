// authed/data/movie_theme.cpp: animated theme movies.
#include "authed/data/movie_theme.h"

#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/xml/xml.h>

#include "authed/data/movie_file.h"
#include "authed/data/movie_references.h"
#include "authed/data/path_manager.h"
#include "graphics/document_xml_text.h"
#include "moviedisc/infilexml/movie.h"
#include "moviedisc/infilexml/silent_audio.h"
#include "peru/cast.h"
#include "peru/exception.h"
#include "peru/wxutil/path_texts.h"
#include "peru/wxutil/wx_string.h"
#include "peru/wxutil/xml_attributes.h"
#include "peru/wxutil/xml_nodes.h"
#include "peru/wxutil/xml_values.h"

namespace authed::data {

namespace {

using moviedisc::infilexml::CInfile;
using moviedisc::infilexml::CTrack;

// Theme files are small XML documents; anything larger is not one.
constexpr wxFileOffset kMaxThemeFileBytes = 16 << 20;
// A segment shorter than this is not worth a repetition.
constexpr double kShortestSegment = 5.0;

/// The root's positive "length" of the theme file, or 0.
double readThemeLength(const wxString& path) {
    wxFFile file;
    // The existence test comes first because `wxFFile::Open` logs an error when it fails, and a
    // missing theme file is an ordinary case here.
    if (!wxFileName::FileExists(path) || !file.Open(path, "rb"))
        return 0;
    const wxFileOffset size = file.Length();
    // `Length` reports failure as a negative offset, so this test catches that as well as an empty
    // file. The upper limit, 16 MiB, is checked before the buffer is allocated.
    if (size <= 0 || size > kMaxThemeFileBytes)
        return 0;
    std::string bytes(size_t(size), '\0');
    if (file.Read(bytes.data(), bytes.size()) != bytes.size())
        return 0;
    try {
        std::unique_ptr<wxXmlDocument> document = graphics::parseXmlText(bytes);
        double length = 0;
        if (document->GetRoot() &&
            wxutil::getXmlAttributeDouble(document->GetRoot(), "length", length))
            return length;
    } catch (const peru::CException&) {
        // An unreadable theme file counts as one without a length.
    }
    return 0;
}

}  // namespace

CMovieTheme::CMovieTheme() {
    setTitle(wxutil::localizeWx(peru::String("authed.CMovieTheme.Theme"),
                                peru::String("Animated Theme")));
}

CMovieTheme::~CMovieTheme() = default;

void CMovieTheme::writeXml(wxXmlNode* node, graphics::IResourceOutputStore* store) {
    CMovie::writeXml(node, store);
    wxutil::setXmlAttribute(node, "src", m_source);
    wxXmlNode* movies = wxutil::addXmlChild(node, "movies");
    // Entries are written in list order and `readXml` appends them in document order, so the order
    // of the movies survives storing.
    for (const peru::P<CMovie>& movie : m_movies)
        addUniqueMovie(movies, movie, store);
}

void CMovieTheme::readXml(const wxXmlNode* node, graphics::IResourceInputStore* store) {
    CMovie::readXml(node, store);
    wxutil::readAttribute(node, "src", m_source);
    // Cleared before the child is looked up, so reading into a filled theme replaces its movies,
    // and a node without "movies" leaves the list empty.
    m_movies.clear();
    if (const wxXmlNode* movies = wxutil::findXmlChild(node, "movies")) {
        std::vector<wxXmlNode*> children;
        wxutil::findXmlChildren(movies, "movie", children);
        for (const wxXmlNode* child : children) {
            if (peru::P<CMovie> movie = readUniqueMovie(child, store))
                m_movies.push_back(movie);
        }
    }
}

void CMovieTheme::copyMovieFrom(CMovie* other) {
    CMovie::copyMovieFrom(other);
    if (auto* theme = peru::query<CMovieTheme>(other)) {
        m_movies = theme->m_movies;
        m_source = theme->m_source;
    }
}

peru::P<CMovie> CMovieTheme::createInstance() const { return peru::newObject<CMovieTheme>(); }

// Each call opens and parses the theme file again; nothing is cached. Fetch the value once rather
// than inside a loop.
double CMovieTheme::getMinDuration() const {
    wxFileName file(m_source);
    // A relative source is resolved against the theme folder; one that is already absolute stays
    // as it is.
    file.MakeAbsolute(getPathManager()->getThirdFolder().GetFullPath());
    const double length = readThemeLength(file.GetFullPath());
    return length > 0 ? length : CMovie::getMinDuration();
}

peru::P<CInfile> CMovieTheme::writeDescription(double startTime) {
    return writeFilledDescription(startTime, getDuration());
}

peru::P<CInfile> CMovieTheme::writeFilledDescription(double startTime, double duration) {
    peru::P<CInfile> result = CInfile::create();
    result->getVideoTracklist()->setId(peru::String("movie0"));
    result->getAudioTracklist()->setId(peru::String("audio0"));
    // The track joins the list without an item. Its silence has to last as long as the segments
    // laid below, and that sum is known only after the loop.
    peru::P<CTrack> audioTrack = CTrack::create(0, startTime, duration);
    result->getAudioTracklist()->addTrack(audioTrack);

    // A segment is never longer than the requested duration. If the smaller of the two is under 5
    // s, it becomes the whole duration: 12 s of a 3 s theme make one segment of 12 s, not four of
    // 3 s.
    double segment = std::min(duration, getMinDuration());
    if (segment < kShortestSegment)
        segment = duration;

    double position = startTime;
    int32_t index = 1;
    // `total` counts covered seconds from 0, while `position` starts at `startTime`. With a 10 s
    // theme, a duration of 32 stops after three segments, because 30 + 5 is not below 32, and
    // leaves 2 s uncovered. A duration of 38 takes a fourth segment and ends at 40, so the sum can
    // fall short of the request or exceed it.
    double total = 0;
    // A segment of 0 or less never covers anything; the first check ends it.
    while (total + kShortestSegment < duration && segment > 0) {
        // Video tracks are numbered from 1, as the audio track above already has index 0.
        peru::P<CTrack> track = CTrack::create(index, position, segment);
        peru::P<moviedisc::infilexml::CTheme> element = createThemeElement(segment, m_source);
        for (const peru::P<CMovie>& movie : m_movies) {
            auto shown = peru::newObject<moviedisc::infilexml::CMovie>();
            // A video file is named directly by its URI. Any other kind of movie has no single
            // file to name, so its own description is nested in the result and referred to by id.
            if (auto* file = peru::query<CMovieFile>(movie.get())) {
                shown->setSource(wxutil::fromWxString(
                    wxutil::pathToURIText(file->getFileName().GetFullPath())));
            } else {
                const peru::String id = wxutil::fromWxString(movie->getNodeName());
                // The same movies come up again in each segment. The lookup by node name makes a
                // description that was already added serve the later segments too, instead of
                // being written and added again.
                if (!result->findInfile(id)) {
                    // The nested description starts at 0, whatever `startTime` the theme itself
                    // has.
                    peru::P<CInfile> own = movie->writeDescription(0.0);
                    if (own) {
                        own->setOwner(peru::P<peru::IBase>(movie.get()));
                        own->setId(id);
                        result->addInfile(own);
                    }
                }
                shown->setInfileId(id);
            }
            element->addMovie(shown);
        }
        track->setItem(element);
        result->getVideoTracklist()->addTrack(track);
        position += segment;
        index += 1;
        total += segment;
    }
    // Both lists get the length really covered, not the requested `duration`, so that picture and
    // silence end together.
    result->getVideoTracklist()->setDuration(total);
    result->getAudioTracklist()->setDuration(total);
    audioTrack->setItem(peru::newObject<moviedisc::infilexml::CSilentAudio>(total));
    return result;
}

// The source goes in just as stored, whereas `getMinDuration` first resolves it against the theme
// folder.
peru::P<moviedisc::infilexml::CTheme> createThemeElement(double duration, const wxString& source) {
    return peru::newObject<moviedisc::infilexml::CTheme>(duration, wxutil::fromWxString(source));
}

}  // namespace authed::data
