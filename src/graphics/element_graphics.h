// graphics/element_graphics.h: the graphics context an element painter draws
// through: the paint context's shared one or its own over the paint DC,
// turned by the element's rotation and mirror flags about a centre.
#pragma once

#include <wx/dc.h>  // before dcgraph.h, which tests what it defines
#include <wx/dcgraph.h>
#include <wx/dcmemory.h>

#include "graphics/effect_dc.h"
#include "graphics/effect_graphics_context.h"
#include "graphics_export.h"
#include "peru/p.h"

namespace graphics {

class CGraphicBase;
struct SPaintContext;
struct SPoint;

/// Lives for one paint call on the painting thread; flushes its DC when
/// destroyed. Throws nothing.
class GRAPHICS_EXPORT CElementGraphics {
public:
    /// `context.dc` must be set.
    explicit CElementGraphics(SPaintContext& context);
    ~CElementGraphics();
    CElementGraphics(const CElementGraphics&) = delete;
    CElementGraphics& operator=(const CElementGraphics&) = delete;

    /// Null when the DC has no graphics context.
    TEffectGraphicsContext* get() const { return m_context; }
    /// Composes the element's rotation (above 0.001 degrees) and mirror
    /// flags about `centre` (device pixels) onto the current transform.
    void turn(const CGraphicBase& element, const SPoint& centre);

private:
    TEffectDC<wxGCDC, wxMemoryDC&> m_dc;
    peru::P<TEffectGraphicsContext> m_own;
    TEffectGraphicsContext* m_context;
};

}  // namespace graphics
