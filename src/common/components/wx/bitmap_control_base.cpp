// common/components/wx/bitmap_control_base.cpp: the skinned control's state
// settings, sizes, drawing and its own mouse, focus and key handling.
#include "common/components/wx/bitmap_control_base.h"

#include <algorithm>
#include <exception>

#include <wx/button.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/image.h>
#include <wx/renderer.h>
#include <wx/settings.h>

#include "common/components/wx/label_layout.h"
#include "peru/exception.h"

namespace common::components::wx {

static bool isPositive(const wxSize& size) { return size.x > 0 && size.y > 0; }

static wxSize bitmapSize(const wxBitmap* bitmap) {
    return bitmap && bitmap->IsOk() ? bitmap->GetSize() : wxSize(0, 0);
}

/// Text extents need a device; a one-pixel memory bitmap serves for windows
/// that are not shown yet.
static wxSize multiLineExtent(const wxString& text, const wxFont& font, int* averageCharWidth) {
    wxBitmap pixel(1, 1);
    wxMemoryDC dc(pixel);
    dc.SetFont(font);
    wxCoord width = 0, height = 0;
    dc.GetMultiLineTextExtent(text, &width, &height);
    *averageCharWidth = dc.GetCharWidth();
    return wxSize(width, height);
}

template <class TControl>
TBitmapControlBase<TControl>::TBitmapControlBase()
    : m_states(peru::newObject<CBitmapControlStateManager>(this)) {}

template <class TControl> TBitmapControlBase<TControl>::~TBitmapControlBase() = default;

template <class TControl>
bool TBitmapControlBase<TControl>::Create(wxWindow* parent, wxWindowID id, const wxString& label,
                                          const wxPoint& position, const wxSize& size, long style,
                                          const wxValidator& validator, const wxString& name) {
    // The skin draws the whole window: no theme border around it.
    if (!(style & wxBORDER_MASK))
        style |= wxBORDER_NONE;
    if (!TControl::Create(parent, id, position, wxDefaultSize, style, validator, name))
        return false;
    // The whole area is painted each time; erasing first would only flicker.
    this->SetBackgroundStyle(wxBG_STYLE_PAINT);
    TControl::SetLabel(label);
    m_offscreen = std::make_unique<wxBitmap>(m_offscreenSize.x, m_offscreenSize.y);
    this->Bind(wxEVT_PAINT, &TBitmapControlBase::onPaint, this);
    this->Bind(wxEVT_LEFT_DOWN, &TBitmapControlBase::onMouseDown, this);
    this->Bind(wxEVT_LEFT_DCLICK, &TBitmapControlBase::onMouseDown, this);
    this->Bind(wxEVT_MOTION, &TBitmapControlBase::onMouseMove, this);
    this->Bind(wxEVT_LEFT_UP, &TBitmapControlBase::onMouseUp, this);
    this->Bind(wxEVT_ENTER_WINDOW, &TBitmapControlBase::onMouseCrossing, this);
    this->Bind(wxEVT_LEAVE_WINDOW, &TBitmapControlBase::onMouseCrossing, this);
    this->Bind(wxEVT_MOUSE_CAPTURE_LOST, &TBitmapControlBase::onCaptureLost, this);
    this->Bind(wxEVT_SET_FOCUS, &TBitmapControlBase::onFocus, this);
    this->Bind(wxEVT_KILL_FOCUS, &TBitmapControlBase::onFocus, this);
    this->Bind(wxEVT_KEY_DOWN, &TBitmapControlBase::onKey, this);
    this->SetInitialSize(size);
    return true;
}

template <class TControl>
template <class TChange>
bool TBitmapControlBase<TControl>::changeState(int state, TChange&& change) {
    peru::P<CBitmapControlState> settings = m_states->getState(state, true);
    if (!settings)
        return false;
    change(*settings);
    m_anyStateSet = true;
    invalidateState(state);
    this->Refresh();
    return true;
}

template <class TControl>
void TBitmapControlBase<TControl>::setStateText(int state, const wxString& text) {
    changeState(state, [&](CBitmapControlState& settings) { settings.text = text; });
    if (state == 0)
        TControl::SetLabel(text);
}

template <class TControl>
bool TBitmapControlBase<TControl>::setStateFont(int state, const wxFont& font) {
    if (!changeState(state, [&](CBitmapControlState& settings) { settings.font = font; }))
        return false;
    if (state == 0)
        TControl::SetFont(font);
    return true;
}

template <class TControl>
bool TBitmapControlBase<TControl>::setStateForegroundColour(int state, const wxColour& colour) {
    if (!changeState(state, [&](CBitmapControlState& settings) { settings.colour = colour; }))
        return false;
    if (state == 0)
        TControl::SetForegroundColour(colour);
    return true;
}

template <class TControl>
void TBitmapControlBase<TControl>::setStateTextMargins(int state, const wxPoint& leftTop,
                                                       const wxPoint& rightBottom) {
    changeState(state, [&](CBitmapControlState& settings) {
        settings.marginLeftTop = leftTop;
        settings.marginRightBottom = rightBottom;
    });
}

template <class TControl>
void TBitmapControlBase<TControl>::setStateBackground(int state, wxBitmap* bitmap, bool owned) {
    if (!changeState(
            state, [&](CBitmapControlState& settings) { settings.setBackground(bitmap, owned); })) {
        if (owned)
            delete bitmap;
        return;
    }
    if (state == 0 && m_autoSize && bitmap && bitmap->IsOk())
        this->SetInitialSize(bitmap->GetSize());
}

template <class TControl>
void TBitmapControlBase<TControl>::setStateIcon(int state, const wxBitmap& bitmap,
                                                const wxPoint& offset, uint32_t alignment) {
    changeState(state, [&](CBitmapControlState& settings) {
        settings.setIcon(bitmap.IsOk() ? new wxBitmap(bitmap) : nullptr, bitmap.IsOk());
        settings.iconOffset = offset;
        settings.iconAlignment = alignment & kIconAlignmentMask;
    });
}

template <class TControl>
void TBitmapControlBase<TControl>::setStateIconPointer(int state, wxBitmap* bitmap, bool owned,
                                                       const wxPoint& offset, uint32_t alignment) {
    if (!changeState(state,
                     [&](CBitmapControlState& settings) {
                         settings.setIcon(bitmap, owned);
                         settings.iconOffset = offset;
                         settings.iconAlignment = alignment & kIconAlignmentMask;
                     }) &&
        owned)
        delete bitmap;
}

template <class TControl>
void TBitmapControlBase<TControl>::setStateIconOffset(int state, const wxPoint& offset) {
    changeState(state, [&](CBitmapControlState& settings) { settings.iconOffset = offset; });
}

template <class TControl>
void TBitmapControlBase<TControl>::setStateIconAlignment(int state, uint32_t alignment) {
    changeState(state, [&](CBitmapControlState& settings) {
        settings.iconAlignment = alignment & kIconAlignmentMask;
    });
}

template <class TControl> void TBitmapControlBase<TControl>::invalidateState(int state) {
    m_bestSize = wxSize(0, 0);
    this->InvalidateBestSize();
    m_states->invalidate(state);
}

template <class TControl> void TBitmapControlBase<TControl>::SetLabel(const wxString& label) {
    setStateText(0, label);
}

template <class TControl> bool TBitmapControlBase<TControl>::SetFont(const wxFont& font) {
    return setStateFont(0, font);
}

template <class TControl>
bool TBitmapControlBase<TControl>::SetForegroundColour(const wxColour& colour) {
    return setStateForegroundColour(0, colour);
}

template <class TControl> bool TBitmapControlBase<TControl>::Enable(bool enable) {
    if (!TControl::Enable(enable))
        return false;
    this->Refresh();
    return true;
}

template <class TControl> bool TBitmapControlBase<TControl>::isHovered() const {
    return m_mouseInside || this->HasCapture();
}

template <class TControl>
void TBitmapControlBase<TControl>::setMouseStateForTesting(bool pressed, bool inside) {
    m_pushed = pressed;
    m_mouseInside = inside;
}

template <class TControl>
wxSize TBitmapControlBase<TControl>::computeStateSize(int state, int extraWidth, int minHeight) {
    wxFont font = this->GetFont();
    wxString text = this->GetLabel();
    wxSize textExtra(0, 0);
    wxSize background(0, 0);
    wxSize icon(0, 0);
    peru::P<CBitmapControlState> stored;
    if (peru::P<CBitmapControlState> effective = m_states->getEffectiveState(state)) {
        stored = m_states->getState(state, true);
        if (isPositive(stored->cachedSize))
            return stored->cachedSize;
        if (effective->font.IsOk())
            font = effective->font;
        if (!effective->text.empty())
            text = effective->text;
        if (!text.empty()) {
            textExtra.x = std::max(0, effective->marginLeftTop.x) +
                          std::max(0, effective->marginRightBottom.x);
            textExtra.y = std::max(0, effective->marginLeftTop.y) +
                          std::max(0, effective->marginRightBottom.y);
        }
        background = bitmapSize(effective->background());
        icon = bitmapSize(effective->icon());
        if (icon.x > 0 && !(effective->iconAlignment & kIconCentreHorizontal)) {
            icon.x += std::max(0, effective->iconOffset.x);
            if (m_textBesideIcon)
                textExtra.x += icon.x;
        }
        if (icon.y > 0 && !(effective->iconAlignment & kIconCentreVertical))
            icon.y += std::max(0, effective->iconOffset.y);
    }
    textExtra.x += extraWidth;
    int averageCharWidth = 0;
    const wxSize extent = multiLineExtent(splitMnemonic(text).text, font, &averageCharWidth);
    wxSize size(textExtra.x > 0 ? extent.x + textExtra.x : extent.x + 3 * averageCharWidth,
                (extent.y * 11 + 88) / 10 + textExtra.y);
    size.x = std::max({size.x, background.x, icon.x});
    size.y = std::max({size.y, background.y, icon.y, minHeight});
    if (stored)
        stored->cachedSize = size;
    return size;
}

template <class TControl> wxSize TBitmapControlBase<TControl>::DoGetBestSize() const {
    if (!isPositive(m_bestSize)) {
        ++m_bestSizeComputations;
        auto* self = const_cast<TBitmapControlBase*>(this);
        wxSize best(1, 1);
        for (int state = 0; state < m_states->getStateCount(); ++state)
            best.IncTo(self->computeStateSize(state, 0, 0));
        if (!this->HasFlag(wxBU_EXACTFIT))
            best.IncTo(wxButton::GetDefaultSize());
        const wxSize minimum = this->GetMinSize();
        const wxSize maximum = this->GetMaxSize();
        if (minimum.x > 0)
            best.x = std::max(best.x, minimum.x);
        if (minimum.y > 0)
            best.y = std::max(best.y, minimum.y);
        if (maximum.x > 0)
            best.x = std::min(best.x, maximum.x);
        if (maximum.y > 0)
            best.y = std::min(best.y, maximum.y);
        m_bestSize = best;
    }
    this->CacheBestSize(m_bestSize);
    return m_bestSize;
}

template <class TControl>
void TBitmapControlBase<TControl>::drawCurrentState(wxDC& dc, int width, int height) {
    const int current = getCurrentState();
    if (current >= m_states->getStateCount())
        throw peru::CError(u"No state data available");
    peru::P<CBitmapControlState> state = m_states->getEffectiveState(current);
    // The window follows the state shown, through the toolkit's own setters
    // so that no setting changes and no new paint is asked for.
    if (state && !state->text.empty() && state->text != this->GetLabel())
        TControl::SetLabel(state->text);
    if (state && state->font.IsOk() && state->font != this->GetFont())
        TControl::SetFont(state->font);
    if (state && state->colour.IsOk() && state->colour != this->GetForegroundColour())
        TControl::SetForegroundColour(state->colour);
    drawState(dc, width, height, state.get());
}

template <class TControl>
void TBitmapControlBase<TControl>::drawState(wxDC& dc, int width, int height,
                                             CBitmapControlState* state) {
    if (!state)
        throw peru::CError(u"No state data available");
    const wxBitmap* background = state->background();
    if (m_backgroundRequired && !(background && background->IsOk()))
        throw peru::CError(u"No state bitmap available");
    if (width <= 0 || height <= 0)
        return;

    const wxColour fill = this->GetBackgroundColour();
    dc.SetBrush(wxBrush(fill));
    dc.SetPen(wxPen(fill, 1));
    dc.DrawRectangle(0, 0, width, height);

    if (background && background->IsOk()) {
        if (background->GetSize() == wxSize(width, height))
            dc.DrawBitmap(*background, 0, 0, true);
        else
            dc.DrawBitmap(wxBitmap(background->ConvertToImage().Scale(width, height)), 0, 0, true);
    }

    int left = std::max(0, state->marginLeftTop.x);
    int top = std::max(0, state->marginLeftTop.y);
    int right = std::max(0, state->marginRightBottom.x);
    const int bottom = std::max(0, state->marginRightBottom.y);
    const wxBitmap* icon = state->icon();
    if (icon && icon->IsOk()) {
        const uint32_t alignment = state->iconAlignment;
        const int offsetX = std::max(0, state->iconOffset.x);
        const int offsetY = std::max(0, state->iconOffset.y);
        int x = offsetX;
        if (alignment & kIconRight)
            x = width - offsetX - icon->GetWidth();
        else if (alignment & kIconCentreHorizontal)
            x = (width - icon->GetWidth()) / 2;
        int y = offsetY;
        if (alignment & kIconBottom)
            y = height - offsetY - icon->GetHeight();
        else if (alignment & kIconCentreVertical)
            y = (height - icon->GetHeight()) / 2;
        dc.DrawBitmap(*icon, x, y, true);
        if (m_textBesideIcon && !(alignment & kIconCentreHorizontal)) {
            if (alignment & kIconRight)
                right += icon->GetWidth() + offsetX;
            else
                left += icon->GetWidth() + offsetX;
        }
    }

    wxString text = state->text.empty() ? this->GetLabel() : state->text;
    if (text.empty())
        return;
    const wxRect area(left, top, width - left - right, height - top - bottom);
    dc.SetFont(state->font.IsOk() ? state->font : this->GetFont());
    text = wrapLabel(text, area.width, [&dc](const wxString& line) {
        return dc.GetTextExtent(splitMnemonic(line).text).x;
    });
    const SMnemonicLabel label = splitMnemonic(text);
    wxColour colour = *wxBLACK;
    if (state->colour.IsOk())
        colour = state->colour;
    else if (this->UseForegroundColour())
        colour = this->GetForegroundColour();
    dc.SetTextForeground(colour);
    dc.DrawLabel(label.text, area, wxALIGN_LEFT | wxALIGN_CENTER_VERTICAL, label.mnemonicIndex);
}

template <class TControl>
void TBitmapControlBase<TControl>::paintNatively(wxDC& dc, const wxSize& size) {
    int flags = 0;
    if (!this->IsEnabled())
        flags |= wxCONTROL_DISABLED;
    if (m_pushed)
        flags |= wxCONTROL_PRESSED;
    if (isHovered())
        flags |= wxCONTROL_CURRENT;
    if (this->HasFocus())
        flags |= wxCONTROL_FOCUSED;
    const wxRect area(size);
    wxRendererNative::Get().DrawPushButton(this, dc, area, flags);
    const SMnemonicLabel label = splitMnemonic(this->GetLabel());
    dc.SetFont(this->GetFont());
    dc.SetTextForeground(wxSystemSettings::GetColour(this->IsEnabled() ? wxSYS_COLOUR_BTNTEXT
                                                                       : wxSYS_COLOUR_GRAYTEXT));
    dc.DrawLabel(label.text, area, wxALIGN_CENTER, label.mnemonicIndex);
}

template <class TControl> void TBitmapControlBase<TControl>::onPaint(wxPaintEvent&) {
    wxPaintDC dc(this);
    const wxSize size = this->GetClientSize();
    if (size.x <= 0 || size.y <= 0)
        return;
    if (m_anyStateSet) {
        try {
            // The off-screen bitmap only grows, so resizing does not allocate
            // on every paint.
            const wxSize grown(std::max(m_offscreenSize.x, size.x),
                               std::max(m_offscreenSize.y, size.y));
            if (!m_offscreen || grown != m_offscreenSize) {
                m_offscreenSize = grown;
                m_offscreen = std::make_unique<wxBitmap>(grown.x, grown.y);
            }
            wxMemoryDC memory(*m_offscreen);
            drawCurrentState(memory, size.x, size.y);
            dc.Blit(0, 0, size.x, size.y, &memory, 0, 0);
            return;
        } catch (const peru::CException&) {
            // Falls through to the native look: the button stays usable and
            // nothing is lost but the skin.
        } catch (const std::exception&) {
            // The same for the toolkit's or the allocator's errors.
        }
    }
    paintNatively(dc, size);
}

template <class TControl> void TBitmapControlBase<TControl>::sendClick() {
    wxCommandEvent click(wxEVT_BUTTON, this->GetId());
    click.SetEventObject(this);
    this->ProcessWindowEvent(click);
}

template <class TControl> void TBitmapControlBase<TControl>::onMouseDown(wxMouseEvent& event) {
    event.Skip();
    if (!this->IsEnabled())
        return;
    if (!this->HasCapture())
        this->CaptureMouse();
    m_pushed = true;
    m_mouseInside = true;
    this->SetFocus();
    this->Refresh();
}

template <class TControl> void TBitmapControlBase<TControl>::onMouseMove(wxMouseEvent& event) {
    event.Skip();
    const bool inside = this->GetClientRect().Contains(event.GetPosition());
    const bool pushed = this->HasCapture() && inside;
    if (inside != m_mouseInside || pushed != m_pushed) {
        m_mouseInside = inside;
        m_pushed = pushed;
        this->Refresh();
    }
}

template <class TControl> void TBitmapControlBase<TControl>::onMouseUp(wxMouseEvent& event) {
    event.Skip();
    if (!this->HasCapture())
        return;
    this->ReleaseMouse();
    const bool click = m_pushed;
    m_pushed = false;
    this->Refresh();
    if (click && this->IsEnabled())
        sendClick();
}

template <class TControl> void TBitmapControlBase<TControl>::onMouseCrossing(wxMouseEvent& event) {
    event.Skip();
    m_mouseInside = event.Entering();
    this->Refresh();
}

template <class TControl>
void TBitmapControlBase<TControl>::onCaptureLost(wxMouseCaptureLostEvent&) {
    m_pushed = false;
    this->Refresh();
}

template <class TControl> void TBitmapControlBase<TControl>::onFocus(wxFocusEvent& event) {
    event.Skip();
    this->Refresh();
}

template <class TControl> void TBitmapControlBase<TControl>::onKey(wxKeyEvent& event) {
    switch (event.GetKeyCode()) {
    case WXK_SPACE:
    case WXK_RETURN:
    case WXK_NUMPAD_ENTER:
        sendClick();
        return;
    default:
        event.Skip();
    }
}

template class TBitmapControlBase<wxControl>;

}  // namespace common::components::wx
