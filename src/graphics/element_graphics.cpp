// graphics/element_graphics.cpp
#include "graphics/element_graphics.h"

#include <cmath>

#include "graphics/graphic_base.h"
#include "graphics/paint_context.h"
#include "graphics/point.h"

namespace graphics {

CElementGraphics::CElementGraphics(SPaintContext& context)
    : m_dc(*context.dc), m_context(context.graphicsContext) {
    m_dc.setFontCaching(true);
    if (!m_context) {
        m_own = TEffectGraphicsContext::create(m_dc);
        m_context = m_own;
    }
}

CElementGraphics::~CElementGraphics() = default;

void CElementGraphics::turn(const CGraphicBase& element, const SPoint& centre) {
    if (!m_context)
        return;
    wxGraphicsMatrix matrix = m_context->createMatrix(1, 0, 0, 1, 0, 0);
    matrix.Concat(m_context->getTransform());
    matrix.Translate(centre.x, centre.y);
    if (std::fabs(element.getRotation()) > 0.001)
        matrix.Rotate(element.getRotation() * M_PI / 180.0);
    matrix.Scale(element.isMirror(1) ? -1 : 1, element.isMirror(0) ? -1 : 1);
    matrix.Translate(-centre.x, -centre.y);
    m_context->setTransform(matrix);
}

}  // namespace graphics
