/*
 * Runs a list of search and replacement pairs over the texts of document elements. `replaceAll`
 * walks a container and hands each element to `replace`, which picks the text holder by element
 * type. Rich texts and table cells go through `replaceInBuffer`, which rewrites them run by run,
 * while button labels are plain strings; both end in `apply`. After a rich text is rewritten, its
 * buffer and the owning element are marked for a new layout. The results report that text was
 * processed, not that it differs.
 */
#include "graphics/graphic_element_text_replacer.h"

#include <wx/richtext/richtextbuffer.h>

#include "graphics/graphic_container.h"
#include "graphics/graphic_table.h"
#include "graphics/graphic_text.h"
#include "graphics/small_elements.h"

namespace graphics {

void CGraphicElementTextReplacer::addReplacement(const wxString& search,
                                                 const wxString& replacement) {
    // The two arrays are parallel: a pair shares one index, so they must grow together.
    m_searchTexts.Add(search);
    m_replacementTexts.Add(replacement);
}

wxString CGraphicElementTextReplacer::apply(const wxString& text) const {
    wxString result = text;
    // With the pairs ("*", "Page NR") and ("NR", "7"), any text first becomes "Page NR" and then
    // "Page 7"; in the opposite order it ends as "Page NR". Empty search texts are skipped.
    for (size_t i = 0; i < m_searchTexts.size(); ++i) {
        if (m_searchTexts[i] == "*")
            result = m_replacementTexts[i];
        else if (!m_searchTexts[i].empty())
            result.Replace(m_searchTexts[i], m_replacementTexts[i]);
    }
    return result;
}

bool CGraphicElementTextReplacer::replaceInBuffer(wxRichTextParagraphLayoutBox& buffer) const {
    bool changed = false;
    for (wxRichTextObjectList::compatibility_iterator node = buffer.GetChildren().GetFirst(); node;
         node = node->GetNext()) {
        auto* paragraph = wxDynamicCast(node->GetData(), wxRichTextParagraph);
        if (!paragraph)
            continue;
        bool paragraphChanged = false;
        for (wxRichTextObjectList::compatibility_iterator run =
                 paragraph->GetChildren().GetFirst();
             run; run = run->GetNext()) {
            auto* text = wxDynamicCast(run->GetData(), wxRichTextPlainText);
            if (!text || text->GetText().empty())
                continue;
            // Replacing inside a run keeps its formatting, but a search word spread over two runs
            // does not match.
            text->SetText(apply(text->GetText()));
            paragraphChanged = true;
        }
        if (paragraphChanged) {
            // The laid out lines hold ranges into the old text, so they are dropped before the
            // ranges are recounted.
            paragraph->ClearLines();
            changed = true;
        }
    }
    if (changed)
        buffer.UpdateRanges();
    return changed;
}

bool CGraphicElementTextReplacer::replace(CGraphicElement* element) const {
    if (!element)
        return false;
    switch (element->getType()) {
    case kTypeText:
    case kTypeTextCircle: {
        auto* text = dynamic_cast<CGraphicText*>(element);
        wxRichTextBuffer* buffer = text ? text->getRichTextBuffer() : nullptr;
        if (!buffer || !replaceInBuffer(*buffer))
            return false;
        // The buffer's ranges are already updated here, so the name read below covers the whole
        // new text.
        buffer->Invalidate(wxRICHTEXT_ALL);
        text->markLayoutDirty();
        wxString name = buffer->GetTextForRange(buffer->GetOwnRange());
        name.Replace("\n", " ");
        text->setName(name);
        return true;
    }
    case kTypeTable: {
        auto* table = dynamic_cast<CGraphicTable*>(element);
        if (!table)
            return false;
        bool changed = false;
        for (int row = 0; row < table->getRowCount(); ++row)
            for (int column = 0; column < table->getColumnCount(); ++column) {
                wxRichTextBuffer* buffer = table->getCellAt(column, row)->getText();
                if (buffer && replaceInBuffer(*buffer)) {
                    buffer->Invalidate(wxRICHTEXT_ALL);
                    changed = true;
                }
            }
        if (changed)
            table->setLayoutDirty(true);
        return changed;
    }
    case kTypeStateButton: {
        auto* button = dynamic_cast<CGraphicStateButton*>(element);
        if (!button || button->getLabel().empty())
            return false;
        button->setLabel(apply(button->getLabel()));
        return true;
    }
    default:
        return false;
    }
}

void CGraphicElementTextReplacer::replaceAll(CGraphicContainer* container) const {
    if (!container)
        return;
    for (int i = 0; i < container->getCount(); ++i)
        replace(container->getElement(i).get());
}

}  // namespace graphics
