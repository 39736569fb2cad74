// graphics/components/operation_image.h: element operations on pictures
// and animations: scale margins, the picture with its name and file, and
// the animation of animated images. Every element is checked first: one of
// another class raises `peru::CCastError` with nothing changed.
#pragma once

#include <memory>

#include <wx/bitmap.h>
#include <wx/filename.h>

#include "graphics/components/operation_element.h"
#include "graphics/rect.h"

namespace graphics::animation {
class IAnimation;
}

namespace graphics::components {

/// Gives every image element the margins; undo restores each one's own.
class GRAPHICS_COMPONENTS_EXPORT COperationSetScaleMargins : public COperationElement {
public:
    using COperationElement::COperationElement;
    bool doOperation() override;
    void undoOperation() override;
    void setMargins(const SMargins& margins) { m_margins = margins; }

private:
    SMargins m_margins;
    std::vector<SMargins> m_saved;
};

/// Gives every animated image the animation (null empties it); undo gives
/// each its previous one back.
class GRAPHICS_COMPONENTS_EXPORT COperationChangeAnimation : public COperationElement {
public:
    COperationChangeAnimation(CGraphicContainer* container, const wxString& name);
    ~COperationChangeAnimation() override;
    bool doOperation() override;
    void undoOperation() override;
    void setAnimation(const peru::P<animation::IAnimation>& animation);

private:
    peru::P<animation::IAnimation> m_animation;
    std::vector<peru::P<animation::IAnimation>> m_saved;
};

/// Gives every image element a new picture, element name and file name;
/// the creator also hands in the old ones. A missing picture clears the
/// image's content (picture and file name) before the names are set.
class GRAPHICS_COMPONENTS_EXPORT COperationImageChangeBitmap : public COperationElement {
public:
    using COperationElement::COperationElement;
    ~COperationImageChangeBitmap() override;
    bool doOperation() override;
    void undoOperation() override;

    void setOldBitmap(const wxBitmap& bitmap) { m_oldBitmap = std::make_unique<wxBitmap>(bitmap); }
    void setNewBitmap(const wxBitmap& bitmap) { m_newBitmap = std::make_unique<wxBitmap>(bitmap); }
    void setOldName(const wxString& name) { m_oldName = name; }
    void setNewName(const wxString& name) { m_newName = name; }
    void setOldFileName(const wxFileName& fileName) { m_oldFileName = fileName; }
    void setNewFileName(const wxFileName& fileName) { m_newFileName = fileName; }

private:
    void apply(const wxBitmap* bitmap, const wxString& name, const wxFileName& fileName);

    std::unique_ptr<wxBitmap> m_oldBitmap;
    std::unique_ptr<wxBitmap> m_newBitmap;
    wxString m_oldName;
    wxString m_newName;
    wxFileName m_oldFileName;
    wxFileName m_newFileName;
};

}  // namespace graphics::components
