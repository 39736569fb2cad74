// graphics/components/operation_text.h: element operations on text
// elements: turning texts into circular texts and replacing the rich text
// a text dialog edited.
#pragma once

#include <map>
#include <memory>

#include "graphics/components/operation_element.h"

class wxRichTextBuffer;

namespace graphics {
class CGraphicTextCircle;
class ICreateRichTextBufferFactory;
}  // namespace graphics

namespace graphics::components {

/// Puts a new circular text in the place (and drawing position) of every
/// text element: same centre, a square of half the larger side, the same
/// rich text. Every element is checked first: one that is no text raises
/// `peru::CCastError` with nothing changed. A redo makes new circular texts.
class GRAPHICS_COMPONENTS_EXPORT COperationConvertToTextCircle : public COperationElement {
public:
    using COperationElement::COperationElement;
    ~COperationConvertToTextCircle() override;
    bool doOperation() override;
    void undoOperation() override;
    int32_t getType() const override { return kOperationConvertToTextCircle; }
    /// The replaced elements are gone from the document.
    bool clearsSelection() const override { return true; }
    /// Each element of the last do with the circular text that replaced it.
    const std::map<peru::P<CGraphicElement>, peru::P<CGraphicTextCircle>>& getReplacements() const {
        return m_replacements;
    }

private:
    std::map<peru::P<CGraphicElement>, peru::P<CGraphicTextCircle>> m_replacements;
};

/// Gives the first element (a text) a new rich text. The text before the
/// first do is kept for every undo; without a new buffer nothing is done.
/// Buffers are copied by the factory, the skin manager's unless replaced.
class GRAPHICS_COMPONENTS_EXPORT COperationSetRichTextBuffer : public COperationElement {
public:
    COperationSetRichTextBuffer(CGraphicContainer* container, const wxString& name);
    ~COperationSetRichTextBuffer() override;
    /// False without a new buffer or without elements; a first element that
    /// is no text raises `peru::CCastError`.
    bool doOperation() override;
    void undoOperation() override;
    /// Null copies buffers as they are.
    void setBufferFactory(ICreateRichTextBufferFactory* factory);
    /// Keeps the factory's copy; the caller keeps its buffer.
    void setBuffer(const wxRichTextBuffer& buffer);

private:
    /// A new buffer owned by the caller; a plain copy without a factory.
    wxRichTextBuffer* copyOf(const wxRichTextBuffer& buffer) const;

    std::unique_ptr<wxRichTextBuffer> m_newBuffer;
    std::unique_ptr<wxRichTextBuffer> m_oldBuffer;
    peru::P<ICreateRichTextBufferFactory> m_factory;
};

}  // namespace graphics::components
