// med/project/project_settings_reader.cpp: the sections of a project file, read and
// checked in the order the editor always read them.
#include "med/project/project_settings_reader.h"

#include <cmath>
#include <memory>
#include <set>
#include <vector>

#include <wx/xml/xml.h>

#include "graphics/document_xml_text.h"
#include "med/core/error.h"
#include "med/core/uri_functions.h"
#include "med/effects/ken_burns_params.h"
#include "med/effects/text_effect.h"
#include "med/timeline_items/empty_item_data.h"
#include "peru/exception.h"
#include "peru/wxutil/wx_string.h"
#include "peru/wxutil/xml_attributes.h"

namespace med {
namespace {

// Turns the bytes of a project file into an SProjectState, section by section. setText stores the
// bytes; loadState clears the earlier result, parses them and hands the root to readDocument,
// which runs the section readers in a fixed order; getSetting and getSettingList then look into
// the filled state. A document is refused in two ways: false for a wrong form, such as an unknown
// root or norm, and a CError for a bad value or a missing file. Sections read before a refusal
// stay in m_state, so it holds a whole project only after loadState returned true.
constexpr int kLoadSteps = 9;

// The names read once per item, made once: a C text is converted on every
// call, which showed when opening large shows.
const wxString kFilenameKey(L"filename"), kDurationKey(L"duration"), kRotationKey(L"rotation"),
    kAutoresizableKey(L"autoresizable"), kKenBurnsName(L"kenburns"), kNameKey(L"name"),
    kManualTransitionKey(L"manualtransition"), kFromPositionKey(L"fromposition"),
    kFadeDurationKey(L"fadeduration"), kSpecialUseKey(L"specialuse"), kOrderKey(L"order"),
    kDocumentDataName(L"documentdata");

/// A real attribute; values that are no finite number are refused like text.
double readReal(const wxXmlNode* node, const wxString& name, double defaultValue) {
    const double value = wxutil::getXmlDoubleAttribute(node, name, defaultValue);
    // A NaN must be stopped here: it compares false with everything, so the "value < 0.0" test in
    // readPositiveReal would let it through.
    if (!std::isfinite(value))
        throw CError(kProjectXmlError, "Error parsing floating point value.");
    return value;
}

/// A real that must not be negative; `message` names it when it is (or is missing).
double readPositiveReal(const wxXmlNode* node, const wxString& name, const char* message) {
    // The default of -1.0 makes a missing attribute fail the same test as a negative one. Zero
    // passes.
    const double value = readReal(node, name, -1.0);
    if (value < 0.0)
        throw CError(kProjectXmlError, message);
    return value;
}

// A null node gives an empty list, so the readers of optional sections can loop without testing
// for the section. The pointers belong to the parsed document and are valid only while it lives.
std::vector<wxXmlNode*> childrenNamed(const wxXmlNode* node, const wxString& name) {
    std::vector<wxXmlNode*> children;
    if (node)
        wxutil::findXmlChildren(node, name, children);
    return children;
}

// The parsed document is destroyed when loadState ends, so a node that the state keeps has to be a
// deep copy of its own.
std::shared_ptr<const wxXmlNode> copyOf(const wxXmlNode* node) {
    return std::make_shared<const wxXmlNode>(*node);
}

// Shows what a resolver must answer: the path to use, or an empty string for a file that is not
// there.
wxString defaultPathResolver(const wxString& path) {
    return wxFileName::FileExists(path) ? path : wxString();
}

}  // namespace

// Accepts a bare file name such as "rec1.wav" and refuses "../rec1.wav" or "a\rec1.wav". Both
// separators are tested on every platform, so a name is judged alike everywhere.
bool isPlainRecordingName(const wxString& name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == wxString::npos &&
           name.find('\\') == wxString::npos;
}

CSettingsReader::CSettingsReader(const wxFileName& projectFile, bool replaceMissingPictures)
    : m_projectFile(projectFile),
      m_replaceMissingPictures(replaceMissingPictures),
      m_resolveFile(defaultPathResolver) {}

CSettingsReader::~CSettingsReader() = default;

void CSettingsReader::setText(const wxString& text) {
    const wxScopedCharBuffer bytes = text.utf8_str();
    m_bytes.assign(bytes.data(), bytes.length());
}

wxString CSettingsReader::getSetting(const wxString& key) {
    return m_state.settings.getSetting(key);
}

wxArrayString CSettingsReader::getSettingList(const wxString& key) const {
    return m_state.settings.getSettingList(key);
}

// The callback is optional. kLoadSteps has to equal the highest number passed in, the 9 before the
// subtitles, or the progress would not end at its total.
void CSettingsReader::step(int current) {
    if (m_progress)
        m_progress(current, kLoadSteps);
}

bool CSettingsReader::loadState() {
    // The section readers append to the lists in the state, so without this reset a second load
    // would add its tracks to those of the first.
    m_state = SProjectState();
    m_missingFile.clear();
    m_log.clear();
    step(1);
    std::unique_ptr<wxXmlDocument> document;
    try {
        document = graphics::parseXmlText(m_bytes);
    } catch (const peru::CException&) {
        return false;  // no XML (or beyond the parser's limits): refused
    }
    if (!document || !document->GetRoot())
        return false;
    try {
        // The parsed tree lives until this call is over, so the raw node pointers used by all
        // section readers stay valid.
        return readDocument(document->GetRoot());
    } catch (const CError&) {
        // A CError passes unchanged, so the caller still sees a code such as kFileNotFoundError;
        // the handler below would replace it with kProjectXmlError.
        throw;
    } catch (const peru::CException& error) {
        // A real that is no number, mostly: the file is refused like any other
        // fault of a section.
        throw CError(kProjectXmlError, wxutil::toWxString(error.getText()));
    }
}

bool CSettingsReader::readDocument(const wxXmlNode* root) {
    if (root->GetName() != "movieeditor")
        return false;
    // A missing version reads as 0 and is accepted. The version must be stored before the tracks
    // are read, because readTracks decides by it whether transitions are allowed.
    m_state.version = wxutil::getXmlIntAttribute(root, "version", 0);
    if (m_state.version >= 3)
        return false;
    // The attribute is required in effect: when it is missing, the default "false" refuses the
    // document.
    if (wxutil::getXmlAttribute(root, "slideshow", "false").Lower() != "true")
        return false;

    const wxXmlNode* title = wxutil::findXmlChild(root, "title");
    const wxXmlNode* display = wxutil::findXmlChild(root, "display-system");
    step(2);
    if (!title)
        return false;
    readTitle(title);
    step(3);
    // Title and display system are mandatory, while the sections after them may be absent and then
    // leave the state's defaults. A missing title is reported before a missing display system is
    // looked at.
    if (!display || !readDisplaySystem(display))
        return false;
    step(4);
    if (!readSettings(wxutil::findXmlChild(root, "settings")))
        return false;
    step(5);
    readEffects(wxutil::findXmlChild(root, "effects"));
    step(6);
    readTracks(wxutil::findXmlChild(root, "tracks"));
    step(7);
    readMusicItems(wxutil::findXmlChild(root, "musicitems"));
    step(8);
    readSubtitleFont(wxutil::findXmlChild(root, "defaultSubtitleFont"));
    step(9);
    readSubtitles(wxutil::findXmlChild(root, "subtitles"));
    return true;
}

void CSettingsReader::readTitle(const wxXmlNode* node) {
    // HasAttribute tells an empty default from a missing one: default="" keeps an empty title, and
    // only a missing attribute brings in the localized text.
    if (node->HasAttribute("default"))
        m_state.defaultTitle = node->GetAttribute("default");
    else
        m_state.defaultTitle = wxutil::localizeWx(
            peru::String("med.CSettingsReader.defaulttitlte"), peru::String("My Movie"));
    m_state.title = wxutil::getXmlAttribute(node, "name", wxString());
}

// Both values must be known, in any letter case; neither has a default. "PAL" with "16:9" stores
// norm 1 and aspect ratio 1, while "pal" with "3:2" refuses the whole document.
bool CSettingsReader::readDisplaySystem(const wxXmlNode* node) {
    const wxString norm = wxutil::getXmlAttribute(node, "norm", wxString()).Lower();
    const wxString aspect = wxutil::getXmlAttribute(node, "aspect-ratio", wxString()).Lower();
    if (norm == "pal")
        m_state.videoNorm = 1;
    else if (norm == "ntsc")
        m_state.videoNorm = 2;
    else
        return false;
    if (aspect == "16:9")
        m_state.aspectRatio = 1;
    else if (aspect == "4:3")
        m_state.aspectRatio = 2;
    else
        return false;
    return true;
}

bool CSettingsReader::readSettings(const wxXmlNode* node) {
    for (const wxXmlNode* setting : childrenNamed(node, "setting")) {
        const wxString key = wxutil::getXmlAttribute(setting, "key", wxString());
        // A setting without a key refuses the document, unlike an unnamed transition in
        // readTransition, which is only passed over.
        if (key.empty())
            return false;
        // A key already read keeps its first value (emplace does not replace).
        if (!wxutil::getXmlAttribute(setting, "count", wxString()).empty()) {
            // The mere presence of a non-empty "count" makes the entry a list; its number is not
            // used. An entry with count="5" and two items gives a list of two.
            wxArrayString values;
            for (const wxXmlNode* item : childrenNamed(setting, "item"))
                values.push_back(wxutil::getXmlAttribute(item, "value", wxString()));
            m_state.settings.lists.emplace(key, values);
        } else {
            m_state.settings.values.emplace(
                key, wxutil::getXmlAttribute(setting, "value", wxString()));
        }
    }
    return true;
}

void CSettingsReader::readEffects(const wxXmlNode* node) {
    // All settings here fill the same record, and each one assigns every field, so the last wins.
    // In readSettings the first value of a key wins instead.
    for (const wxXmlNode* setting : childrenNamed(node, "setting")) {
        SProjectTextEffect& effect = m_state.textEffect;
        m_state.hasTextEffect = true;
        effect.shown = wxutil::getXmlBoolAttribute(setting, "showTextEffect", false);
        effect.date = wxutil::getXmlBoolAttribute(setting, "date", false);
        effect.filename = wxutil::getXmlBoolAttribute(setting, "filename", false);
        effect.dimensions = wxutil::getXmlBoolAttribute(setting, "dimensions", false);
        effect.position =
            textPositionFromName(wxutil::getXmlAttribute(setting, "textPosition", wxString()));
        effect.colourText = wxutil::getXmlAttribute(setting, "textColour", wxString());
        effect.font = wxutil::getXmlAttribute(setting, "font", wxString());
        effect.fontFamily = wxutil::getXmlIntAttribute(setting, "fontFamily", 70);
        effect.fontStyle = wxutil::getXmlIntAttribute(setting, "fontStyle", 90);
        effect.fontWeight = wxutil::getXmlIntAttribute(setting, "fontWeight", 90);
        effect.fontUnderlined = wxutil::getXmlBoolAttribute(setting, "fontUnderlined", false);
        effect.pointSize = wxutil::getXmlIntAttribute(setting, "pointSize", 12);
    }
}

void CSettingsReader::readTracks(const wxXmlNode* node) {
    static const wxString video(L"video"), picture(L"picture"), transition(L"transition"),
        credits(L"credits"), blank(L"emptyitem");
    // The empty name asks for children of every name. They are handled in document order, which
    // becomes the order of the tracks.
    for (const wxXmlNode* child : childrenNamed(node, wxString())) {
        // An unknown name is an error and is not skipped. A transition in a file of version 0 or 1
        // fails its condition and ends in the same error.
        const wxString& name = child->GetName();
        if (name == video)
            readVideo(child);
        else if (name == picture)
            readPicture(child);
        else if (name == transition && m_state.version >= 2)
            readTransition(child);
        else if (name == credits)
            readCredits(child);
        else if (name == blank)
            readBlank(child);
        else
            throw CError(kXmlError,
                         wxString::Format("CSettingsReader::readTracks unknown field \"%s\" in "
                                          "saved file for fileversion %d",
                                          name, m_state.version));
    }
}

// Gives two answers: the returned path is empty when the file cannot be used, while localPath
// still holds the converted path if the URI could be read. readPicture needs the second one to
// name a missing picture. An empty URI counts as missing without asking the resolver.
wxString CSettingsReader::resolveUri(const wxString& uriText, wxString& localPath) const {
    localPath.clear();
    if (uriText.empty())
        return wxString();
    try {
        localPath = uriToPath(uriText);
    } catch (const peru::CException&) {
        return wxString();  // not a URI: counts as a missing file
    }
    return localPath.empty() ? wxString() : m_resolveFile(localPath);
}

void CSettingsReader::readPicture(const wxXmlNode* node) {
    SProjectTrack track;
    track.kind = SProjectTrack::kPicture;
    const wxString uri = wxutil::getXmlAttribute(node, kFilenameKey, wxString());
    wxString localPath;
    track.path = resolveUri(uri, localPath);
    if (track.path.empty()) {
        // Only pictures can be replaced. A missing video, sound or recording raises whatever this
        // flag says.
        if (!m_replaceMissingPictures)
            throw CError(kFileNotFoundError, uri);
        m_log.push_back(wxString::Format("Not found following file: %s", uri));
        track.missing = true;
        // The track is kept, so its neighbours and their transitions stay in place. Its path is
        // the converted local path, or the raw URI text when no path could be made from it, and
        // the same text goes into missingPictures.
        track.path = localPath.empty() ? uri : localPath;
        m_state.missingPictures.push_back(track.path);
    }
    track.duration = readReal(node, kDurationKey, 30.0);
    track.rotation = readReal(node, kRotationKey, 0.0);
    track.autoresizable = wxutil::getXmlBoolAttribute(node, kAutoresizableKey, true);
    // Without this child the track has no Ken Burns parameters at all; with it, a new object is
    // made first and then filled from the node.
    if (const wxXmlNode* kenBurns = wxutil::findXmlChild(node, kKenBurnsName)) {
        track.kenBurns = createKenBurnsParams(0);
        track.kenBurns->readXml(kenBurns);
    }
    m_state.tracks.push_back(std::move(track));
}

void CSettingsReader::readVideo(const wxXmlNode* node) {
    SProjectTrack track;
    track.kind = SProjectTrack::kVideo;
    const wxString uri = wxutil::getXmlAttribute(node, kFilenameKey, wxString());
    wxString localPath;
    track.path = resolveUri(uri, localPath);
    if (track.path.empty())
        throw CError(kFileNotFoundError, uri);
    // Start and duration have no usable default for a video: when either is missing or negative,
    // the load fails, whereas a picture without a duration gets 30.0.
    track.startTime = readPositiveReal(node, "starttime",
                                       "CSettingsReader::readVideoNode starttime value invalid\n");
    track.duration = readPositiveReal(node, "duration",
                                      "CSettingsReader::readVideoNode duration value invalid\n");
    for (const wxXmlNode* cuts : childrenNamed(node, "cuts")) {
        for (const wxXmlNode* cut : childrenNamed(cuts, "cut")) {
            const double from = readReal(cut, "from", 0.0);
            const double to = readReal(cut, "to", 0.0);
            // A cut of no length, such as from 4 to 4, is dropped. This also drops a cut with both
            // attributes missing, as both then read as 0.0.
            if (from != to)
                track.cuts.emplace_back(from, to);
        }
        break;  // the first "cuts" only
    }
    m_state.tracks.push_back(std::move(track));
}

void CSettingsReader::readTransition(const wxXmlNode* node) {
    SProjectTrack track;
    track.kind = SProjectTrack::kTransition;
    track.transitionId = wxutil::getXmlAttribute(node, kNameKey, wxString());
    // A transition without a name adds no track and raises nothing; the load goes on with the next
    // child.
    if (track.transitionId.empty())
        return;
    track.duration = readReal(node, kDurationKey, 3.0);
    track.autoresizable = wxutil::getXmlBoolAttribute(node, kAutoresizableKey, true);
    track.manualTransition = wxutil::getXmlBoolAttribute(node, kManualTransitionKey, false);
    m_state.tracks.push_back(std::move(track));
}

void CSettingsReader::readCredits(const wxXmlNode* node) {
    SProjectTrack track;
    track.kind = SProjectTrack::kCredits;
    track.duration = readReal(node, "duration", 3.0);
    // Only the duration is decoded here. The rest of the credits stays as XML in the copied node.
    track.credits = copyOf(node);
    m_state.tracks.push_back(std::move(track));
}

void CSettingsReader::readBlank(const wxXmlNode* node) {
    SProjectTrack track;
    track.kind = SProjectTrack::kBlank;
    track.colourText = wxutil::getXmlAttribute(node, "color", "#000000");
    track.blankKind = isGradientBackground(wxutil::getXmlAttribute(node, "type", wxString()))
                          ? kEmptyItemGradient
                          : kEmptyItemColour;
    track.duration = readReal(node, "duration", 30.0);
    track.autoresizable = wxutil::getXmlBoolAttribute(node, "autoresizable", true);
    m_state.tracks.push_back(std::move(track));
}

wxString CSettingsReader::resolveSoundFile(const wxXmlNode* node) {
    const wxString uri = wxutil::getXmlAttribute(node, "filename", wxString());
    wxString localPath;
    const wxString path = resolveUri(uri, localPath);
    if (path.empty()) {
        // The URI is stored before the throw, so the name of the missing file outlives the
        // exception in m_missingFile.
        m_missingFile = uri;
        throw CError(kFileNotFoundError, uri);
    }
    return path;
}

void CSettingsReader::readMusicItems(const wxXmlNode* node) {
    for (const wxXmlNode* music : childrenNamed(node, "music")) {
        SProjectMusic item;
        item.path = resolveSoundFile(music);
        // A missing factor is kept as -1.0, which sets it apart from a stored volume of 0.
        item.volume = readReal(music, "volumeFactor", -1.0);
        m_state.music.push_back(item);
    }
    // Each kind is read in a pass of its own, so music, effects and recordings keep their order
    // within the kind, but not how they were mixed in the file.
    for (const wxXmlNode* effect : childrenNamed(node, "musicEffect")) {
        SProjectMusicEffect item;
        item.path = resolveSoundFile(effect);
        item.start = readPositiveReal(effect, "fromposition",
                                      "CSettingsReader::readMusicItems fromPosition value invalid\n");
        item.duration = readPositiveReal(effect, "duration",
                                         "CSettingsReader::readMusicItems duration value invalid?\n");
        item.textId = wxutil::getXmlAttribute(effect, "textid", wxString());
        item.originalText = wxutil::getXmlAttribute(effect, "originaltext", wxString());
        m_state.musicEffects.push_back(item);
    }
    for (const wxXmlNode* recording : childrenNamed(node, "recording"))
        readRecording(recording);
}

void CSettingsReader::readRecording(const wxXmlNode* node) {
    // The name comes from the file: only a plain name, so that neither the
    // recordings folder nor the temporary copy can lie anywhere else.
    const wxString name = wxutil::getXmlAttribute(node, kFilenameKey, wxString());
    if (!isPlainRecordingName(name)) {
        m_missingFile = name;
        throw CError(kFileNotFoundError, name);
    }
    wxFileName file(m_projectFile.GetPath(), name);
    // Recordings lie in a folder beside the project that bears its name without the extension: for
    // "/shows/trip.xml" and "rec1.wav" the path is "/shows/trip/rec1.wav".
    file.AppendDir(m_projectFile.GetName());
    const wxString path = file.GetFullPath();
    SProjectRecording item;
    // A project without a file name has no such folder, so the recording counts as missing and the
    // resolver is not asked.
    item.path = m_projectFile.GetName().empty() ? wxString() : m_resolveFile(path);
    if (item.path.empty()) {
        m_missingFile = path;
        throw CError(kFileNotFoundError, path);
    }
    item.volume = readReal(node, "volumeFactor", -1.0);
    item.start = readPositiveReal(node, "fromposition",
                                  "CSettingsReader::readMusicItems fromPosition value invalid\n");
    item.duration = readPositiveReal(node, kDurationKey,
                                     "CSettingsReader::readMusicItems duration value invalid\n");
    m_state.recordings.push_back(item);
}

void CSettingsReader::readSubtitleFont(const wxXmlNode* node) {
    if (!node)
        return;
    SProjectSubtitleFont& font = m_state.subtitleFont;
    // The flag tells a stored font from the record's initial values; it stays false when the
    // section is absent.
    m_state.hasSubtitleFont = true;
    font.colourText = wxutil::getXmlAttribute(node, "textColour", wxString());
    font.face = wxutil::getXmlAttribute(node, "font", "Arial");
    font.style = wxutil::getXmlIntAttribute(node, "fontStyle", 90);
    font.weight = wxutil::getXmlIntAttribute(node, "fontWeight", 90);
    font.underlined = wxutil::getXmlBoolAttribute(node, "fontUnderlined", false);
    font.size = wxutil::getXmlIntAttribute(node, "fontSize", 12);
}

void CSettingsReader::readSubtitles(const wxXmlNode* node) {
    const std::vector<wxXmlNode*> elements = childrenNamed(node, "subtitle");
    const size_t count = elements.size();
    // The stored orders are used only when they are all there and all differ.
    std::vector<int> orders;
    std::set<int> seen;
    bool useOrders = true;
    for (const wxXmlNode* element : elements) {
        const int order = wxutil::getXmlIntAttribute(element, kOrderKey, -1);
        // A missing order reads as -1 and a repeated one fails the insert. One such subtitle is
        // enough to put the whole list back into document order.
        if (order < 0 || !seen.insert(order).second)
            useOrders = false;
        orders.push_back(order);
    }
    for (size_t k = 0; k < count; ++k) {
        // With the orders 1 and 0, the first round takes the second element and the next round the
        // first. When the orders are not used, k itself is the position.
        const size_t position = useOrders ? size_t(orders[k]) : k;
        // An order can be unique and still lie beyond the list, so the index is checked before
        // elements is accessed.
        if (position >= count)
            continue;
        const wxXmlNode* element = elements[position];
        SProjectSubtitle subtitle;
        subtitle.start = readPositiveReal(element, kFromPositionKey,
                                          "CSettingsReader::readSubtitles fromPosition value invalid\n");
        subtitle.duration = readPositiveReal(element, kDurationKey,
                                             "CSettingsReader::readSubtitles duration value invalid\n");
        subtitle.fade = readReal(element, kFadeDurationKey, -1.0);
        subtitle.specialUse = wxutil::getXmlIntAttribute(element, kSpecialUseKey, 0);
        const wxXmlNode* document = wxutil::findXmlChild(element, kDocumentDataName);
        // A subtitle without document data is left out quietly, but only after its times were
        // read, so a negative or missing time in it still fails the load.
        if (!document)
            continue;
        subtitle.document = copyOf(document);
        m_state.subtitles.push_back(std::move(subtitle));
    }
}

}  // namespace med
