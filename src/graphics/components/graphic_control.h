// graphics/components/graphic_control.h: clickable objects the canvas
// hit-tests before the document's elements. A control lives in document
// coordinates (hot spots, selection handles); screen controls, in window
// pixels, are in graphic_screen_control.h.
#pragma once

#include <cstdint>

#include <wx/string.h>

#include "graphics/element_types.h"
#include "graphics/graphic_element.h"
#include "graphics_components_export.h"

class wxWindow;

namespace graphics {
struct SMatrix;
}

namespace graphics::components {

class CDragController;
class CDragInfos;

/// State bits of controls (see graphic_base.h for the shared ones).
enum EControlState : uint32_t {
    kControlEnabled = 0x10,
    kControlClickable = 0x40,
    kControlMenuCommand = 0x80,
};

/// Reference counted; held by a control container (graphic_controls.h).
/// Lives in the element list of a container, so it is an element that is
/// never written to a document. Main thread only; throws nothing.
class GRAPHICS_COMPONENTS_EXPORT CGraphicControl : public CGraphicElement {
public:
    /// 2 hot spot, 5 screen button.
    virtual int32_t getControlType() const = 0;
    using CGraphicElement::hitTest;
    /// Window point (x, y) mapped by the inverse of the context's matrix
    /// into the bounding rectangle.
    virtual bool hitTest(int32_t x, int32_t y, const SPaintContext& context);
    /// The drag a press on the control starts (pointer at device (x, y));
    /// null here: the control cannot be dragged.
    virtual peru::P<CDragController> createDragController(CDragInfos* infos, int32_t x, int32_t y,
                                                          const SMatrix& view);
    /// The command id (0 by default).
    virtual int32_t getId() const { return m_id; }
    virtual void setToolTip(const wxString& toolTip) { m_toolTip = toolTip; }
    /// The window the click happened in; nothing here.
    virtual void onClick(wxWindow* editor);

    /// The tool tip.
    wxString getHintText() const override { return m_toolTip; }
    int getType() const override { return kTypeDummy; }
    wxString getCustomTypeName() const override { return wxString(); }

    void setId(int32_t id) { m_id = id; }
    wxString getLabel() const { return m_label; }
    void setLabel(const wxString& label) { m_label = label; }
    bool isClickable() const { return (getStateFlags() & kControlClickable) != 0; }
    bool hasMenuCommand() const { return (getStateFlags() & kControlMenuCommand) != 0; }

private:
    int32_t m_id = 0;
    wxString m_label;
    wxString m_toolTip;
};

/// An invisible rectangle in document units that offers a menu command.
class GRAPHICS_COMPONENTS_EXPORT CGraphicHotspot : public CGraphicControl {
public:
    /// State 0x91: menu command, enabled, default.
    explicit CGraphicHotspot(const SRect& rect);
    int32_t getControlType() const override { return 2; }
    void paint(SPaintContext&) override {}
    peru::P<CGraphicElement> clone() override;
};

}  // namespace graphics::components
