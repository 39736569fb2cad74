// graphics/i_effect_dc.h: what every effect drawing context offers beside its
// toolkit DC: mask mode and the pen and brush an outer drawer pinned. The
// contexts themselves are in effect_dc.h.
#pragma once

class wxBrush;
class wxDC;
class wxPen;

namespace graphics {

/// Implemented by the effect device contexts as a virtual base next to their
/// `wxDC`. A caller holding only a `wxDC*` asks `findEffectDC`; none means a
/// plain DC (no mask mode, nothing pinned). Main thread only, like every DC.
class IEffectDC {
public:
    virtual ~IEffectDC() = default;

    virtual bool hasFixedBrush() const = 0;
    virtual bool hasFixedPen() const = 0;
    /// Pins the brush (given to the DC unconverted) or, with null, unpins it
    /// and leaves the current brush on the DC.
    virtual void setFixedBrush(const wxBrush* brush) = 0;
    virtual const wxBrush& getBrush() const = 0;
    /// The same for the pen.
    virtual void setFixedPen(const wxPen* pen) = 0;
    virtual const wxPen& getPen() const = 0;
    /// On: white text, and a white solid brush and pen of width 1 through the
    /// pin-respecting setters. Off changes nothing else.
    virtual void setMaskMode(bool on) = 0;
    virtual bool isMaskMode() const = 0;
};

}  // namespace graphics
