/*
 * Turns a set of credits into XML attributes plus one "documents" element, and back again. The
 * name functions and their reverse partners translate the enum values, while two file helpers
 * carry the background picture's path as a URI. `writeXml` and `readXml` must agree on every
 * attribute name and spelling, so a change to one needs the matching change in the other. Each
 * page reads and writes itself, with a resource store of its own for its pictures. Required data
 * that is missing ends the reading with an exception.
 */
#include "med/credits/credits_wizard_result.h"

#include <wx/xml/xml.h>

#include "graphics/base64_resources.h"
#include "med/core/error.h"
#include "peru/uri.h"
#include "peru/uri_to_path.h"
#include "peru/wxutil/number_texts.h"
#include "peru/wxutil/wx_string.h"

namespace med {
namespace {

// Both the writer and the reader use these element names, so a changed name would make existing
// project files unreadable.
const wxString kCreditsDocumentsNode = "documents";
const wxString kCreditsPageNode = "document";

// Never returns, so code after a failed check in `readXml` can rely on the value being there.
[[noreturn]] void raiseCreditsError(const char* what) {
    throw CError(kXmlError, wxString("CCreditsWizardResult: ") + what);
}

// Gives an empty text when the path yields no URI. The escaped form is stored, and
// `creditsImageFile` is the way back.
wxString creditsImageUri(const wxFileName& file) {
    peru::P<peru::IURI> uri = peru::pathToURIViaSystem(wxutil::fromWxString(file.GetFullPath()));
    return uri ? wxutil::toWxString(uri->toEscapedString()) : wxString();
}

wxFileName creditsImageFile(const wxString& text) {
    peru::P<peru::IURI> uri = peru::makeURI(wxutil::fromWxString(text));
    return wxFileName(wxutil::toWxString(peru::uriToPathViaSystem(uri.get(), 0)));
}

}  // namespace

// Everything except ct_fading counts as scrolling, the same rule `readXml` applies to the text.
wxString creditsTypeName(int type) { return type == ct_fading ? "ct_fading" : "ct_scrolling"; }

wxString creditsBackgroundTypeName(int type) {
    switch (type) {
    case bt_image:
        return "bt_image";
    case bt_singlecolor:
        return "bt_singlecolor";
    case bt_gradient:
        return "bt_gradient";
    // Covers bt_transparent as well as numbers outside the enum, so a stray value such as 7 is
    // saved as transparent and stays transparent when read back.
    default:
        return "bt_transparent";
    }
}

wxString creditsPositionName(int position) {
    switch (position) {
    case cp_end:
        return "cp_end";
    case cp_timestamp:
        return "cp_timestamp";
    default:
        return "cp_begin";
    }
}

wxString creditsDirectionName(int direction) {
    return direction == cd_topToBottom ? "cd_topToBottom" : "cd_bottomToTop";
}

int creditsBackgroundTypeFromName(const wxString& name) {
    if (name == "bt_image")
        return bt_image;
    if (name == "bt_singlecolor")
        return bt_singlecolor;
    if (name == "bt_gradient")
        return bt_gradient;
    // "bt_transparent" itself ends up here too, together with any unknown spelling.
    return bt_transparent;
}

int creditsPositionFromName(const wxString& name) {
    if (name == "cp_end")
        return cp_end;
    if (name == "cp_timestamp")
        return cp_timestamp;
    return cp_begin;
}

// Only the exact text "cd_topToBottom" gives that direction. An absent attribute is a different
// case, which `readXml` settles before calling this.
int creditsDirectionFromName(const wxString& name) {
    return name == "cd_topToBottom" ? cd_topToBottom : cd_bottomToTop;
}

CCreditsWizardResult::CCreditsWizardResult() = default;

// The base object is built anew instead of copied, so the copy starts with its own base state. The
// members are listed by hand: a new field must be added here too, or copies silently lose it.
CCreditsWizardResult::CCreditsWizardResult(const CCreditsWizardResult& other)
    : peru::CObject(), m_type(other.m_type), m_direction(other.m_direction),
      m_backgroundType(other.m_backgroundType), m_imageFile(other.m_imageFile),
      m_colour(other.m_colour), m_duration(other.m_duration), m_fadeInOut(other.m_fadeInOut),
      m_position(other.m_position) {
    // Cloning keeps the two results independent, since copying the pointers would let an edit in
    // one change the other.
    for (const auto& page : other.m_pages)
        m_pages.push_back(page->clone());
}

CCreditsWizardResult::~CCreditsWizardResult() = default;

void CCreditsWizardResult::create(peru::P<CCreditsWizardResult>& result) {
    result = peru::newObject<CCreditsWizardResult>();
}

void CCreditsWizardResult::clone(peru::P<CCreditsWizardResult>& result,
                                 const CCreditsWizardResult& source) {
    result = peru::newObject<CCreditsWizardResult>(source);
}

// The setter also switches the background type, so the last of the background setters called
// decides what is shown. The colour stays stored but is not written for an image.
void CCreditsWizardResult::setImage(const wxFileName& file) {
    m_backgroundType = bt_image;
    m_imageFile = file;
}

void CCreditsWizardResult::setBackgroundColour(const wxColour& colour) {
    m_backgroundType = bt_singlecolor;
    m_colour = colour;
}

void CCreditsWizardResult::setGradient(const wxColour& colour, const wxFileName& file) {
    m_backgroundType = bt_gradient;
    m_colour = colour;
    m_imageFile = file;
}

// `at` throws std::out_of_range for a bad index. A negative one is caught as well, because -1
// becomes the largest size_t.
peru::P<graphics::CGraphicDocument> CCreditsWizardResult::getDocument(int index) const {
    return m_pages.at(static_cast<size_t>(index));
}

// Shares the page with the caller, so later changes to it show up here. It must not be null:
// copying and `writeXml` dereference every page unchecked.
void CCreditsWizardResult::addDocument(const peru::P<graphics::CGraphicDocument>& document) {
    m_pages.push_back(document);
}

// Expects a node without these attributes. AddAttribute does not replace existing ones, and
// `readXml` uses the first "documents" element it finds, so a second call on the same node would
// leave the older data in effect.
void CCreditsWizardResult::writeXml(wxXmlNode* node) const {
    node->AddAttribute("type", creditsTypeName(m_type));
    node->AddAttribute("background", creditsBackgroundTypeName(m_backgroundType));
    node->AddAttribute("direction", creditsDirectionName(m_direction));
    node->AddAttribute("position", creditsPositionName(m_position));
    node->AddAttribute("duration", wxutil::doubleToString(m_duration));
    node->AddAttribute("fadeinout", m_fadeInOut ? "true" : "false");
    // An image saves only its URI, a plain colour or gradient only its colour, for example
    // "#FF8000", and a transparent background neither.
    if (m_backgroundType == bt_image)
        node->AddAttribute("imageuri", creditsImageUri(m_imageFile));
    else if (m_backgroundType == bt_singlecolor || m_backgroundType == bt_gradient)
        node->AddAttribute("color", m_colour.GetAsString(wxC2S_HTML_SYNTAX).Upper());

    auto* documents = new wxXmlNode(wxXML_ELEMENT_NODE, kCreditsDocumentsNode);
    wxXmlNode* last = nullptr;
    for (const auto& page : m_pages) {
        auto* document = new wxXmlNode(wxXML_ELEMENT_NODE, kCreditsPageNode);
        peru::P<graphics::CBase64Resources> store = peru::newObject<graphics::CBase64Resources>();
        page->writeXml(document, store.get());
        // Appended at the end in page order without walking the list each time.
        if (last)
            last->SetNext(document);
        else
            documents->SetChildren(document);
        // Linking with SetNext or SetChildren does not set the parent, so it is set by hand.
        document->SetParent(documents);
        last = document;
    }
    // From here `node` owns the whole subtree and deletes it with itself.
    node->AddChild(documents);
}

void CCreditsWizardResult::readXml(const wxXmlNode* node) {
    const wxString type = node->GetAttribute("type");
    if (type.empty())
        raiseCreditsError("no type was set for credits page");
    m_type = type == "ct_fading" ? ct_fading : ct_scrolling;

    // A decimal comma is accepted: "12,5" is parsed as "12.5". An absent attribute is read as
    // "0.0", not as the 30 seconds a new result starts with.
    wxString duration = node->GetAttribute("duration", "0.0");
    duration.Replace(",", ".");
    m_duration = wxutil::stringToDouble(duration, 30.0);

    m_fadeInOut = node->GetAttribute("fadeinout", "false") == "true";

    const wxString position = node->GetAttribute("position");
    if (position.empty())
        raiseCreditsError("no position for credits page");
    m_position = creditsPositionFromName(position);

    const wxString background = node->GetAttribute("background");
    if (background.empty())
        raiseCreditsError("no backgroundtype was set for credits page");
    m_backgroundType = creditsBackgroundTypeFromName(background);

    // The default applies only when the attribute is absent, so the check below catches one that
    // is present but empty. For type, position and background, absent and empty both raise the
    // error.
    const wxString direction = node->GetAttribute("direction", "cd_topToBottom");
    if (direction.empty())
        raiseCreditsError("no direction was set for credits page");
    m_direction = creditsDirectionFromName(direction);

    if (m_backgroundType == bt_image) {
        const wxString uri = node->GetAttribute("imageuri");
        if (uri.empty())
            raiseCreditsError("no imageuri was set for imagetype");
        m_imageFile = creditsImageFile(uri);
    } else if (m_backgroundType == bt_singlecolor || m_backgroundType == bt_gradient) {
        m_colour = wxColour(node->GetAttribute("color", "#000000"));
    }

    // Skips text, comments and other elements. The first "documents" element counts, and an empty
    // one is valid and gives no pages.
    const wxXmlNode* documents = node->GetChildren();
    while (documents && !(documents->GetType() == wxXML_ELEMENT_NODE &&
                          documents->GetName() == kCreditsDocumentsNode))
        documents = documents->GetNext();
    if (!documents)
        raiseCreditsError("do documents node found");
    for (const wxXmlNode* child = documents->GetChildren(); child; child = child->GetNext()) {
        if (child->GetType() != wxXML_ELEMENT_NODE || child->GetName() != kCreditsPageNode)
            continue;
        peru::P<graphics::CGraphicDocument> page = graphics::CGraphicDocument::create();
        peru::P<graphics::CBase64Resources> store = peru::newObject<graphics::CBase64Resources>();
        page->readXml(child, store.get());
        // Undecodable or oversized pictures read as none; a page without
        // them would silently lose the user's pictures.
        if (store->getRefusedPictureCount() > 0)
            raiseCreditsError("a picture of a credits page cannot be read");
        m_pages.push_back(page);
    }
}

}  // namespace med
