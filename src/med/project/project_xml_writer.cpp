// med/project/project_xml_writer.cpp: the elements of the project document and their
// attributes, in the order the file keeps them. Names are wide literals: a C
// text is converted through the C library on every use.
#include "med/project/project_xml_writer.h"

#include <memory>
#include <string>

#include <wx/colour.h>
#include <wx/font.h>
#include <wx/richtext/richtextbuffer.h>

#include "graphics/base64_resources.h"
#include "graphics/document_xml_text.h"
#include "graphics/graphic_container.h"
#include "med/credits/credits_wizard_result.h"
#include "med/effects/i_extra_params.h"
#include "med/effects/ken_burns.h"
#include "med/effects/ken_burns_params.h"
#include "med/effects/plugin_item.h"
#include "med/effects/text_effect.h"
#include "med/project/project_filter_copy.h"
#include "med/shell/movie_editor_app.h"
#include "med/shell/registry_settings.h"
#include "med/timeline_items/empty_item_data.h"
#include "peru/cast.h"
#include "peru/win32/os/c_locale.h"
#include "peru/wxutil/number_texts.h"
#include "peru/wxutil/path_texts.h"
#include "peru/wxutil/wx_string.h"
#include "peru/wxutil/xml_attributes.h"

namespace med {
namespace {

void setRealAttribute(wxXmlNode* node, const wxString& name, double value) {
    node->AddAttribute(name, wxutil::doubleToString(value));
}

void setIntegerAttribute(wxXmlNode* node, const wxString& name, int value) {
    // Wide digits straight away: formatting goes through the C library's
    // conversions, which showed in the save time of large shows.
    node->AddAttribute(name, wxString(std::to_wstring(value)));
}

// Videos, pictures, music and music effects store their whole path in this URI form. Recordings do
// not come through here: addRecording writes the bare file name instead.
void setFileAttribute(wxXmlNode* node, const wxFileName& file) {
    node->AddAttribute(L"filename", wxutil::pathToURIText(file.GetFullPath()));
}

/// A custom movement's values as its filter prints them ("%g" floats in
/// "kenburns"), made straight in the tree: building the filter and copying
/// its TinyXML element dominated saving large shows.
void writeKenBurnsValues(const CKenBurnsParams& values, wxXmlNode* parent) {
    // Built on the first call and reused for each later picture, so the names are not converted
    // again per node.
    static const wxString floatName(L"float"), nameKey(L"name"), valueKey(L"value");
    static const wxString names[6] = {L"startx", L"starty", L"startz", L"endx", L"endy", L"endz"};
    // Paired with names by position: numbers[i] is written under names[i], so a change to the
    // order of one array has to be made in the other as well.
    const double numbers[6] = {values.getStartX(), values.getStartY(), values.getStartZ(),
                               values.getEndX(),   values.getEndY(),   values.getEndZ()};
    // These nodes bypass CXmlWriter::appendElement, so its record of last children knows nothing
    // of them. That is fine for addPicture, which passes a newly made "kenburns" element and adds
    // nothing to it afterwards. The local pointer serves the same end here: only the first node
    // needs the general append.
    wxXmlNode* last = nullptr;
    for (int i = 0; i < 6; ++i) {
        char text[64];
        // The C locale keeps the decimal point a "." whatever the user's language. "%g" keeps six
        // significant digits, so 0.12345678 is stored as 0.123457. A failed conversion gives an
        // empty value, and the element still gets its six "float" children.
        if (peru::win32::os::formatDoubleInCLocale(text, sizeof(text), "%g", numbers[i]) < 0)
            text[0] = '\0';
        auto* node = new wxXmlNode(wxXML_ELEMENT_NODE, floatName);
        node->AddAttribute(nameKey, names[i]);
        node->AddAttribute(valueKey, graphics::utf8ToWx(text));
        if (last)
            parent->InsertChildAfter(node, last);
        else
            wxutil::appendXmlChild(parent, node);
        last = node;
    }
}

/// The background and blank-item colour form "#RRGGBB".
wxString projectColourText(const wxColour& colour) {
    // For example, wxColour(255, 128, 0) gives "#FF8000". Text colours use the other, lower-case
    // form of projectTextColourText.
    return colour.GetAsString(wxC2S_HTML_SYNTAX).Upper();
}

}  // namespace

wxString projectTextColourText(const wxColour& colour) {
    return colourToSettingText(colour).Lower();
}

CXmlWriter::CXmlWriter(bool slideshow, int32_t version) : m_version(version) {
    auto* root = new wxXmlNode(wxXML_ELEMENT_NODE, "movieeditor");
    root->AddAttribute(L"slideshow", slideshow ? "true" : "false");
    setIntegerAttribute(root, L"version", version);
    // The document owns the root from here on, and with it the whole tree. The section pointers
    // below are borrowed: they live as long as m_document and are not deleted by the writer.
    m_document.SetRoot(root);
    // The order of these calls is the order of the sections in the file. All six exist from the
    // start, so a section nobody fills is still written, as an empty element.
    m_tracks = appendElement(root, L"tracks");
    m_settings = appendElement(root, L"settings");
    m_effects = appendElement(root, L"effects");
    m_defaultSubtitleFont = appendElement(root, L"defaultSubtitleFont");
    m_musicItems = appendElement(root, L"musicitems");
    m_subtitles = appendElement(root, L"subtitles");
}

CXmlWriter::~CXmlWriter() {
    // Only a description that toXmlText has not yet placed is still held here. Once placed it
    // belongs to the tree and the pointer is null, which makes this delete do nothing.
    delete m_descriptionNode;
}

wxXmlNode* CXmlWriter::appendElement(wxXmlNode* section, const wxString& name) {
    auto* element = new wxXmlNode(wxXML_ELEMENT_NODE, name);
    // Appending walks the whole child list; the sections of a large show hold
    // thousands of children, so each one's last child is remembered.
    wxXmlNode*& last = m_lastChildren[section];
    // The lookup above creates a null entry for a section seen for the first time, so its first
    // child takes the general append and each later one goes straight behind the remembered child.
    // Children added by other means are not recorded: an element appended here after them would
    // land before them, right behind the last recorded one. Callers therefore make their
    // appendElement calls on a node before handing it to other writers.
    if (last)
        section->InsertChildAfter(element, last);
    else
        wxutil::appendXmlChild(section, element);
    last = element;
    return element;
}

void CXmlWriter::addIndex(wxXmlNode* element) {
    // One counter runs across sections: a video, a music item and a picture added in that order
    // get 0, 1 and 2, although the music lies in "musicitems". Subtitles and music effects take no
    // number. The order of the add calls thus decides the numbers.
    setIntegerAttribute(element, L"index", m_nextIndex++);
}

void CXmlWriter::writeLog(const wxString& text) {
    if (m_log)
        m_log(text);
    else
        getMovieEditorApp()->writeLog(text);
}

void CXmlWriter::setDescriptionNode(wxXmlNode* node) {
    // Setting the node already held must not reach the delete below, which would free the very
    // node being kept. A null argument just drops the current description.
    if (node == m_descriptionNode)
        return;
    delete m_descriptionNode;
    m_descriptionNode = node;
}

void CXmlWriter::addSetting(const wxString& key, const wxString& value) {
    // Existing keys are not looked up, so adding a key twice leaves two "setting" elements in call
    // order.
    wxXmlNode* setting = appendElement(m_settings, L"setting");
    setting->AddAttribute(L"key", key);
    setting->AddAttribute(L"value", value);
}

void CXmlWriter::addSettingList(const wxString& key, const wxArrayString& values) {
    wxXmlNode* setting = appendElement(m_settings, L"setting");
    setting->AddAttribute(L"key", key);
    // A list shares the element name "setting" with single values and differs by having "count" in
    // place of "value". An empty list is written as a count of 0 without "item" children.
    setIntegerAttribute(setting, L"count", int(values.size()));
    for (const wxString& value : values)
        appendElement(setting, L"item")->AddAttribute(L"value", value);
}

void CXmlWriter::addTextEffect(const CTextEffect& effect) {
    wxXmlNode* setting = appendElement(m_effects, L"setting");
    wxutil::setXmlBoolAttribute(setting, L"showTextEffect", effect.isShown());
    wxutil::setXmlBoolAttribute(setting, L"date", effect.isDateShown());
    wxutil::setXmlBoolAttribute(setting, L"filename", effect.isFilenameShown());
    wxutil::setXmlBoolAttribute(setting, L"dimensions", effect.isDimensionsShown());
    setting->AddAttribute(L"textPosition", textPositionName(effect.getPosition()));
    setting->AddAttribute(L"textColour", projectTextColourText(effect.getColour()));
    // An invalid wxFont must not be asked for its details, so each attribute tests IsOk() and has
    // a fixed fallback. All font attributes are therefore present even without a usable font: the
    // description is then empty, the underline false and the size 12.
    const wxFont font = effect.getFont();
    setting->AddAttribute(L"font", font.IsOk() ? font.GetNativeFontInfoDesc() : wxString());
    setIntegerAttribute(setting, L"fontFamily", font.IsOk() ? int(font.GetFamily()) : 70);
    setIntegerAttribute(setting, L"fontStyle", font.IsOk() ? int(font.GetStyle()) : 90);
    setIntegerAttribute(setting, L"fontWeight", font.IsOk() ? int(font.GetWeight()) : 90);
    wxutil::setXmlBoolAttribute(setting, L"fontUnderlined", font.IsOk() && font.GetUnderlined());
    setIntegerAttribute(setting, L"pointSize", font.IsOk() ? font.GetPointSize() : 12);
}

void CXmlWriter::writeDefaultSubtitleFont(const wxRichTextAttr& attributes) {
    // The element was made by the constructor, and AddAttribute appends without checking for an
    // equal name. Call this at most once per writer, or the attributes would appear twice in the
    // element.
    wxXmlNode* node = m_defaultSubtitleFont;
    node->AddAttribute(L"textColour", projectTextColourText(attributes.GetTextColour()));
    node->AddAttribute(L"font", attributes.GetFontFaceName());
    setIntegerAttribute(node, L"fontStyle", int(attributes.GetFontStyle()));
    setIntegerAttribute(node, L"fontWeight", int(attributes.GetFontWeight()));
    wxutil::setXmlBoolAttribute(node, L"fontUnderlined", attributes.GetFontUnderlined());
    setIntegerAttribute(node, L"fontSize", attributes.GetFontSize());
}

void CXmlWriter::addVideo(const wxFileName& file, const CutList& cuts, double, double sourceStart,
                          double length, double, bool, IExtraParams* params) {
    wxXmlNode* video = appendElement(m_tracks, L"video");
    setFileAttribute(video, file);
    addIndex(video);
    // "starttime" is the offset inside the source file, not the place on the timeline. A clip that
    // starts 12.5 s into its file, runs 4 s and sits at 60 s stores 12.5 and 4; the 60 is not
    // written, nor are the fade and sound arguments.
    setRealAttribute(video, L"starttime", sourceStart);
    setRealAttribute(video, L"duration", length);
    if (!cuts.empty()) {
        wxXmlNode* cutsNode = appendElement(video, L"cuts");
        for (const auto& [from, to] : cuts) {
            wxXmlNode* cut = appendElement(cutsNode, L"cut");
            setRealAttribute(cut, L"from", from);
            setRealAttribute(cut, L"to", to);
        }
    }
    // Kept after the cuts, because nodes copied from the filter are unknown to appendElement.
    if (params)
        copyFilterChildren(*params, video);
}

void CXmlWriter::addPicture(const wxFileName& file, double duration, double, double,
                            double rotation, const wxColour&, bool useKenBurns, bool, bool autoresizable,
                            IExtraParams* kenBurnsParams) {
    wxXmlNode* picture = appendElement(m_tracks, L"picture");
    setFileAttribute(picture, file);
    setRealAttribute(picture, L"duration", duration);
    addIndex(picture);
    setRealAttribute(picture, L"rotation", rotation);
    wxutil::setXmlBoolAttribute(picture, L"autoresizable", autoresizable);
    if (!kenBurnsParams)
        return;
    // With useKenBurns off, the parameters are copied as a filter, the way addVideo does it. With
    // it on, they are searched for movement values instead and no filter is copied.
    if (!useKenBurns) {
        copyFilterChildren(*kenBurnsParams, picture);
        return;
    }
    // Only a custom movement is stored; the other kinds follow the settings.
    // Parameters made of parts name them to the cast, which searches them
    // depth first.
    auto* values = peru::query<CKenBurnsParams>(kenBurnsParams);
    // The element is made only after both tests pass, so a picture with a movement of another kind
    // has no "kenburns" child at all rather than an empty one.
    if (values && values->getType() == kKenBurnsCustom)
        writeKenBurnsValues(*values, appendElement(picture, L"kenburns"));
}

void CXmlWriter::addTransition(const peru::P<CPluginItem>& item, double, double duration,
                               bool autoresizable, bool manual, int32_t) {
    // Tested before anything is appended or numbered. Video, transition, picture get 0, 1, 2 in
    // version 2, while in version 1 the picture gets 1.
    if (m_version < 2 || !item)
        return;
    wxXmlNode* transition = appendElement(m_tracks, L"transition");
    transition->AddAttribute(L"name", item->getTextId());
    setRealAttribute(transition, L"duration", duration);
    addIndex(transition);
    wxutil::setXmlBoolAttribute(transition, L"autoresizable", autoresizable);
    wxutil::setXmlBoolAttribute(transition, L"manualtransition", manual);
}

void CXmlWriter::addMusic(const wxFileName& file, double duration, double volume) {
    wxXmlNode* music = appendElement(m_musicItems, L"music");
    setFileAttribute(music, file);
    setRealAttribute(music, L"duration", duration);
    addIndex(music);
    setRealAttribute(music, L"volumeFactor", volume);
}

void CXmlWriter::addSubtitle(int32_t order, graphics::CGraphicDocument& document, double start,
                             double duration, double fade, int32_t specialUse) {
    wxXmlNode* subtitle = appendElement(m_subtitles, L"subtitle");
    setRealAttribute(subtitle, L"fromposition", start);
    // Only values below zero are replaced: -0.5 becomes 1.0, while 0.0 is written as it is. The
    // check has to stay ahead of the "duration" attribute.
    if (duration < 0.0) {
        writeLog("Subtitle duration is back to normal(1.0s)\n");
        duration = 1.0;
    }
    setRealAttribute(subtitle, L"duration", duration);
    setRealAttribute(subtitle, L"fadeduration", fade);
    setIntegerAttribute(subtitle, L"specialuse", specialUse);
    setIntegerAttribute(subtitle, L"order", order);
    auto* documentData = new wxXmlNode(wxXML_ELEMENT_NODE, "documentdata");
    peru::P<graphics::CBase64Resources> store = peru::newObject<graphics::CBase64Resources>();
    store->setLinkFiles(true);
    // Appended after writing, so a failing document leaves no half element.
    std::unique_ptr<wxXmlNode> guard(documentData);
    document.writeXml(documentData, store.get());
    // If writeXml throws, the guard deletes the node; release() gives it up just as the subtitle
    // element becomes its owner.
    wxutil::appendXmlChild(subtitle, guard.release());
}

void CXmlWriter::addCredits(CCreditsWizardResult& credits, double, double, int32_t noMusic) {
    wxXmlNode* element = appendElement(m_tracks, L"credits");
    addIndex(element);
    // Any value other than 0 counts as true. The start and duration arguments are not stored.
    wxutil::setXmlBoolAttribute(element, L"noMusic", noMusic != 0);
    credits.writeXml(element);
}

void CXmlWriter::addBlankItem(const CEmptyItemData& blank, double duration, double, double,
                              bool autoresizable) {
    wxXmlNode* element = appendElement(m_tracks, L"emptyitem");
    setRealAttribute(element, L"duration", duration);
    element->AddAttribute(L"type", emptyItemBackgroundTypeName(blank.getKind()));
    // Of the three times passed in, only the duration is stored; the start and length are ignored.
    element->AddAttribute(L"color", projectColourText(blank.getColour()));
    addIndex(element);
    wxutil::setXmlBoolAttribute(element, L"autoresizable", autoresizable);
}

void CXmlWriter::addMusicEffect(const wxFileName& file, double start, double duration,
                                bool autoresizable, const wxString& textId,
                                const wxString& originalText) {
    // Music effects share the "musicitems" section with music and recordings, in call order, but
    // store their own start and take no index.
    wxXmlNode* effect = appendElement(m_musicItems, L"musicEffect");
    setFileAttribute(effect, file);
    setRealAttribute(effect, L"fromposition", start);
    setRealAttribute(effect, L"duration", duration);
    effect->AddAttribute(L"textid", textId);
    effect->AddAttribute(L"originaltext", originalText);
    wxutil::setXmlBoolAttribute(effect, L"autoresizable", autoresizable);
}

void CXmlWriter::addRecording(const wxFileName& file, double start, double duration,
                              bool autoresizable, double volume) {
    wxXmlNode* recording = appendElement(m_musicItems, L"recording");
    // fillRecordingsFolder uses the same GetFullName() for the copies beside the project, so this
    // attribute and the copied file have to keep the same name: "/tmp/take 1.wav" is stored as
    // "take 1.wav".
    recording->AddAttribute(L"filename", file.GetFullName());
    // A start before the beginning is clamped, so -0.25 is stored as 0.
    setRealAttribute(recording, L"fromposition", start > 0.0 ? start : 0.0);
    setRealAttribute(recording, L"duration", duration);
    addIndex(recording);
    setRealAttribute(recording, L"volumeFactor", volume);
    wxutil::setXmlBoolAttribute(recording, L"autoresizable", autoresizable);
}

wxString CXmlWriter::toXmlText() {
    wxXmlNode* root = m_document.GetRoot();
    // This changes the tree, so title, norm, aspect ratio and description must be set beforehand.
    // The new elements follow the six sections because the root's last child was remembered by the
    // constructor.
    wxXmlNode* display = appendElement(root, L"display-system");
    display->AddAttribute(L"norm", m_videoNorm == 1 ? "pal" : "ntsc");
    display->AddAttribute(L"aspect-ratio", m_aspectRatio == 1 ? "16:9" : "4:3");
    if (m_descriptionNode) {
        // The tree owns the description from here. Clearing the pointer afterwards keeps the
        // destructor and setDescriptionNode from deleting it a second time.
        wxutil::appendXmlChild(appendElement(root, L"moviedisc-xml"), m_descriptionNode);
        m_descriptionNode = nullptr;
    }
    wxXmlNode* title = appendElement(root, L"title");
    title->AddAttribute(L"default", wxString());
    title->AddAttribute(L"name", m_title);
    return graphics::toXmlWxText(m_document, 1);
}

peru::P<CXmlWriter> createXmlWriter(bool slideshow, int32_t version) {
    return peru::newObject<CXmlWriter>(slideshow, version);
}

}  // namespace med
