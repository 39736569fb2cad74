// med/music/music_effect.h: one jingle of the program's "musiceffects" catalogue, read from its
// XML description; the catalogue itself is music_effect_manager.h.
#pragma once

#include <wx/filename.h>
#include <wx/string.h>

#include "med/media/movie_disc_handler.h"
#include "peru/object.h"
#include "peru/p.h"
#include "med_export.h"

class wxXmlNode;

namespace med {

/// A description file ("name" textid/text, "file" src, "category" type below any root), the
/// sound file it names inside the catalogue folder and that sound's length. Made with
/// `newObject` over the catalogue folder and an engine binding (null: lengths stay 0), then
/// `load`; read-only afterwards. Main thread (the engine is asked synchronously). Raises
/// nothing: what cannot be read leaves the fields at their defaults.
class MED_EXPORT CMusicEffect : public peru::CObject {
public:
    CMusicEffect(const wxFileName& catalogueFolder, CMovieDiscHandler* handler);
    ~CMusicEffect() override;

    /// True when the file is well-formed XML with a root element (then read by `readXml`).
    bool load(const wxString& descriptionFile);
    /// Reads the root's "name", "file" and "category" children (the last of each wins);
    /// null does nothing.
    void readXml(const wxXmlNode* root);
    /// A new effect loaded again from this effect's description file.
    peru::P<CMusicEffect> clone() const;

    /// The translation of the text id, the text as its English default.
    wxString getListText() const;
    wxFileName getDescriptionFile() const { return m_descriptionFile; }
    /// Empty until a "file" element named a file inside the catalogue folder.
    wxFileName getSoundFile() const { return m_soundFile; }
    bool hasSoundFile() const { return m_soundFile.IsOk(); }
    /// The "src" that was refused because it leads out of the catalogue folder; empty when
    /// none was.
    wxString getRefusedSource() const { return m_refusedSource; }
    wxString getText() const { return m_text; }
    wxString getTextId() const { return m_textId; }
    /// 0 all (and unknown names), 1 to 8 the "memct_" topics.
    int getCategory() const { return m_category; }
    /// Seconds as the engine reports them; 0 when it does not know the file.
    double getDuration() const { return m_duration; }

private:
    void readSoundFile(const wxString& source);
    void readDuration();

    wxFileName m_catalogueFolder;
    peru::P<CMovieDiscHandler> m_handler;
    wxFileName m_descriptionFile;
    wxFileName m_soundFile;
    wxString m_refusedSource;
    wxString m_text;
    wxString m_textId;
    int m_category = 0;
    double m_duration = 0.0;
};

}  // namespace med
