/*
 * Draws opaque work straight on the DC and translucent work in an off-screen image of the same
 * area. The base class calls a Blended method when it cannot draw directly; that activates the
 * buffer, and the draw methods here then go to the buffer too, so that later opaque drawing still
 * covers earlier translucent drawing. Colour, opacity, font and translation are set on both sides
 * while the buffer is active. flush copies the image back and makes the DC the target again.
 */
#include "peru/gui/win32/dc_draw.h"

#include "peru/cast.h"
#include "peru/exception.h"

namespace peru::gui::win32 {

using namespace win32ui;

namespace {

CRect movedBy(const CRect& rect, const CPoint& delta) {
    return CRect{rect.x + delta.x, rect.y + delta.y, rect.width, rect.height};
}

}  // namespace

CDCDraw::CDCDraw(HDC dc, bool owns, FMakeMemoryDraw makeMemoryDraw)
    : m_makeMemoryDraw(makeMemoryDraw) {
    // No window is given, so the base class frees an owned DC with DeleteDC and not with
    // ReleaseDC.
    attach(dc, nullptr, owns);
}

CDCDraw::~CDCDraw() {
    try {
        flush();
    } catch (...) {
        // flush only copies pixels between DCs; a failure there leaves the
        // window as it was, and the next paint draws it again.
    }
    m_bufferState = nullptr;
    m_buffer = nullptr;
}

IWin32DCDraw& CDCDraw::bufferDC() { return *cast<IWin32DCDraw>(m_buffer.get()); }

// Makes or resets the buffer, gives it the current drawing state, copies the DC's content into it
// and lines up its coordinates, so that callers can use the same logical points for both.
void CDCDraw::activateBuffer() {
    if (m_bufferActive)
        return;
    if (!m_makeMemoryDraw)
        throw CError(String(u"No memory drawing to draw translucently into."));
    const CRect first = getAttachClip();
    const CPoint origin = getOrigin();
    try {
        // A buffer from before an earlier flush is used again. It returns to the state saved right
        // after its creation, which matters because the translate and multiplyOpacity calls below
        // add to what is there.
        if (m_buffer) {
            m_buffer->restoreState(m_bufferState.get());
        } else {
            m_buffer = m_makeMemoryDraw(CSize{first.width, first.height});
            m_bufferState = m_buffer->saveState();
        }
        m_buffer->setColour(getColour());
        m_buffer->setOpacity(getOpacity());
        m_buffer->multiplyOpacity(getOpacityFactor());
        m_buffer->setFont(getFont().get());
        m_buffer->translate(origin);
        // With first.x = 100 and origin.x = 30, the copy goes from logical 70, which is device
        // 100, to logical -30, which is buffer pixel 0.
        BitBlt(bufferDC().getHDC(), -origin.x, -origin.y, first.width, first.height, getHDC(),
               first.x - origin.x, first.y - origin.y, SRCCOPY);
        // What the screen showed is opaque.
        m_buffer->getImage()->setAlpha(1.0);
        // Moves the buffer's origin to origin - first, here 30 - 100 = -70. Logical 80, device 110
        // on the DC, then lands on buffer pixel 10.
        m_buffer->translate(CPoint{-first.x, -first.y});
        // The clip in force is in device coordinates, while setClip takes logical ones.
        m_buffer->setClip(movedBy(getClipInForce(), CPoint{-origin.x, -origin.y}));
        m_bufferArea = getClipInForce();
        // Set last, so that a failure in any step above leaves drawing on the DC, with the buffer
        // released.
        m_bufferActive = true;
    } catch (...) {
        m_bufferState = nullptr;
        m_buffer = nullptr;
        throw;
    }
}

// Copies the buffer back under the clip that was in force at activation, then puts the present
// clip back. Without that switch, a narrower clip set since then would cut off part of what was
// drawn.
void CDCDraw::flush() {
    if (!m_bufferActive)
        return;
    const CRect clip = getClipInForce();
    if (clip != m_bufferArea)
        applyClip(m_bufferArea);
    const CRect first = getAttachClip();
    const CPoint origin = getOrigin();
    // The same logical corner serves both DCs, as activateBuffer lined them up.
    BitBlt(getHDC(), first.x - origin.x, first.y - origin.y, first.width, first.height,
           bufferDC().getHDC(), first.x - origin.x, first.y - origin.y, SRCCOPY);
    // Cleared before the clip is restored, so that applyClip then touches the DC alone. The buffer
    // itself is kept for the next activation.
    m_bufferActive = false;
    applyClip(clip);
}

void CDCDraw::applyClip(const CRect& clip) {
    CDCDrawBase::applyClip(clip);
    if (m_bufferActive)
        m_buffer->setClip(movedBy(clip, CPoint{-getOrigin().x, -getOrigin().y}));
}

// This and the next setters also update the DC's own state while the buffer is active, so that
// direct drawing goes on correctly after flush and a new activation copies current values.
void CDCDraw::setColour(uint32_t colour) {
    if (m_bufferActive)
        m_buffer->setColour(colour);
    CDCDrawBase::setColour(colour);
}

void CDCDraw::setOpacity(double opacity) {
    if (m_bufferActive)
        m_buffer->setOpacity(opacity);
    CDCDrawBase::setOpacity(opacity);
}

void CDCDraw::multiplyOpacity(double factor) {
    if (m_bufferActive)
        m_buffer->multiplyOpacity(factor);
    CDCDrawBase::multiplyOpacity(factor);
}

void CDCDraw::setFont(IFont* font) {
    if (m_bufferActive)
        m_buffer->setFont(font);
    CDCDrawBase::setFont(font);
}

void CDCDraw::translate(const CPoint& delta) {
    if (m_bufferActive)
        m_buffer->translate(delta);
    CDCDrawBase::translate(delta);
}

// While the buffer is active, every operation draws into it.
void CDCDraw::drawPixel(const CPoint& point) {
    m_bufferActive ? m_buffer->drawPixel(point) : CDCDrawBase::drawPixel(point);
}

void CDCDraw::drawLine(const CPoint& from, const CPoint& to) {
    m_bufferActive ? m_buffer->drawLine(from, to) : CDCDrawBase::drawLine(from, to);
}

void CDCDraw::drawRect(const CRect& rect) {
    m_bufferActive ? m_buffer->drawRect(rect) : CDCDrawBase::drawRect(rect);
}

void CDCDraw::fillRect(const CRect& rect) {
    m_bufferActive ? m_buffer->fillRect(rect) : CDCDrawBase::fillRect(rect);
}

void CDCDraw::drawEllipse(const CRect& rect, int32_t width) {
    m_bufferActive ? m_buffer->drawEllipse(rect, width) : CDCDrawBase::drawEllipse(rect, width);
}

void CDCDraw::fillEllipse(const CRect& rect) {
    m_bufferActive ? m_buffer->fillEllipse(rect) : CDCDrawBase::fillEllipse(rect);
}

void CDCDraw::drawText(const CPoint& point, const String& text) {
    m_bufferActive ? m_buffer->drawText(point, text) : CDCDrawBase::drawText(point, text);
}

void CDCDraw::drawImage(const CPoint& point, IImage* image, const CRect* source) {
    m_bufferActive ? m_buffer->drawImage(point, image, source)
                   : CDCDrawBase::drawImage(point, image, source);
}

void CDCDraw::drawImageScaled(const CRect& target, IImage* image, const CRect* source) {
    m_bufferActive ? m_buffer->drawImageScaled(target, image, source)
                   : CDCDrawBase::drawImageScaled(target, image, source);
}

void CDCDraw::drawIcon(const CPoint& point, IIcon* icon) {
    m_bufferActive ? m_buffer->drawIcon(point, icon) : CDCDrawBase::drawIcon(point, icon);
}

// The Blended methods are where the base class sends an operation it may not draw directly. The
// buffer already has the opacity, so its ordinary draw call does the blending.
void CDCDraw::drawPixelBlended(const CPoint& point) {
    activateBuffer();
    m_buffer->drawPixel(point);
}

void CDCDraw::drawLineBlended(const CPoint& from, const CPoint& to) {
    activateBuffer();
    m_buffer->drawLine(from, to);
}

void CDCDraw::drawRectBlended(const CRect& rect) {
    activateBuffer();
    m_buffer->drawRect(rect);
}

void CDCDraw::fillRectBlended(const CRect& rect) {
    activateBuffer();
    m_buffer->fillRect(rect);
}

void CDCDraw::drawEllipseBlended(const CRect& rect, int32_t width) {
    activateBuffer();
    m_buffer->drawEllipse(rect, width);
}

void CDCDraw::fillEllipseBlended(const CRect& rect) {
    activateBuffer();
    m_buffer->fillEllipse(rect);
}

void CDCDraw::drawTextBlended(const CPoint& point, const String& text) {
    activateBuffer();
    m_buffer->drawText(point, text);
}

}  // namespace peru::gui::win32
