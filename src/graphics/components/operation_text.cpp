/*
 * Implements two undoable changes of text elements, both following the do and undo calls of the
 * operation base. The conversion swaps each text for a new circular one in the container and
 * records the pairs, which undo walks to swap the originals back. The rich text change works on
 * the first element alone: setBuffer must come before the do, which saves the old text once and
 * hands over the new one. Its buffers are copies owned by the operation, made through one shared
 * helper.
 */
#include "graphics/components/operation_text.h"

#include <algorithm>

#include "graphics/element_casts.h"
#include "graphics/graphic_text_circle.h"
#include "graphics/skin_manager.h"

namespace graphics::components {

COperationConvertToTextCircle::~COperationConvertToTextCircle() = default;

bool COperationConvertToTextCircle::doOperation() {
    const std::vector<CGraphicText*> texts = elementsAs<CGraphicText>();
    peru::P<CGraphicContainer> container = getContainer();
    // A redo builds new circles, so pairs from the previous do must go or undo would look for
    // circles that are no longer in the container.
    m_replacements.clear();
    for (size_t i = 0; i < texts.size(); ++i) {
        peru::P<CGraphicTextCircle> circle;
        CGraphicTextCircle::create(circle);
        const SPoint size = texts[i]->getSize();
        // The larger side is halved for both dimensions: a text of 80 by 30 becomes a circle
        // element of 40 by 40.
        const double side = std::max(size.x, size.y) * 0.5;
        circle->setCenter(texts[i]->getCenter());
        circle->setSize(SPoint(side, side));
        if (texts[i]->getRichTextBuffer())
            circle->setRichTextBuffer(texts[i]->getRichTextBuffer());
        // The pair is recorded even without a container. The index is shared with texts, so both
        // lists must have the same order and length.
        m_replacements[elements()[i]] = circle;
        if (container)
            container->replaceElement(elements()[i], circle);
    }
    return true;
}

void COperationConvertToTextCircle::undoOperation() {
    peru::P<CGraphicContainer> container = getContainer();
    // Without a container the do replaced nothing, so there is nothing to swap back.
    if (!container)
        return;
    for (const auto& element : elements()) {
        auto found = m_replacements.find(element);
        if (found != m_replacements.end())
            container->replaceElement(found->second, element);
    }
}

COperationSetRichTextBuffer::COperationSetRichTextBuffer(CGraphicContainer* container,
                                                         const wxString& name)
    : COperationElement(container, name), m_factory(getSkinManager()) {}

COperationSetRichTextBuffer::~COperationSetRichTextBuffer() = default;

void COperationSetRichTextBuffer::setBufferFactory(ICreateRichTextBufferFactory* factory) {
    m_factory = factory;
}

wxRichTextBuffer* COperationSetRichTextBuffer::copyOf(const wxRichTextBuffer& buffer) const {
    return m_factory ? m_factory->createBuffer(&buffer) : new wxRichTextBuffer(buffer);
}

void COperationSetRichTextBuffer::setBuffer(const wxRichTextBuffer& buffer) {
    m_newBuffer.reset(copyOf(buffer));
}

bool COperationSetRichTextBuffer::doOperation() {
    if (!m_newBuffer || elements().empty())
        return false;
    CGraphicText* text = peru::cast<CGraphicText>(elements().front().get());
    // Only the first do that finds a text saves it; a redo keeps that copy. If the element had no
    // buffer, m_oldBuffer stays null, which undo takes as the sign to clear the content.
    if (text->getRichTextBuffer() && !m_oldBuffer)
        m_oldBuffer.reset(copyOf(*text->getRichTextBuffer()));
    text->setRichTextBuffer(m_newBuffer.get());
    return true;
}

void COperationSetRichTextBuffer::undoOperation() {
    peru::P<CGraphicText> text =
        elements().empty() ? nullptr : toGraphicTextRef(elements().front().get());
    if (!text)
        return;
    if (m_oldBuffer)
        text->setRichTextBuffer(m_oldBuffer.get());
    else
        text->clearContent();
}

}  // namespace graphics::components
