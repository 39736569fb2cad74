// authed/data/movie_theme.h: an animated theme: a disc movie that plays a
// theme animation of the movie engine in which other movies appear.
#pragma once

#include <vector>

#include <wx/string.h>

#include "authed/data/movie.h"
#include "moviedisc/infilexml/theme.h"

namespace authed::data {

/// Kind 3. Rules of `CMovie`; its movies are shared with the project and
/// with copies. Its description repeats the theme file's animation in
/// segments of the theme's length. Reading raises "Unknown Movie type" for
/// a movie entry of no movie kind; entries that are no movie are skipped.
class AUTHED_DATA_EXPORT CMovieTheme : public CMovie {
public:
    /// Titled with the localised "Animated Theme".
    CMovieTheme();
    ~CMovieTheme() override;

    /// The theme file, relative to the path manager's theme folder.
    const wxString& getSource() const { return m_source; }
    void setSource(const wxString& source) { m_source = source; }
    void addMovie(const peru::P<CMovie>& movie) { m_movies.push_back(movie); }
    void clearMovies() { m_movies.clear(); }
    int32_t getMovieCount() const { return int32_t(m_movies.size()); }
    /// `index` below the count.
    peru::P<CMovie> getMovie(int32_t index) const { return m_movies.at(size_t(index)); }

    void writeXml(wxXmlNode* node, graphics::IResourceOutputStore* store) override;
    void readXml(const wxXmlNode* node, graphics::IResourceInputStore* store) override;
    void copyMovieFrom(CMovie* other) override;
    EMovieKind getKind() const override { return kMovieTheme; }
    peru::P<CMovie> createInstance() const override;
    /// The filled description over the movie's duration.
    peru::P<moviedisc::infilexml::CInfile> writeDescription(double startTime) override;
    /// Segments of the theme's length from `startTime` until less than 5 s
    /// of `duration` remain; a theme shorter than 5 s plays as one segment.
    peru::P<moviedisc::infilexml::CInfile> writeFilledDescription(double startTime,
                                                                 double duration) override;
    /// The positive "length" of the theme file's root, else the minimum
    /// duration; a missing or unreadable file raises nothing.
    double getMinDuration() const override;

private:
    wxString m_source;
    std::vector<peru::P<CMovie>> m_movies;
};

/// A theme element of that duration (seconds) and theme file.
AUTHED_DATA_EXPORT peru::P<moviedisc::infilexml::CTheme> createThemeElement(double duration,
                                                                            const wxString& source);

}  // namespace authed::data
