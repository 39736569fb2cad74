// authed/data/chapter.h: a chapter mark of a movie: a time, a name and a
// thumbnail.
#pragma once

#include <memory>

#include <wx/bitmap.h>
#include <wx/string.h>

#include "authed_data_export.h"
#include "peru/object.h"
#include "peru/p.h"

class wxXmlNode;

namespace graphics {
class IResourceInputStore;
class IResourceOutputStore;
}  // namespace graphics

namespace authed::data {

/// Made with `createChapter`, shared through `peru::P` (a movie copy shares
/// its chapters, a clone gets clones). Main thread (it holds a bitmap).
/// Raises what the resource store raises.
class AUTHED_DATA_EXPORT CChapter : public peru::CObject {
public:
    CChapter();
    ~CChapter() override;

    /// Seconds from the start of the movie.
    double getTimestamp() const { return m_timestamp; }
    void setTimestamp(double timestamp) { m_timestamp = timestamp; }
    const wxString& getName() const { return m_name; }
    void setName(const wxString& name) { m_name = name; }
    /// Null when there is none; the chapter keeps it.
    const wxBitmap* getThumbnail() const { return m_thumbnail.get(); }
    /// Keeps a copy.
    void setThumbnail(const wxBitmap& thumbnail);

    /// `node` is the chapter's own "chapter" element.
    void writeXml(wxXmlNode* node, graphics::IResourceOutputStore* store) const;
    void readXml(const wxXmlNode* node, graphics::IResourceInputStore* store);

    /// Same time and name, and its own copy of the thumbnail.
    peru::P<CChapter> clone() const;

private:
    double m_timestamp = 0;
    wxString m_name;
    std::unique_ptr<wxBitmap> m_thumbnail;
};

AUTHED_DATA_EXPORT peru::P<CChapter> createChapter();

}  // namespace authed::data
