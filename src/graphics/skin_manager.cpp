// graphics/skin_manager.cpp: style sheet and rich-text buffer factory.
#include "graphics/skin_manager.h"

#include <wx/font.h>
#include <wx/richtext/richtextstyles.h>

#include "peru/global_obj_factory.h"
#include "peru/wxutil/wx_string.h"
#include "tlm_lang_manager/language_manager.h"

namespace graphics {

namespace {

/// Every character and paragraph attribute up to line spacing, with the
/// bullet number and text.
constexpr long kNormalFlags = 409599;
constexpr long kIndentFlags = wxTEXT_ATTR_LEFT_INDENT | wxTEXT_ATTR_RIGHT_INDENT;
constexpr long kRedBoldIndentedFlags = 893;

// Asks the toolkit which face it really uses for a generic family on this system. The 12 points
// serve only to build the font, since just the name is returned.
wxString faceOf(wxFontFamily family) {
    return wxFont(12, family, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL).GetFaceName();
}

// The sheet takes ownership of the definition and deletes it with itself, so the plain new is not
// matched by a delete here.
void addParagraph(wxRichTextStyleSheet& sheet, const wxString& name, const wxRichTextAttr& attr) {
    auto* style = new wxRichTextParagraphStyleDefinition(name);
    style->SetStyle(attr);
    sheet.AddParagraphStyle(style);
}

void addCharacter(wxRichTextStyleSheet& sheet, const wxString& name, const wxRichTextAttr& attr) {
    auto* style = new wxRichTextCharacterStyleDefinition(name);
    style->SetStyle(attr);
    sheet.AddCharacterStyle(style);
}

// SetFlags comes last because each setter switches on its own flag, and this call replaces them
// all. Face and size therefore count only if flags names them: the "Bold" style carries just the
// weight and leaves the face and size of the text alone. Setters called on the result afterwards
// add their flags again. Despite the name, the caller chooses the face, and one style passes the
// sans face.
wxRichTextAttr serif12(const wxString& serif, long flags) {
    wxRichTextAttr attr;
    attr.SetFontFaceName(serif);
    attr.SetFontSize(12);
    attr.SetFlags(flags);
    return attr;
}

void addLists(wxRichTextStyleSheet& sheet) {
    auto* bullets = new wxRichTextListStyleDefinition("Bullet List 1");
    auto* numbers = new wxRichTextListStyleDefinition("Numbered List 1");
    auto* outline = new wxRichTextListStyleDefinition("Outline List 1");
    // Fills all ten list levels. Indents are in tenths of a millimetre and grow with the level: at
    // i = 2 bullets and numbers start at 180 and the outline at 360, each with a sub-indent of one
    // step, which leaves room for the bullet.
    for (int i = 0; i < 10; ++i) {
        wxString bulletName = (i == 1 || i == 3) ? "standard/square" : "standard/circle";
        bullets->SetAttributes(i, 60 * (i + 1), 60, wxTEXT_ATTR_BULLET_STYLE_STANDARD, bulletName);
        long numberStyle = wxTEXT_ATTR_BULLET_STYLE_ARABIC | wxTEXT_ATTR_BULLET_STYLE_PERIOD;
        if (i == 1)
            numberStyle = wxTEXT_ATTR_BULLET_STYLE_LETTERS_LOWER | wxTEXT_ATTR_BULLET_STYLE_PARENTHESES;
        else if (i == 2)
            numberStyle = wxTEXT_ATTR_BULLET_STYLE_ROMAN_LOWER | wxTEXT_ATTR_BULLET_STYLE_PARENTHESES;
        else if (i == 3)
            numberStyle = wxTEXT_ATTR_BULLET_STYLE_ROMAN_UPPER | wxTEXT_ATTR_BULLET_STYLE_PARENTHESES;
        numbers->SetAttributes(i, 60 * (i + 1), 60, numberStyle);
        long outlineStyle = i <= 3 ? wxTEXT_ATTR_BULLET_STYLE_OUTLINE | wxTEXT_ATTR_BULLET_STYLE_PERIOD
                                   : wxTEXT_ATTR_BULLET_STYLE_ARABIC | wxTEXT_ATTR_BULLET_STYLE_PERIOD;
        outline->SetAttributes(i, 120 * (i + 1), 120, outlineStyle);
    }
    sheet.AddListStyle(bullets);
    sheet.AddListStyle(numbers);
    sheet.AddListStyle(outline);
}

// Without a language manager the name is empty, and createStyleSheet then takes its general
// branch.
wxString currentLanguageName() {
    const peru::P<tlm_lang::CLanguageManager>& manager = tlm_lang::getLanguageManager();
    if (!manager)
        return wxString();
    std::u16string name = manager->getCurrentLanguage().getName();
    return wxString(std::wstring(name.begin(), name.end()));
}

peru::P<CSkinManager> createSkinManager() { return peru::newObject<CSkinManager>(); }

}  // namespace

std::unique_ptr<wxRichTextStyleSheet> createStyleSheet(const wxString& languageName) {
    auto sheet = std::make_unique<wxRichTextStyleSheet>();
    wxString serif = faceOf(wxFONTFAMILY_ROMAN);
    wxString sans = faceOf(wxFONTFAMILY_SWISS);

    wxRichTextAttr normal;
    // Only the start of the name is compared, so a longer name beginning with "ja-JP" also gets
    // the Japanese style.
    if (languageName.StartsWith("ja-JP")) {
        normal.SetFontFaceName("MS Gothic");
        normal.SetFontSize(20);
        normal.SetFontStyle(wxFONTSTYLE_ITALIC);
    } else {
        normal.SetFontFaceName(sans);
        normal.SetFontSize(10);
    }
    // Set after the branches so that both end with the same set of attributes, whichever setters
    // ran. Called earlier, it would be altered by the setters that follow.
    normal.SetFlags(kNormalFlags);
    addParagraph(*sheet, "Normal", normal);

    wxRichTextAttr indented = serif12(serif, kIndentFlags);
    indented.SetLeftIndent(100, 0);
    addParagraph(*sheet, "Indented", indented);

    wxRichTextAttr redBold = serif12(serif, kRedBoldIndentedFlags);
    redBold.SetFontWeight(wxFONTWEIGHT_BOLD);
    redBold.SetTextColour(*wxRED);
    redBold.SetLeftIndent(100, 0);
    addParagraph(*sheet, "Red Bold Indented", redBold);

    wxRichTextAttr firstLine = serif12(sans, kIndentFlags);
    // The second value is relative to the first and applies to the lines after the first one: the
    // first line starts at 100 and the others at 100 - 100 = 0.
    firstLine.SetLeftIndent(100, -100);
    addParagraph(*sheet, "First Line Indented", firstLine);

    wxRichTextAttr bold = serif12(serif, wxTEXT_ATTR_FONT_WEIGHT);
    bold.SetFontWeight(wxFONTWEIGHT_BOLD);
    addCharacter(*sheet, "Bold", bold);
    wxRichTextAttr italic = serif12(serif, wxTEXT_ATTR_FONT_ITALIC);
    italic.SetFontStyle(wxFONTSTYLE_ITALIC);
    addCharacter(*sheet, "Italic", italic);
    wxRichTextAttr redBoldChar =
        serif12(serif, wxTEXT_ATTR_TEXT_COLOUR | wxTEXT_ATTR_FONT_FACE | wxTEXT_ATTR_FONT_WEIGHT);
    redBoldChar.SetFontWeight(wxFONTWEIGHT_BOLD);
    redBoldChar.SetTextColour(*wxRED);
    addCharacter(*sheet, "Red Bold", redBoldChar);

    addLists(*sheet);
    return sheet;
}


// The sheet stays owned by the manager. The pointer is good only until resetStyleSheet or the end
// of the manager, so callers should fetch it again instead of keeping it.
wxRichTextStyleSheet* CSkinManager::getStyleSheet() {
    if (!m_styleSheet)
        m_styleSheet = createStyleSheet(currentLanguageName());
    return m_styleSheet.get();
}

void CSkinManager::resetStyleSheet() { m_styleSheet.reset(); }

void CSkinManager::getDefaultAttributes(wxRichTextAttr& attributes) {
    attributes = wxRichTextAttr();
    wxRichTextStyleSheet* sheet = getStyleSheet();
    for (size_t i = 0; sheet && i < sheet->GetParagraphStyleCount(); ++i) {
        wxRichTextParagraphStyleDefinition* style = sheet->GetParagraphStyle(i);
        // The comparison ignores case, so "normal" finds the style that createStyleSheet adds as
        // "Normal".
        if (style->GetName().IsSameAs("normal", false)) {
            attributes = style->GetStyle();
            break;
        }
    }
    // Runs whether or not a style was found, so the result has a defined text colour in either
    // case.
    attributes.SetTextColour(*wxBLACK);
}

wxRichTextBuffer* CSkinManager::createBuffer(const wxRichTextBuffer* source) {
    auto* buffer = new wxRichTextBuffer;
    // The copy has to come before SetBasicStyle: it also brings the source's own basic style,
    // which would otherwise overwrite the default one. The attributes are stored by value, so
    // dropping the style sheet later does not change buffers already made.
    if (source)
        buffer->Copy(*source);
    if (getStyleSheet()) {
        wxRichTextAttr attributes;
        getDefaultAttributes(attributes);
        buffer->SetBasicStyle(attributes);
    }
    return buffer;
}

peru::P<CSkinManager> getSkinManager() {
    // Only the address of this variable matters: it is a unique key for the global object, and its
    // value is not used.
    static char key;
    return peru::getGlobalObject<CSkinManager>(&key, createSkinManager);
}

}  // namespace graphics
