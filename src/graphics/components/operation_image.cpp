/*
 * Gives picture elements new margins, animations or bitmaps and takes them back. Margins and
 * animations are stored for each element at do, in the order `elementsAs` returns, and undo
 * matches them by that index. The bitmap change stores nothing at do: do and undo run the same
 * routine with the new or the old values handed in beforehand.
 */
#include "graphics/components/operation_image.h"

#include "graphics/animation/graphic_animation_image.h"
#include "graphics/graphic_image.h"

namespace graphics::components {

bool COperationSetScaleMargins::doOperation() {
    // Runs before `m_saved` is cleared, so an element of another class leaves the stored margins
    // as they were, too.
    const std::vector<CGraphicImage*> images = elementsAs<CGraphicImage>();
    m_saved.clear();
    for (CGraphicImage* image : images) {
        m_saved.push_back(image->getScaleMargins());
        image->setScaleMargins(m_margins);
    }
    return true;
}

void COperationSetScaleMargins::undoOperation() {
    const std::vector<CGraphicImage*> images = elementsAs<CGraphicImage>();
    for (size_t i = 0; i < images.size() && i < m_saved.size(); ++i)
        images[i]->setScaleMargins(m_saved[i]);
}

COperationChangeAnimation::COperationChangeAnimation(CGraphicContainer* container,
                                                     const wxString& name)
    : COperationElement(container, name) {}

COperationChangeAnimation::~COperationChangeAnimation() = default;

void COperationChangeAnimation::setAnimation(const peru::P<animation::IAnimation>& animation) {
    m_animation = animation;
}

bool COperationChangeAnimation::doOperation() {
    using animation::CGraphicAnimationImage;
    const std::vector<CGraphicAnimationImage*> images = elementsAs<CGraphicAnimationImage>();
    m_saved.clear();
    for (CGraphicAnimationImage* image : images) {
        // The stored pointer holds a reference, so the previous animation lives on until undo
        // needs it. A null is stored as well, and undo then empties the element again.
        m_saved.push_back(image->getAnimation());
        image->setAnimation(m_animation);
    }
    return true;
}

void COperationChangeAnimation::undoOperation() {
    using animation::CGraphicAnimationImage;
    const std::vector<CGraphicAnimationImage*> images = elementsAs<CGraphicAnimationImage>();
    for (size_t i = 0; i < images.size() && i < m_saved.size(); ++i)
        images[i]->setAnimation(m_saved[i]);
}

COperationImageChangeBitmap::~COperationImageChangeBitmap() = default;

bool COperationImageChangeBitmap::doOperation() {
    apply(m_newBitmap.get(), m_newName, m_newFileName);
    return true;
}

void COperationImageChangeBitmap::undoOperation() {
    apply(m_oldBitmap.get(), m_oldName, m_oldFileName);
}

void COperationImageChangeBitmap::apply(const wxBitmap* bitmap, const wxString& name,
                                        const wxFileName& fileName) {
    const std::vector<CGraphicImage*> images = elementsAs<CGraphicImage>();
    for (CGraphicImage* image : images) {
        // Null when no bitmap was handed in for this direction. The clearing has to come before
        // `setFileName`, or it would drop the file name just set.
        if (bitmap)
            image->setBitmap(*bitmap);
        else
            image->clearContent();
        image->setName(name);
        image->setFileName(fileName);
    }
}

}  // namespace graphics::components
