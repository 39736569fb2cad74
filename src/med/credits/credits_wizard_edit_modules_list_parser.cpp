// med/credits/credits_wizard_edit_modules_list_parser.cpp: reading the credit page
// templates.
#include "med/credits/credits_wizard_edit_modules_list_parser.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include <wx/font.h>
#include <wx/richtext/richtextbuffer.h>
#include <wx/xml/xml.h>

#include "graphics/graphic_image.h"
#include "graphics/graphic_text.h"
#include "med/core/xml_file.h"
#include "med/credits/credits_wizard_result.h"
#include "med/shell/movie_editor_app.h"
#include "peru/exception.h"
#include "peru/parse_error.h"
#include "peru/wxutil/wx_string.h"
#include "peru/wxutil/xml_attributes.h"

namespace med {

namespace {

// Font sizes outside this range are no credits text; they are brought into
// it so that a damaged catalogue cannot ask for empty or giant fonts.
constexpr int kSmallestModuleFontSize = 1;
constexpr int kLargestModuleFontSize = 500;

wxString localizedText(const wxString& key, const wxString& english) {
    return wxutil::localizeWx(wxutil::fromWxString(key), wxutil::fromWxString(english));
}

// Only the exact lower-case words count: "right" aligns right, while "Right", "left" or an unknown
// word falls back to left.
wxTextAttrAlignment moduleAlignment(const wxString& align) {
    if (align == "center")
        return wxTEXT_ALIGNMENT_CENTRE;
    if (align == "right")
        return wxTEXT_ALIGNMENT_RIGHT;
    return wxTEXT_ALIGNMENT_LEFT;
}

// An absent attribute takes the default. NaN or an infinity raises CParseError, which passes
// through applyBounds and readModule and makes parse leave out that one module.
double boundValue(const wxXmlNode* bounds, const char* name, double defaultValue) {
    const double value = wxutil::getXmlDoubleAttribute(bounds, name, defaultValue);
    if (!std::isfinite(value))
        throw peru::CParseError(
            wxutil::fromWxString(wxString::Format("bounds %s is no number", name)));
    return value;
}

}  // namespace

// Only stores the type and aspect; the modules come with parse. The aspect must not be zero,
// because applyBounds divides by it.
CCreditsWizardEditModulesListParser::CCreditsWizardEditModulesListParser(int creditsType,
                                                                         double aspect)
    : m_creditsType(creditsType), m_aspect(aspect) {}

CCreditsWizardEditModulesListParser::~CCreditsWizardEditModulesListParser() = default;

// Needs the running application object for the aspect; the other overload works without it.
void CCreditsWizardEditModulesListParser::create(
    peru::P<CCreditsWizardEditModulesListParser>& parser, const wxFileName& catalogue,
    int creditsType) {
    create(parser, catalogue, creditsType, getMovieEditorApp()->getAspectRatioValue());
}

void CCreditsWizardEditModulesListParser::create(
    peru::P<CCreditsWizardEditModulesListParser>& parser, const wxFileName& catalogue,
    int creditsType, double aspect) {
    // The caller's reference to a former parser is given up first, so modules of an earlier
    // catalogue are not mixed with the new ones.
    parser = nullptr;
    parser = peru::newObject<CCreditsWizardEditModulesListParser>(creditsType, aspect);
    parser->parse(catalogue);
}

// Appends to the names and documents already held, so a second call would add to the list and not
// replace it.
void CCreditsWizardEditModulesListParser::parse(const wxFileName& catalogue) {
    std::unique_ptr<wxXmlDocument> document = readXmlFile(catalogue.GetFullPath());
    if (!document || !document->GetRoot())
        return;
    // The element is looked up as a child of the document's root, not as the root itself.
    const wxXmlNode* modules = wxutil::findXmlChild(document->GetRoot(), "creditsmodules");
    if (!modules)
        return;
    std::vector<wxXmlNode*> children;
    wxutil::findXmlChildren(modules, "module", children);
    const wxString typeName = creditsTypeName(m_creditsType);
    for (const wxXmlNode* module : children) {
        // The type is compared exactly with the name creditsTypeName gives.
        if (wxutil::getXmlAttribute(module, "type", wxString()) != typeName)
            continue;
        const wxString textId = wxutil::getXmlAttribute(module, "textid", wxString());
        const wxString text = wxutil::getXmlAttribute(module, "text", wxString());
        // A module needs both the key and the English text of its name; with either one empty it
        // is not listed.
        if (textId.empty() || text.empty())
            continue;
        peru::P<graphics::CGraphicDocument> page;
        try {
            page = readModule(module);
        } catch (const peru::CException&) {
            // A module with a broken place or text is left out; the others
            // still offer the user their layouts.
            continue;
        }
        // Name and page are added together, and only after the page was built, so index i means
        // the same module in both lists and a failed module leaves a trace in neither.
        m_names.Add(localizedText(textId, text));
        m_documents.push_back(page);
    }
}

// Elements are added in the order of the XML children. An exception from any of them discards the
// whole page, so a module is never offered half built.
peru::P<graphics::CGraphicDocument> CCreditsWizardEditModulesListParser::readModule(
    const wxXmlNode* module) const {
    peru::P<graphics::CGraphicDocument> page = graphics::CGraphicDocument::create();
    for (const wxXmlNode* child = module->GetChildren(); child; child = child->GetNext()) {
        // Line breaks and comments between the elements are nodes too and are passed over here;
        // elements other than "text" and "image" are ignored below.
        if (child->GetType() != wxXML_ELEMENT_NODE)
            continue;
        peru::P<graphics::CGraphicElement> element;
        if (child->GetName() == "text")
            element = createTextElement(child).get();
        else if (child->GetName() == "image")
            element = createImageElement(child).get();
        else
            continue;
        applyBounds(child, *element);
        page->add(element.get());
    }
    return page;
}

// Each attribute has a default, so a bare node gives "Edit me" in black, left-aligned, upright and
// of normal weight at size 20. The place is not set here; applyBounds does that.
peru::P<graphics::CGraphicText> CCreditsWizardEditModulesListParser::createTextElement(
    const wxXmlNode* node) {
    // A size of 0 becomes 1 and a size of 9000 becomes 500.
    const int size = std::clamp(wxutil::getXmlIntAttribute(node, "size", 20),
                                kSmallestModuleFontSize, kLargestModuleFontSize);
    const wxString align = wxutil::getXmlAttribute(node, "align", "left");
    const wxString weight = wxutil::getXmlAttribute(node, "weight", "normal");
    const wxString style = wxutil::getXmlAttribute(node, "style", "normal");
    wxColour colour(wxutil::getXmlAttribute(node, "color", "#000000"));
    // A colour text that wxColour cannot parse falls back to black and does not cost the module.
    if (!colour.IsOk())
        colour = *wxBLACK;
    const wxString textId = wxutil::getXmlAttribute(node, "textid", wxString());
    const wxString english = wxutil::getXmlAttribute(node, "text", wxString());
    // The node's own text is used only when both key and English text are present; otherwise the
    // prompt stands in.
    const wxString text =
        textId.empty() || english.empty()
            ? localizedText("med.CCreditsWizardEditModulesListParser.editme", "Edit me")
            : localizedText(textId, english);

    // The styles must be begun before AddParagraph, which takes on those in force, and are ended
    // in reverse order because the buffer keeps them on a stack.
    wxRichTextBuffer buffer;
    buffer.BeginTextColour(colour);
    buffer.BeginAlignment(moduleAlignment(align));
    buffer.BeginFont(wxFont(size, wxFONTFAMILY_DEFAULT,
                            style == "italic" ? wxFONTSTYLE_ITALIC : wxFONTSTYLE_NORMAL,
                            weight == "bold" ? wxFONTWEIGHT_BOLD : wxFONTWEIGHT_NORMAL));
    buffer.AddParagraph(text);
    buffer.EndFont();
    buffer.EndAlignment();
    buffer.EndTextColour();

    peru::P<graphics::CGraphicText> element;
    graphics::CGraphicText::create(element);
    element->setRichTextBuffer(&buffer);
    return element;
}

// The node is not read: a template fixes only where a picture goes, and applyBounds sets that.
peru::P<graphics::CGraphicImage> CCreditsWizardEditModulesListParser::createImageElement(
    const wxXmlNode*) {
    peru::P<graphics::CGraphicImage> element;
    graphics::CGraphicImage::create(element);
    return element;
}

void CCreditsWizardEditModulesListParser::applyBounds(const wxXmlNode* node,
                                                      graphics::CGraphicElement& element) const {
    const wxXmlNode* bounds = wxutil::findXmlChild(node, "bounds");
    if (!bounds) {
        // Without a "bounds" child the element is 1 x 1 unit in the top left corner. That differs
        // from a "bounds" child without attributes, whose default width and height of 1 are
        // fractions and cover the whole page.
        element.setSize(graphics::SPoint(1, 1));
        element.setTopLeft(graphics::SPoint(0, 0));
        return;
    }
    // An aspect of 16/9 gives a height of 56.25 units, 4/3 gives 75.
    const double pageHeight = 100 / m_aspect;
    // All four values are read before the element is touched, so a bad one leaves it unchanged.
    // They are not limited to 0..1, so an element may reach beyond the page.
    const double x = boundValue(bounds, "x", 0);
    const double y = boundValue(bounds, "y", 0);
    const double width = boundValue(bounds, "width", 1);
    const double height = boundValue(bounds, "height", 1);
    // At 16/9, x 0.1, y 0.5, width 0.8 and height 0.2 give a size of 80 x 11.25 at (10, 28.125).
    element.setSize(graphics::SPoint(width * 100, height * pageHeight));
    element.setTopLeft(graphics::SPoint(x * 100, y * pageHeight));
}

}  // namespace med
