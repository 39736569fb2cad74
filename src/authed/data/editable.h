// authed/data/editable.h: disc movies made in the editor (slideshows and
// edited movies), which keep their whole movie description as text.
#pragma once

#include <wx/string.h>

#include "authed/data/movie.h"

namespace authed::data {

/// Rules of `CMovie`. The two texts hold "<moviedisc-xml>\n", the
/// description printed as "infile", and "\n</moviedisc-xml>\n"; they are
/// stored as the resources "editor.xml" and "moviedisc.xml" (empty texts are
/// not stored). A text that does not parse gives no description; errors of
/// the description's own reader pass on.
class AUTHED_DATA_EXPORT CEditable : public CMovie {
public:
    ~CEditable() override;

    /// Prints `description` into both texts.
    void setMoviedisc(const moviedisc::infilexml::CInfile& description);
    const wxString& getMoviediscText() const { return m_moviediscText; }
    const wxString& getEditorText() const { return m_editorText; }

    void writeXml(wxXmlNode* node, graphics::IResourceOutputStore* store) override;
    void readXml(const wxXmlNode* node, graphics::IResourceInputStore* store) override;
    void copyMovieFrom(CMovie* other) override;
    /// The stored description (the start time is not used); null when the
    /// text holds none.
    peru::P<moviedisc::infilexml::CInfile> writeDescription(double startTime) override;

protected:
    CEditable();

private:
    wxString m_moviediscText;
    wxString m_editorText;
};

/// Kind 1.
class AUTHED_DATA_EXPORT CSlideshow : public CEditable {
public:
    EMovieKind getKind() const override { return kSlideshow; }
    peru::P<CMovie> createInstance() const override;
};

/// Kind 2.
class AUTHED_DATA_EXPORT CEditedMovie : public CEditable {
public:
    EMovieKind getKind() const override { return kEditedMovie; }
    peru::P<CMovie> createInstance() const override;
};

}  // namespace authed::data
