// moviedisc/infilexml/theme.h: a theme movie sequence (element "theme"): a
// theme file and the movies it shows.
#pragma once

#include <cstdint>
#include <vector>

#include "moviedisc/infilexml/movie.h"
#include "moviedisc/infilexml/track_item.h"
#include "peru/p.h"

namespace moviedisc::infilexml {

/// A theme. `getMovie` raises `peru::CInvalidArgError` for an index outside
/// the list. Rules of `CTrackItem`.
class MOVIEDISC_INFILEXML_EXPORT CTheme : public CTrackItem {
public:
    CTheme();
    /// `duration` in seconds; `src` the theme's file.
    CTheme(double duration, const peru::String& src);
    ~CTheme() override;

    peru::String getElementName() const override;
    double getDuration() const { return m_duration; }
    peru::String getSource() const { return m_src; }
    void addMovie(const peru::P<CMovie>& movie);
    int32_t getMovieCount() const { return int32_t(m_movies.size()); }
    peru::P<CMovie> getMovie(int32_t index) const;

    void readXml(const TiXmlElement& element) override;
    void writeXml(TiXmlElement& element) const override;

private:
    double m_duration = 0;
    peru::String m_src;
    std::vector<peru::P<CMovie>> m_movies;
};

}  // namespace moviedisc::infilexml
