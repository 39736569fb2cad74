// graphics/graphic_element_text_replacer.h: swaps placeholder words in the
// texts of a document's elements (titles, circular texts, table cells and
// button captions) before theme and template pages are shown or produced.
#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>

#include "graphics_export.h"
#include "peru/object.h"

class wxRichTextParagraphLayoutBox;

namespace graphics {

class CGraphicContainer;
class CGraphicElement;

/// Made with `peru::newObject`; one thread at a time; throws nothing.
class GRAPHICS_EXPORT CGraphicElementTextReplacer : public peru::CObject {
public:
    /// The search text "*" stands for the whole text. Pairs apply in the
    /// order they were added, each to the result of the ones before.
    void addReplacement(const wxString& search, const wxString& replacement);
    wxString apply(const wxString& text) const;

    /// Texts and circular texts (whose name then becomes the new text, line
    /// breaks as blanks), table cells and button captions; true when the
    /// element had text to process.
    bool replace(CGraphicElement* element) const;
    /// `replace` for each element in list order.
    void replaceAll(CGraphicContainer* container) const;

    /// Every non-empty run of every paragraph; true when one was found.
    /// Changed paragraphs lose their lines and the ranges are recounted.
    bool replaceInBuffer(wxRichTextParagraphLayoutBox& buffer) const;

private:
    wxArrayString m_searchTexts;
    wxArrayString m_replacementTexts;
};

}  // namespace graphics
