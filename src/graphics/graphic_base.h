// graphics/graphic_base.h: the root of everything placed on a graphic
// document: geometry as centre, unrotated size and rotation, name, mirror
// and visibility flags, state bits, text tags and listeners. The element
// layer (graphic_element.h) builds on it.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include <wx/string.h>

#include "graphics/matrix.h"
#include "graphics/point.h"
#include "graphics/rect.h"
#include "graphics/rect_points.h"
#include "graphics_export.h"
#include "peru/object.h"

namespace graphics {

class IGraphicListener;
struct SPaintContext;

/// State bits of `getStateFlags`; owners use further bits of their own.
enum EGraphicState : uint32_t {
    kStateDefault = 0x1,
    kStateSelected = 0x2,
    kStateHover = 0x4,
    kStateFlag8 = 0x8,
    kStateSelectable = 0x10,
    kStateEditable = 0x20,
    kStateFlag100 = 0x100,
};

/// Reference counted (`peru::P`), made with the defaults: rotation 0, state
/// 0x1, visible. Setting the centre, size, rotation or visibility tells the
/// listeners (not owned, first registered first); name, mirror flags, state
/// bits and tags tell nobody. One thread at a time; throws nothing.
class GRAPHICS_EXPORT CGraphicBase : public peru::CObject {
public:
    CGraphicBase() = default;
    ~CGraphicBase() override;

    virtual wxString getName() const;
    virtual wxString getDisplayName() const;
    virtual SPoint getTopLeft() const;
    virtual void setTopLeft(const SPoint& topLeft);
    virtual SPoint getCenter() const;
    virtual void setCenter(const SPoint& center);
    /// Unrotated.
    virtual SPoint getSize() const;
    virtual void setSize(const SPoint& size);
    /// Resizes so that the box around the rotated object gets `size`.
    virtual void setRotatedSize(const SPoint& size);
    /// The box around the rotated rectangle.
    virtual SPoint getRotatedSize() const;
    /// Degrees, truncated to whole ones and brought into 0..360 (positive
    /// multiples of 360 give 360, negative ones 0); NaN and infinities give 0.
    virtual void setRotation(double degrees);
    virtual double getRotation() const;
    /// Index 0: flipped top to bottom; 1: left to right.
    virtual void setMirror(int index, bool on);
    virtual bool isMirror(int index) const;
    virtual SRect getBoundingRect() const;
    /// The points of the bounding box.
    virtual SRectPoints getRectPoints() const;
    /// The true corners of the rotated object.
    virtual SRectPoints getRotatedRectPoints() const;
    virtual void paint(SPaintContext& context);
    virtual void setStateFlags(uint32_t flags);
    virtual uint32_t getStateFlags() const;
    virtual bool isSelected() const;
    virtual void setSelected(bool on);
    /// -1: the view's arrow; otherwise a stock cursor number.
    virtual int getCursor() const;
    virtual bool isEmpty() const;
    /// Moves and resizes by the image of the bounding box; the rotation stays.
    virtual void applyTransform(const SMatrix& matrix);
    virtual wxString getHintText() const;

    void setName(const wxString& name);
    bool isVisible() const;
    void setVisible(bool visible);
    void addStateFlags(uint32_t flags);
    void setHover(bool on);
    bool isHover() const;
    void setStateFlag10(bool on);
    bool isStateFlag10() const;
    void setStateFlag20(bool on);
    bool isStateFlag20() const;
    bool isStateFlag8() const;
    void setStateFlag100(bool on);

    /// Duplicates are kept; `removeListener` drops every occurrence.
    void addListener(IGraphicListener* listener);
    void removeListener(IGraphicListener* listener);
    bool hasListener(IGraphicListener* listener) const;
    void notifyListeners();

    /// The tag's value; a tag not yet known is entered as false.
    bool hasTag(const wxString& tag);
    void addTag(const wxString& tag);
    void removeTag(const wxString& tag);
    /// The carried tags in name order, joined by ",".
    wxString getTagsText() const;

protected:
    /// For readers: the rotation as stored, and the flag, telling nobody.
    void setRotationRaw(double degrees) { m_rotation = degrees; }
    void setVisibleQuietly(bool visible) { m_visible = visible; }
    /// Tags with their values, ordered by case-sensitive comparison.
    const std::map<wxString, bool>& tagMap() const { return m_tags; }

private:
    void setStateBit(uint32_t bit, bool on);

    std::vector<IGraphicListener*> m_listeners;
    SPoint m_center;
    SPoint m_size;
    wxString m_name;
    double m_rotation = 0;
    uint32_t m_stateFlags = kStateDefault;
    bool m_mirrorX = false;
    bool m_mirrorY = false;
    bool m_visible = true;
    std::map<wxString, bool> m_tags;
};

/// The rotation `CGraphicBase::setRotation` stores for `degrees`.
GRAPHICS_EXPORT double normalizeRotation(double degrees);

}  // namespace graphics
