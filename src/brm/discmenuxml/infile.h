// brm/discmenuxml/infile.h: `CInfile` (element "infile" under "infiles"): one
// movie of the disc with its movie description, frame size, chapters, id,
// title and kind.
#pragma once

#include <cstdint>
#include <vector>

#include "brm/discmenuxml/i_disc_menu_node.h"
#include "moviedisc/infilexml/infile.h"
#include "peru/object.h"
#include "peru/p.h"
#include "peru/string.h"

namespace brm::discmenuxml {

class BRM_DISCMENUXML_EXPORT CInfile : public peru::CObject, public virtual IDiscMenuNode {
public:
    enum EType { TYPE_MOVIE = 0, TYPE_BACKGROUND = 1, TYPE_DEPENDENT = 2, TYPE_HOVER = 3 };
    enum ESubtype {
        SUBTYPE_MOVIE = 0,
        SUBTYPE_SLIDESHOW = 1,
        SUBTYPE_EDITED_MOVIE = 2,
        SUBTYPE_BACKGROUND = 3,
        SUBTYPE_THEME_M3D = 4
    };

    /// An empty movie description, no chapters, everything else 0 or empty.
    CInfile();
    ~CInfile() override;

    void addChapter(double seconds) { m_chapters.push_back(seconds); }
    int32_t getChapterCount() const { return int32_t(m_chapters.size()); }
    /// Raises `peru::CInvalidArgError` for an index outside the list.
    double getChapter(int32_t index) const;

    peru::P<moviedisc::infilexml::CInfile> getMovieDescription() const { return m_description; }
    void setMovieDescription(const peru::P<moviedisc::infilexml::CInfile>& description) {
        m_description = description;
    }
    /// The texts of the description's video part and of its audio part.
    peru::String getVideoXml() const;
    peru::String getAudioXml() const;

    int32_t getWidth() const { return m_width; }
    void setWidth(int32_t width) { m_width = width; }
    int32_t getHeight() const { return m_height; }
    void setHeight(int32_t height) { m_height = height; }
    bool getNormalizeAudio() const { return m_normalizeAudio; }
    void setNormalizeAudio(bool normalize) { m_normalizeAudio = normalize; }
    peru::String getId() const { return m_id; }
    void setId(const peru::String& id) { m_id = id; }
    peru::String getTitle() const { return m_title; }
    void setTitle(const peru::String& title) { m_title = title; }
    int32_t getType() const { return m_type; }
    void setType(int32_t type) { m_type = type; }
    int32_t getSubtype() const { return m_subtype; }
    void setSubtype(int32_t subtype) { m_subtype = subtype; }
    /// A movie or a background (type code below 2).
    bool isMovieOrBackground() const { return m_type < TYPE_DEPENDENT; }

    void readXml(const TiXmlElement& element) override;
    void writeXml(TiXmlElement& element) const override;

private:
    void readChild(const TiXmlElement& child);
    void checkTracks() const;

    std::vector<double> m_chapters;
    peru::P<moviedisc::infilexml::CInfile> m_description;
    int32_t m_width = 0;
    int32_t m_height = 0;
    bool m_normalizeAudio = false;
    peru::String m_id{""};
    peru::String m_title{""};
    int32_t m_type = TYPE_MOVIE;
    int32_t m_subtype = SUBTYPE_MOVIE;
};

/// `CInfiles` (element "infiles"): the movies of the disc, in order.
class BRM_DISCMENUXML_EXPORT CInfiles : public peru::CObject, public virtual IDiscMenuNode {
public:
    CInfiles();
    ~CInfiles() override;

    void addInfile(const peru::P<CInfile>& infile) { m_infiles.push_back(infile); }
    int32_t getInfileCount() const { return int32_t(m_infiles.size()); }
    /// Raises `peru::CInvalidArgError` for an index outside the list.
    peru::P<CInfile> getInfile(int32_t index) const;

    /// Reads every child named exactly "infile"; appends to the list.
    void readXml(const TiXmlElement& element) override;
    void writeXml(TiXmlElement& element) const override;

private:
    std::vector<peru::P<CInfile>> m_infiles;
};

}  // namespace brm::discmenuxml
