// med/project/project_xml_writer.h: the project file writer: the timeline, the music list
// and the slideshow settings become one ".sedprj" document (root "movieeditor",
// version 2). The reader is project_settings_reader.h.
#pragma once

#include <cstdint>
#include <functional>
#include <unordered_map>
#include <utility>

#include <wx/arrstr.h>
#include <wx/string.h>
#include <wx/xml/xml.h>

#include "med/project/i_settings_writer.h"
#include "med/timeline/i_tracklist_writer.h"
#include "peru/object.h"
#include "peru/p.h"
#include "med_export.h"

class wxRichTextAttr;

namespace med {

class CTextEffect;

/// The editor's project document. Made with `createXmlWriter` for one save; filled
/// by one thread at a time (settings on the main thread, the timeline walk and
/// `toXmlText` on the save thread). Errors of the credits and document writers
/// pass to the caller; a filter whose text does not parse adds nothing.
class MED_EXPORT CXmlWriter : public peru::CObject,
                              public virtual ITracklistWriter,
                              public virtual ISettingsWriter {
public:
    /// The root with its six first sections; `slideshow` gives the attribute
    /// "true" or "false".
    CXmlWriter(bool slideshow, int32_t version);
    ~CXmlWriter() override;

    void setTitle(const wxString& title) { m_title = title; }
    /// 1 is 16:9, anything else 4:3.
    void setAspectRatio(int32_t aspectRatio) { m_aspectRatio = aspectRatio; }
    /// 1 is PAL, anything else NTSC.
    void setVideoNorm(int32_t videoNorm) { m_videoNorm = videoNorm; }
    /// The movie description's root; the writer takes it over and places it in
    /// "moviedisc-xml" when the text is made.
    void setDescriptionNode(wxXmlNode* node);
    /// Where the writer's log lines go; the editor log unless set.
    void setLog(std::function<void(const wxString&)> log) { m_log = std::move(log); }

    void addSetting(const wxString& key, const wxString& value) override;
    /// A list entry: "count" and one "item" per value.
    void addSettingList(const wxString& key, const wxArrayString& values);
    /// The "effects" entry of the picture-information text.
    void addTextEffect(const CTextEffect& effect);
    /// The attributes of "defaultSubtitleFont".
    void writeDefaultSubtitleFont(const wxRichTextAttr& attributes);

    void addVideo(const wxFileName& file, const CutList& cuts, double position,
                  double sourceStart, double length, double fade, bool withSound,
                  IExtraParams* params) override;
    void addPicture(const wxFileName& file, double duration, double start, double length,
                    double rotation, const wxColour& colour, bool useKenBurns, bool castShadows,
                    bool autoresizable, IExtraParams* kenBurnsParams) override;
    /// Written from version 2 on; older writers skip it without using an index.
    void addTransition(const peru::P<CPluginItem>& item, double start, double duration,
                       bool autoresizable, bool manual, int32_t index) override;
    void addMusic(const wxFileName& file, double duration, double volume) override;
    /// A negative duration is written as 1 second (and logged).
    void addSubtitle(int32_t order, graphics::CGraphicDocument& document, double start,
                     double duration, double fade, int32_t specialUse) override;
    void addCredits(CCreditsWizardResult& credits, double start, double duration,
                    int32_t noMusic) override;
    void addBlankItem(const CEmptyItemData& blank, double duration, double start, double length,
                      bool autoresizable) override;
    void addMusicEffect(const wxFileName& file, double start, double duration, bool autoresizable,
                        const wxString& textId, const wxString& originalText) override;
    /// Stores the bare file name; the file lies in the project's recordings folder.
    void addRecording(const wxFileName& file, double start, double duration, bool autoresizable,
                      double volume) override;
    void resetVideo(bool) override {}
    void resetAudio(bool) override {}
    double getDuration() const override { return 0.0; }
    /// Appends "display-system", "moviedisc-xml" and "title" and answers the
    /// document's text (UTF-8 declaration, one blank per level). Once per writer.
    wxString toXmlText() override;
    wxString getInfileText() override { return wxString(); }
    void setCreditsItems(const peru::P<CDynamicRowListBoxRowItem>&,
                         const peru::P<CDynamicRowListBoxRowItem>&) override {}
    void setMusicUnderCredits(bool, bool) override {}
    wxXmlNode* getInfileXmlNode() override { return nullptr; }

private:
    /// A new element appended as the last child of `section`; every child of a
    /// section the writer made comes through here.
    wxXmlNode* appendElement(wxXmlNode* section, const wxString& name);
    /// "index" with the running number, which then grows by one.
    void addIndex(wxXmlNode* element);
    void writeLog(const wxString& text);

    wxXmlDocument m_document;
    wxXmlNode* m_tracks = nullptr;
    wxXmlNode* m_settings = nullptr;
    wxXmlNode* m_effects = nullptr;
    wxXmlNode* m_defaultSubtitleFont = nullptr;
    wxXmlNode* m_musicItems = nullptr;
    wxXmlNode* m_subtitles = nullptr;
    wxXmlNode* m_descriptionNode = nullptr;
    int32_t m_aspectRatio = 1;
    int32_t m_videoNorm = 1;
    wxString m_title;
    int32_t m_version;
    int32_t m_nextIndex = 0;
    std::function<void(const wxString&)> m_log;
    /// The last child of each element `appendElement` appended to.
    std::unordered_map<const wxXmlNode*, wxXmlNode*> m_lastChildren;
};

/// A new writer in a strong reference.
MED_EXPORT peru::P<CXmlWriter> createXmlWriter(bool slideshow, int32_t version);

/// The text form of a text colour in the project: its lower-case name when the
/// toolkit knows one, else "rgb(r, g, b)".
MED_EXPORT wxString projectTextColourText(const wxColour& colour);

}  // namespace med
