// med/project_xml_writer.cpp: the elements of the project document and their
// attributes, in the order the file keeps them.
#include "med/project_xml_writer.h"

#include <memory>
#include <string>

#include <wx/colour.h>
#include <wx/font.h>
#include <wx/richtext/richtextbuffer.h>

#include "graphics/base64_resources.h"
#include "graphics/document_xml_text.h"
#include "graphics/graphic_container.h"
#include "med/credits_wizard_result.h"
#include "med/empty_item_data.h"
#include "med/i_extra_params.h"
#include "med/ken_burns.h"
#include "med/ken_burns_params.h"
#include "med/movie_editor_app.h"
#include "med/project_filter_copy.h"
#include "med/plugin_item.h"
#include "med/registry_settings.h"
#include "med/text_effect.h"
#include "peru/wxutil/number_texts.h"
#include "peru/wxutil/path_texts.h"
#include "peru/wxutil/wx_string.h"
#include "peru/wxutil/xml_attributes.h"

namespace med {
namespace {

// Builds the project document in memory as a tree of wxXmlNode objects and turns it into text at
// the end. The constructor lays out the root and six sections, the add methods hang elements below
// them through `appendElement`, and `toXmlText` appends the closing elements and serialises the
// tree. Tracks and music items draw numbers from one shared counter, so the order of the caller's
// calls is stored in the file. The document owns attached nodes; a description node belongs to the
// writer until `toXmlText` attaches it.
void setRealAttribute(wxXmlNode* node, const wxString& name, double value) {
    node->AddAttribute(name, wxutil::doubleToString(value));
}

void setIntegerAttribute(wxXmlNode* node, const wxString& name, int value) {
    // Wide digits straight away: formatting goes through the C library's
    // conversions, which showed in the save time of large shows.
    node->AddAttribute(name, wxString(std::to_wstring(value)));
}

// The full path is stored in URI form; `addRecording` bypasses this helper and writes a bare file
// name.
void setFileAttribute(wxXmlNode* node, const wxFileName& file) {
    node->AddAttribute("filename", wxutil::pathToURIText(file.GetFullPath()));
}

/// The background and blank-item colour form "#RRGGBB".
wxString projectColourText(const wxColour& colour) {
    // Red 255, green 128, blue 0 gives "#FF8000".
    return colour.GetAsString(wxC2S_HTML_SYNTAX).Upper();
}

}  // namespace

// Lower case, unlike the upper-case form `projectColourText` gives blank items; text effects and
// the default subtitle font both go through here.
wxString projectTextColourText(const wxColour& colour) {
    return colourToSettingText(colour).Lower();
}

// The sequence of `appendElement` calls fixes the order of the sections in the file. `SetRoot`
// hands the root to the document, so the section members only borrow nodes from that tree. The
// version is kept because `addTransition` depends on it.
CXmlWriter::CXmlWriter(bool slideshow, int32_t version) : m_version(version) {
    auto* root = new wxXmlNode(wxXML_ELEMENT_NODE, "movieeditor");
    root->AddAttribute("slideshow", slideshow ? "true" : "false");
    setIntegerAttribute(root, "version", version);
    m_document.SetRoot(root);
    m_tracks = appendElement(root, "tracks");
    m_settings = appendElement(root, "settings");
    m_effects = appendElement(root, "effects");
    m_defaultSubtitleFont = appendElement(root, "defaultSubtitleFont");
    m_musicItems = appendElement(root, "musicitems");
    m_subtitles = appendElement(root, "subtitles");
}

// Only a description node that `toXmlText` never attached is still owned here; the sections and
// their children go with the document.
CXmlWriter::~CXmlWriter() {
    delete m_descriptionNode;
}

// The returned element belongs to `section`, so callers must not delete it. The remembered last
// child is right only while children are added to a section through this method: one appended
// directly would end up behind elements added later.
wxXmlNode* CXmlWriter::appendElement(wxXmlNode* section, const wxString& name) {
    auto* element = new wxXmlNode(wxXML_ELEMENT_NODE, name);
    // Appending walks the whole child list; the sections of a large show hold
    // thousands of children, so each one's last child is remembered.
    wxXmlNode*& last = m_lastChildren[section];
    // Nothing is remembered for a section's first child, so that one goes through the general
    // append, which needs no predecessor.
    if (last)
        section->InsertChildAfter(element, last);
    else
        wxutil::appendXmlChild(section, element);
    // `last` refers into the map, so this moves the section's entry on to the new element for the
    // next call.
    last = element;
    return element;
}

// The number is taken first and the counter raised afterwards. A video, a transition and a music
// item added in that order get n, n + 1 and n + 2, although the music item sits in another
// section.
void CXmlWriter::addIndex(wxXmlNode* element) {
    setIntegerAttribute(element, "index", m_nextIndex++);
}

// A log function set on the writer takes the text; without one it goes to the application's log,
// which needs a running application.
void CXmlWriter::writeLog(const wxString& text) {
    if (m_log)
        m_log(text);
    else
        getMovieEditorApp()->writeLog(text);
}

// Takes ownership of `node` and deletes the one held before; null just drops it. Setting the same
// node again must return early, or the node being kept would be deleted.
void CXmlWriter::setDescriptionNode(wxXmlNode* node) {
    if (node == m_descriptionNode)
        return;
    delete m_descriptionNode;
    m_descriptionNode = node;
}

// Keys are not compared with earlier ones, so adding a key twice leaves two elements in the file.
void CXmlWriter::addSetting(const wxString& key, const wxString& value) {
    wxXmlNode* setting = appendElement(m_settings, "setting");
    setting->AddAttribute("key", key);
    setting->AddAttribute("value", value);
}

// The values become "item" children in their given order, with their number in "count". Two values
// give count="2" and two items; an empty list still writes the setting, with count="0".
void CXmlWriter::addSettingList(const wxString& key, const wxArrayString& values) {
    wxXmlNode* setting = appendElement(m_settings, "setting");
    setting->AddAttribute("key", key);
    setIntegerAttribute(setting, "count", int(values.size()));
    for (const wxString& value : values)
        appendElement(setting, "item")->AddAttribute("value", value);
}

// Each call adds another "setting" element under "effects", so several effects keep the order in
// which they were added.
void CXmlWriter::addTextEffect(const CTextEffect& effect) {
    wxXmlNode* setting = appendElement(m_effects, "setting");
    wxutil::setXmlBoolAttribute(setting, "showTextEffect", effect.isShown());
    wxutil::setXmlBoolAttribute(setting, "date", effect.isDateShown());
    wxutil::setXmlBoolAttribute(setting, "filename", effect.isFilenameShown());
    wxutil::setXmlBoolAttribute(setting, "dimensions", effect.isDimensionsShown());
    setting->AddAttribute("textPosition", textPositionName(effect.getPosition()));
    setting->AddAttribute("textColour", projectTextColourText(effect.getColour()));
    const wxFont font = effect.getFont();
    // The font's getters may only be asked of a valid font. For an invalid one an empty
    // description and fixed numbers are written, so the element carries the same attributes in
    // both cases.
    setting->AddAttribute("font", font.IsOk() ? font.GetNativeFontInfoDesc() : wxString());
    setIntegerAttribute(setting, "fontFamily", font.IsOk() ? int(font.GetFamily()) : 70);
    setIntegerAttribute(setting, "fontStyle", font.IsOk() ? int(font.GetStyle()) : 90);
    setIntegerAttribute(setting, "fontWeight", font.IsOk() ? int(font.GetWeight()) : 90);
    wxutil::setXmlBoolAttribute(setting, "fontUnderlined", font.IsOk() && font.GetUnderlined());
    setIntegerAttribute(setting, "pointSize", font.IsOk() ? font.GetPointSize() : 12);
}

// Fills the element the constructor made instead of adding one, so it is meant for one call:
// AddAttribute appends without looking for an existing name. Here "font" holds the face name and
// the size is called "fontSize", whereas `addTextEffect` stores the native font description and
// "pointSize".
void CXmlWriter::writeDefaultSubtitleFont(const wxRichTextAttr& attributes) {
    wxXmlNode* node = m_defaultSubtitleFont;
    node->AddAttribute("textColour", projectTextColourText(attributes.GetTextColour()));
    node->AddAttribute("font", attributes.GetFontFaceName());
    setIntegerAttribute(node, "fontStyle", int(attributes.GetFontStyle()));
    setIntegerAttribute(node, "fontWeight", int(attributes.GetFontWeight()));
    wxutil::setXmlBoolAttribute(node, "fontUnderlined", attributes.GetFontUnderlined());
    setIntegerAttribute(node, "fontSize", attributes.GetFontSize());
}

// The unnamed parameters are accepted but not stored. "starttime" holds `sourceStart`, the start
// handed over for the source.
void CXmlWriter::addVideo(const wxFileName& file, const CutList& cuts, double, double sourceStart,
                          double length, double, bool, IExtraParams* params) {
    wxXmlNode* video = appendElement(m_tracks, "video");
    setFileAttribute(video, file);
    addIndex(video);
    setRealAttribute(video, "starttime", sourceStart);
    setRealAttribute(video, "duration", length);
    // A video without cuts gets no "cuts" element at all, rather than an empty one.
    if (!cuts.empty()) {
        wxXmlNode* cutsNode = appendElement(video, "cuts");
        for (const auto& [from, to] : cuts) {
            wxXmlNode* cut = appendElement(cutsNode, "cut");
            setRealAttribute(cut, "from", from);
            setRealAttribute(cut, "to", to);
        }
    }
    // The filters go directly below the video, beside "cuts"; null `params` adds nothing.
    if (params)
        copyFilterChildren(*params, video);
}

// What follows the attributes depends on the last parameter: null adds no children, ordinary
// filter parameters go directly below the picture, and a custom movement goes into a "kenburns"
// child. `useKenBurns` tells the last two apart.
void CXmlWriter::addPicture(const wxFileName& file, double duration, double, double,
                            double rotation, const wxColour&, bool useKenBurns, bool, bool autoresizable,
                            IExtraParams* kenBurnsParams) {
    wxXmlNode* picture = appendElement(m_tracks, "picture");
    setFileAttribute(picture, file);
    setRealAttribute(picture, "duration", duration);
    addIndex(picture);
    setRealAttribute(picture, "rotation", rotation);
    wxutil::setXmlBoolAttribute(picture, "autoresizable", autoresizable);
    if (!kenBurnsParams)
        return;
    if (!useKenBurns) {
        copyFilterChildren(*kenBurnsParams, picture);
        return;
    }
    // Only a custom movement is stored; the other kinds follow the settings.
    auto* values = dynamic_cast<CKenBurnsParams*>(kenBurnsParams);
    // The cast yields null for parameters of another class; these are left out just like a
    // movement that is not custom.
    if (values && values->getType() == kKenBurnsCustom)
        copyFilterChildren(*values, appendElement(picture, "kenburns"));
}

void CXmlWriter::addTransition(const peru::P<CPluginItem>& item, double, double duration,
                               bool autoresizable, bool manual, int32_t) {
    // Leaving before `addIndex` matters: a skipped transition uses up no number, so the elements
    // around it stay numbered without a gap. With version 1 no transition is written.
    if (m_version < 2 || !item)
        return;
    wxXmlNode* transition = appendElement(m_tracks, "transition");
    transition->AddAttribute("name", item->getTextId());
    setRealAttribute(transition, "duration", duration);
    addIndex(transition);
    wxutil::setXmlBoolAttribute(transition, "autoresizable", autoresizable);
    wxutil::setXmlBoolAttribute(transition, "manualtransition", manual);
}

void CXmlWriter::addMusic(const wxFileName& file, double duration, double volume) {
    wxXmlNode* music = appendElement(m_musicItems, "music");
    setFileAttribute(music, file);
    setRealAttribute(music, "duration", duration);
    addIndex(music);
    setRealAttribute(music, "volumeFactor", volume);
}

// Subtitles take no number from the shared counter; their place comes from the caller's `order`.
void CXmlWriter::addSubtitle(int32_t order, graphics::CGraphicDocument& document, double start,
                             double duration, double fade, int32_t specialUse) {
    wxXmlNode* subtitle = appendElement(m_subtitles, "subtitle");
    setRealAttribute(subtitle, "fromposition", start);
    // Only negative values are replaced: -0.5 is logged and stored as 1.0, while 0.0 is stored
    // unchanged.
    if (duration < 0.0) {
        writeLog("Subtitle duration is back to normal(1.0s)\n");
        duration = 1.0;
    }
    setRealAttribute(subtitle, "duration", duration);
    setRealAttribute(subtitle, "fadeduration", fade);
    setIntegerAttribute(subtitle, "specialuse", specialUse);
    setIntegerAttribute(subtitle, "order", order);
    auto* documentData = new wxXmlNode(wxXML_ELEMENT_NODE, "documentdata");
    peru::P<graphics::CBase64Resources> store = peru::newObject<graphics::CBase64Resources>();
    store->setLinkFiles(true);
    // Appended after writing, so a failing document leaves no half element.
    std::unique_ptr<wxXmlNode> guard(documentData);
    // Should this throw, `guard` frees the detached node; after success `release` gives it to the
    // subtitle, so it has one owner at each moment.
    document.writeXml(documentData, store.get());
    wxutil::appendXmlChild(subtitle, guard.release());
}

// The wizard result writes its own content below the element; start and duration are not stored.
// Any non-zero `noMusic` becomes true.
void CXmlWriter::addCredits(CCreditsWizardResult& credits, double, double, int32_t noMusic) {
    wxXmlNode* element = appendElement(m_tracks, "credits");
    addIndex(element);
    wxutil::setXmlBoolAttribute(element, "noMusic", noMusic != 0);
    credits.writeXml(element);
}

void CXmlWriter::addBlankItem(const CEmptyItemData& blank, double duration, double, double,
                              bool autoresizable) {
    wxXmlNode* element = appendElement(m_tracks, "emptyitem");
    setRealAttribute(element, "duration", duration);
    element->AddAttribute("type", emptyItemBackgroundTypeName(blank.getKind()));
    element->AddAttribute("color", projectColourText(blank.getColour()));
    addIndex(element);
    wxutil::setXmlBoolAttribute(element, "autoresizable", autoresizable);
}

// Shares the section with music and recordings but takes no number; its place on the timeline is
// "fromposition".
void CXmlWriter::addMusicEffect(const wxFileName& file, double start, double duration,
                                bool autoresizable, const wxString& textId,
                                const wxString& originalText) {
    wxXmlNode* effect = appendElement(m_musicItems, "musicEffect");
    setFileAttribute(effect, file);
    setRealAttribute(effect, "fromposition", start);
    setRealAttribute(effect, "duration", duration);
    effect->AddAttribute("textid", textId);
    effect->AddAttribute("originaltext", originalText);
    wxutil::setXmlBoolAttribute(effect, "autoresizable", autoresizable);
}

void CXmlWriter::addRecording(const wxFileName& file, double start, double duration,
                              bool autoresizable, double volume) {
    wxXmlNode* recording = appendElement(m_musicItems, "recording");
    // The name and extension without the folder, so whoever loads the project has to supply the
    // folder.
    recording->AddAttribute("filename", file.GetFullName());
    // A start before the beginning is moved to it: -0.2 becomes 0.0, and so does a NaN, because
    // the comparison is false for it.
    setRealAttribute(recording, "fromposition", start > 0.0 ? start : 0.0);
    setRealAttribute(recording, "duration", duration);
    addIndex(recording);
    setRealAttribute(recording, "volumeFactor", volume);
    wxutil::setXmlBoolAttribute(recording, "autoresizable", autoresizable);
}

// Call it once, after the add methods: it appends to the live tree, so a second call would add
// "display-system" and "title" again.
wxString CXmlWriter::toXmlText() {
    wxXmlNode* root = m_document.GetRoot();
    wxXmlNode* display = appendElement(root, "display-system");
    // For both attributes 1 selects the first text and every other value the second, so an
    // unexpected number gives "ntsc" or "4:3".
    display->AddAttribute("norm", m_videoNorm == 1 ? "pal" : "ntsc");
    display->AddAttribute("aspect-ratio", m_aspectRatio == 1 ? "16:9" : "4:3");
    if (m_descriptionNode) {
        wxutil::appendXmlChild(appendElement(root, "moviedisc-xml"), m_descriptionNode);
        // The tree owns the node now; without clearing the member the destructor would delete it a
        // second time.
        m_descriptionNode = nullptr;
    }
    wxXmlNode* title = appendElement(root, "title");
    title->AddAttribute("default", wxString());
    title->AddAttribute("name", m_title);
    return graphics::toXmlWxText(m_document, 1);
}

peru::P<CXmlWriter> createXmlWriter(bool slideshow, int32_t version) {
    return peru::newObject<CXmlWriter>(slideshow, version);
}

}  // namespace med
