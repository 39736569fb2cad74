// authed/data/movie.h: a title of a disc project: what the disc menus need to
// know of it, its XML form, copies, clones and its random id. The kinds are
// movie_file.h, editable.h and movie_theme.h.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <wx/bitmap.h>
#include <wx/string.h>

#include "authed/data/chapter.h"
#include "authed/data/encodable.h"
#include "authed/data/movie_kind.h"
#include "graphics/resource_store.h"
#include "moviedisc/infilexml/infile.h"
#include "peru/p.h"

// The movie engine's animation record (quorvane.h, named by the engine binding).
struct quorvane_animation_node_params;
namespace moviedisc::handler {
using SAnimationNodeParams = quorvane_animation_node_params;
}

namespace authed::data {

/// Abstract; made by `createMovie`, `createInstance` or a kind's
/// constructor, shared through `peru::P` by the project, pages, music and
/// themes. As a reusable resource it is written once per store job and
/// identified by its address. Main thread (bitmaps). Writing raises
/// "Unkown Screen Type" for a screen type other than 0 and 1; the
/// descriptions pass on the errors of the description builders.
class AUTHED_DATA_EXPORT CMovie : public CEncodable, public graphics::IReusableResource {
public:
    ~CMovie() override;

    // CEncodable; also the reusable resource's write and read.
    void writeXml(wxXmlNode* node, graphics::IResourceOutputStore* store) override;
    void readXml(const wxXmlNode* node, graphics::IResourceInputStore* store) override;
    int64_t getUniqueId() override;

    /// Copies every field from `other`; the chapters are then shared.
    virtual void copyMovieFrom(CMovie* other);
    virtual EMovieKind getKind() const = 0;
    bool hasNoDuration() const { return m_duration < 0; }
    /// The localised name of the kind; empty for kinds without one.
    virtual wxString getKindDisplayName() const;
    virtual void setTitle(const wxString& title) { m_title = title; }
    /// A new empty movie of the same kind.
    virtual peru::P<CMovie> createInstance() const = 0;
    /// A copy with its own chapter copies.
    peru::P<CMovie> clone();
    virtual bool isMovieFile() const { return false; }

    /// The description repeated until it lasts at least `duration` seconds.
    /// Stops early when a repetition adds no video; a movie without a
    /// description fills nothing but one silent track.
    virtual peru::P<moviedisc::infilexml::CInfile> writeFilledDescription(double startTime,
                                                                         double duration);
    /// The movie's own description; null when it has none.
    virtual peru::P<moviedisc::infilexml::CInfile> writeDescription(double startTime) = 0;
    /// Fills the engine's record: the base folders, 25 frames a second, the
    /// width and `getRecordHeight`, the video text of the description at
    /// `startTime` (empty without one) and the base "C:\". Its texts point
    /// into this movie and stay valid until the next fill or the movie's end.
    /// `height` is not used.
    virtual void fillAnimationInfo(moviedisc::handler::SAnimationNodeParams& record,
                                   double startTime, int32_t width, int32_t height);
    /// Zeroes the record and points the three base folders at this movie's texts.
    void fillBaseUris(moviedisc::handler::SAnimationNodeParams& record);
    virtual double getMinDuration() const { return m_minDuration; }

    /// "movie%d" with the id.
    wxString getNodeName() const;

    int32_t getScreenType() const { return m_screenType; }
    void setScreenType(int32_t screenType) { m_screenType = screenType; }
    bool getMenuEntry() const { return m_menuEntry; }
    void setMenuEntry(bool menuEntry) { m_menuEntry = menuEntry; }
    bool getTreat169() const { return m_treat169; }
    void setTreat169(bool treat169) { m_treat169 = treat169; }
    bool getNormalizeAudio() const { return m_normalizeAudio; }
    void setNormalizeAudio(bool normalize) { m_normalizeAudio = normalize; }
    /// Seconds; below 0 when not known.
    double getDuration() const { return m_duration; }
    void setDuration(double duration) { m_duration = duration; }
    /// Seconds of the movie's own sound; 0 or less when it has none.
    double getAudioDuration() const { return m_audioDuration; }
    void setAudioDuration(double duration) { m_audioDuration = duration; }
    void setMinDuration(double duration) { m_minDuration = duration; }
    /// Null when there is none; kept by the movie.
    const wxBitmap* getThumbnail() const { return m_thumbnail.get(); }
    const wxBitmap* getLargeThumbnail() const { return m_largeThumbnail.get(); }
    /// Keep copies.
    void setThumbnail(const wxBitmap& thumbnail);
    void setLargeThumbnail(const wxBitmap& thumbnail);
    const wxString& getTitle() const { return m_title; }
    int32_t getWidth() const { return m_width; }
    void setWidth(int32_t width) { m_width = width; }
    int32_t getHeight() const { return m_height; }
    void setHeight(int32_t height) { m_height = height; }
    /// 0 to 99998, drawn at construction; not unique.
    int32_t getId() const { return m_id; }
    void setId(int32_t id) { m_id = id; }

    int32_t getChapterCount() const { return int32_t(m_chapters.size()); }
    /// `index` below the count.
    peru::P<CChapter> getChapter(int32_t index) const { return m_chapters.at(size_t(index)); }
    void addChapter(const peru::P<CChapter>& chapter) { m_chapters.push_back(chapter); }
    void clearChapters() { m_chapters.clear(); }

protected:
    CMovie();

    /// The record's height for a width: the screen type's shape.
    virtual int32_t getRecordHeight(int32_t width) const;

private:
    int32_t m_screenType = 0;
    bool m_menuEntry = true;
    bool m_treat169 = false;
    bool m_normalizeAudio = false;
    double m_duration = -1.0;
    double m_audioDuration = -1.0;
    double m_minDuration = -1.0;
    std::unique_ptr<wxBitmap> m_thumbnail;
    std::unique_ptr<wxBitmap> m_largeThumbnail;
    wxString m_title;
    int32_t m_width = 0;
    int32_t m_height = 0;
    int32_t m_id = 0;
    std::string m_filterBaseUri;
    std::string m_animationBaseUri;
    std::string m_themeBaseUri;
    std::string m_descriptionText;  // the record's last description text
    std::vector<peru::P<CChapter>> m_chapters;
};

}  // namespace authed::data
