// med/music/music_effect.cpp: reading a jingle's description and measuring its sound.
#include "med/music/music_effect.h"

#include <memory>

#include <wx/xml/xml.h>

#include "med/core/categories.h"
#include "med/core/uri_functions.h"
#include "med/core/xml_file.h"
#include "med/media/movie_disc_handler.h"
#include "med/media/movie_disc_handler_movie_info.h"
#include "peru/wxutil/path_texts.h"
#include "peru/wxutil/wx_string.h"

namespace med {

namespace {

// Reads a jingle's XML description and measures the length of the sound it names. load parses the
// file and readXml collects texts, category and source; the source is then resolved against the
// catalogue folder, and only an accepted path is passed to the engine for its duration. A refused
// source is remembered and leaves the effect without a sound file.
constexpr int kEffectSoundKind = 2;

/// True when `path` (normalised) lies below `folder`.
bool liesBelow(const wxFileName& path, const wxFileName& folder) {
    // The trailing separator matters: with folder /fx the prefix is /fx/, so /fx2/a.mp3 does not
    // match. The length test excludes the folder itself.
    const wxString prefix = folder.GetPathWithSep();
    return path.GetFullPath().StartsWith(prefix) && path.GetFullPath().length() > prefix.length();
}

}  // namespace

// DirName treats the whole path as a folder even without a trailing separator. Normalizing it here
// lets liesBelow compare plain text prefixes.
CMusicEffect::CMusicEffect(const wxFileName& catalogueFolder, CMovieDiscHandler* handler)
    : m_catalogueFolder(wxFileName::DirName(catalogueFolder.GetFullPath())), m_handler(handler) {
    m_catalogueFolder.Normalize(wxPATH_NORM_DOTS | wxPATH_NORM_ABSOLUTE);
}

CMusicEffect::~CMusicEffect() = default;

// False means the XML could not be read. A refused or missing sound still answers true.
bool CMusicEffect::load(const wxString& descriptionFile) {
    m_descriptionFile = wxFileName(descriptionFile);
    std::unique_ptr<wxXmlDocument> document = readXmlFile(descriptionFile);
    if (!document || !document->GetRoot())
        return false;
    readXml(document->GetRoot());
    return true;
}

void CMusicEffect::readXml(const wxXmlNode* root) {
    if (!root)
        return;
    bool soundNamed = false;
    wxString source;
    for (const wxXmlNode* child = root->GetChildren(); child; child = child->GetNext()) {
        if (child->GetType() != wxXML_ELEMENT_NODE)
            continue;
        const wxString name = child->GetName();
        if (name == "name") {
            m_textId = child->GetAttribute("textid", wxString());
            m_text = child->GetAttribute("text", wxString());
        } else if (name == "file") {
            soundNamed = true;
            source = child->GetAttribute("src", wxString());
        } else if (name == "category") {
            m_category = musicEffectCategoryFromName(child->GetAttribute("type", "memct_all"));
        }
    }
    // Done after the loop, so with several file elements the last one counts and the engine is
    // asked once. Without a file element the sound and duration stay as they were.
    if (soundNamed) {
        readSoundFile(source);
        readDuration();
    }
}

void CMusicEffect::readSoundFile(const wxString& source) {
    m_soundFile = wxFileName();
    m_refusedSource.clear();
    // Descriptions may use Windows separators; the sound must lie inside the catalogue.
    const wxString relative = toForwardSlashes(source);
    wxFileName sound(relative);
    if (relative.empty() || sound.IsAbsolute()) {
        m_refusedSource = source;
        return;
    }
    sound.MakeAbsolute(m_catalogueFolder.GetPath());
    // Dots must be resolved before the prefix test. With catalogue /fx, a/../b.mp3 becomes
    // /fx/b.mp3 and is accepted, while ../x.mp3 becomes /x.mp3 and is refused.
    sound.Normalize(wxPATH_NORM_DOTS | wxPATH_NORM_ABSOLUTE);
    if (!liesBelow(sound, m_catalogueFolder)) {
        m_refusedSource = source;
        return;
    }
    m_soundFile = sound;
}

// The duration stays 0 without a handler, without an accepted sound file or when the engine
// returns no information.
void CMusicEffect::readDuration() {
    m_duration = 0.0;
    if (!m_handler || !hasSoundFile())
        return;
    peru::P<CMovieDiscHandlerMovieInfo> info = m_handler->readMediaInfoEx(
        wxutil::pathToURIText(m_soundFile.GetFullPath()), 0, 0, 0.0, kEffectSoundKind, nullptr);
    if (info)
        m_duration = info->getAudioDuration();
}

// Reads the description file again instead of copying fields, so the copy reflects the file's
// present content and measures its sound anew.
peru::P<CMusicEffect> CMusicEffect::clone() const {
    peru::P<CMusicEffect> copy = peru::newObject<CMusicEffect>(m_catalogueFolder, m_handler.get());
    copy->load(m_descriptionFile.GetFullPath());
    return copy;
}

wxString CMusicEffect::getListText() const {
    return wxutil::localizeWx(wxutil::fromWxString(m_textId), wxutil::fromWxString(m_text));
}

}  // namespace med
