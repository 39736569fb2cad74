// win32ui/wx/host_frame.cpp: one top-level window's frame.
#include "host_frame.h"

#include <X11/extensions/shape.h>
#include <gdk/gdkx.h>
#include <gtk/gtk.h>
#include <wx/dcclient.h>
#include <wx/iconbndl.h>
#include <wx/image.h>

#include "host_drop_target.h"
#include "key_codes.h"
#include "peru/win32/icon_handle_table.h"
#include "win32ui_test.h"

namespace win32ui::wx {
namespace {

/// Where the client area starts inside the Win32 window rectangle.
POINT clientOffsetOf(HWND window) {
    // Growing an empty rectangle by the borders, caption and menu moves its left and top below
    // zero. With a border of 8 and a top of 31 they become -8 and -31, so the client area starts
    // at (8, 31).
    RECT insets{0, 0, 0, 0};
    AdjustWindowRectEx(&insets, DWORD(GetWindowLongW(window, GWL_STYLE)), GetMenu(window) != nullptr,
                       DWORD(GetWindowLongW(window, GWL_EXSTYLE)));
    return POINT{-insets.left, -insets.top};
}

// Builds a wx icon from the pixels kept for a handle. A null or unknown handle and an empty
// picture give an invalid icon, which the caller tests with IsOk().
wxIcon iconOf(HICON handle) {
    std::shared_ptr<const peru::win32::SIconPixels> pixels =
        handle ? peru::win32::getIconHandleTable()->find(handle) : nullptr;
    if (!pixels || pixels->width <= 0 || pixels->height <= 0)
        return wxIcon();
    wxImage image(pixels->width, pixels->height);
    // The image has no alpha channel until this call, and SetAlpha needs one.
    image.InitAlpha();
    for (int y = 0; y < pixels->height; ++y)
        for (int x = 0; x < pixels->width; ++x) {
            // Rows follow each other without padding, four bytes a pixel in the order blue, green,
            // red, alpha. In an icon 16 wide, the pixel at x 2, y 1 starts at byte (16 + 2) * 4 =
            // 72.
            const uint8_t* bgra = &pixels->bgra[size_t(y * pixels->width + x) * 4];
            image.SetRGB(x, y, bgra[2], bgra[1], bgra[0]);
            image.SetAlpha(x, y, bgra[3]);
        }
    wxIcon icon;
    icon.CopyFromBitmap(wxBitmap(image));
    return icon;
}

}  // namespace

long frameStyleOf(DWORD style, DWORD exStyle) {
    long frameStyle = 0;
    // WS_CAPTION is two bits, WS_BORDER and WS_DLGFRAME. Both must be set: a window with just a
    // thin border has no caption and gets a bare frame.
    if ((style & WS_CAPTION) == WS_CAPTION) {
        frameStyle |= wxCAPTION | wxCLOSE_BOX | wxSYSTEM_MENU;
        if (style & WS_THICKFRAME)
            frameStyle |= wxRESIZE_BORDER;
        if (style & WS_MINIMIZEBOX)
            frameStyle |= wxMINIMIZE_BOX;
        if (style & WS_MAXIMIZEBOX)
            frameStyle |= wxMAXIMIZE_BOX;
    } else {
        // Without a caption the sizing border and the minimize and maximize boxes are left out
        // too, whatever the style says.
        frameStyle |= wxBORDER_NONE;
    }
    if (exStyle & WS_EX_TOPMOST)
        frameStyle |= wxSTAY_ON_TOP;
    return frameStyle;
}

// The frame borrows the window handle and the panel covers its client area. Painting, mouse and
// keys are bound on the panel, so their points are client points; closing, showing and sizing are
// bound on the frame. It starts hidden and appears with a visibility change.
CHostFrame::CHostFrame(HWND window, long style)
    : wxFrame(nullptr, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, style),
      m_window(window),
      m_client(new wxPanel(this, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                           wxWANTS_CHARS | wxBORDER_NONE)) {
    // Keeps wx from clearing the background before a paint, which would flicker under the bitmap
    // that onPaint draws.
    m_client->SetBackgroundStyle(wxBG_STYLE_PAINT);
    m_client->Bind(wxEVT_PAINT, &CHostFrame::onPaint, this);
    // Held in a plain list, the types lose the event class that Bind needs, so the tag below gives
    // it back.
    for (wxEventType type : {wxEVT_MOTION, wxEVT_LEFT_DOWN, wxEVT_LEFT_UP, wxEVT_LEFT_DCLICK,
                             wxEVT_RIGHT_DOWN, wxEVT_RIGHT_UP, wxEVT_RIGHT_DCLICK,
                             wxEVT_MIDDLE_DOWN, wxEVT_MIDDLE_UP, wxEVT_MIDDLE_DCLICK,
                             wxEVT_AUX1_DOWN, wxEVT_AUX1_UP, wxEVT_AUX2_DOWN, wxEVT_AUX2_UP,
                             wxEVT_MOUSEWHEEL})
        m_client->Bind(wxEventTypeTag<wxMouseEvent>(type), &CHostFrame::onMouse, this);
    m_client->Bind(wxEVT_KEY_DOWN, [this](wxKeyEvent& event) { onKey(event, true); });
    m_client->Bind(wxEVT_KEY_UP, [this](wxKeyEvent& event) { onKey(event, false); });
    m_client->Bind(wxEVT_CHAR, &CHostFrame::onCharacter, this);
    // Files dragged from other programs; the window under the pointer
    // decides with DragAcceptFiles.
    m_client->SetDropTarget(new CHostDropTarget([this] { return m_window; }));
    Bind(wxEVT_CLOSE_WINDOW, &CHostFrame::onClose, this);
    Bind(wxEVT_SHOW, [this](wxShowEvent& event) { m_askedShow.onShow(*this, event); });
    Bind(wxEVT_SIZE, &CHostFrame::onSize, this);
    apply(EHostChange::text);
    placeFromWindow();
}

void CHostFrame::placeFromWindow() {
    RECT rect;
    RECT client;
    // Without a window, or when either rectangle can't be had, the frame stays where it is.
    if (!m_window || !win32ui::GetWindowRect(m_window, &rect) || !win32ui::GetClientRect(m_window, &client))
        return;
    // Sizing the frame can raise size events from within these calls. The flag makes onSize ignore
    // them; otherwise the host's own change would be sent back to the window as a resize by the
    // user.
    m_applying = true;
    Move(rect.left, rect.top);
    // The client size is set rather than the outer one, as the window manager's decorations differ
    // from the Win32 borders. An empty client area still gets one pixel each way.
    SetClientSize(std::max<LONG>(1, client.right), std::max<LONG>(1, client.bottom));
    m_applying = false;
}

void CHostFrame::apply(EHostChange change) {
    if (!m_window)
        return;
    switch (change) {
    case EHostChange::visibility:
        if (IsWindowVisible(m_window)) {
            // Placed before it is shown, so that it does not appear at an old position first. The
            // panel then takes the focus, since the key handlers are bound to it.
            placeFromWindow();
            Show(true);
            m_client->SetFocus();
        } else {
            Show(false);
        }
        break;
    case EHostChange::geometry:
        placeFromWindow();
        break;
    case EHostChange::text: {
        // The length leaves out the terminating zero, so the buffer has one unit more for it. The
        // resize afterwards drops it from the title.
        int length = GetWindowTextLengthW(m_window);
        std::wstring text(size_t(length) + 1, L'\0');
        GetWindowTextW(m_window, text.data(), length + 1);
        text.resize(size_t(length));
        SetTitle(wxString(text));
        break;
    }
    case EHostChange::style: {
        long wanted = frameStyleOf(DWORD(GetWindowLongW(m_window, GWL_STYLE)),
                                   DWORD(GetWindowLongW(m_window, GWL_EXSTYLE)));
        // Of all style bits, only staying on top is followed after creation; caption and borders
        // remain as the constructor got them. Comparing first avoids a call when that bit has not
        // changed.
        if ((wanted & wxSTAY_ON_TOP) != (GetWindowStyleFlag() & wxSTAY_ON_TOP))
            SetWindowStyleFlag((GetWindowStyleFlag() & ~wxSTAY_ON_TOP) | (wanted & wxSTAY_ON_TOP));
        break;
    }
    case EHostChange::enabled:
        Enable(IsWindowEnabled(m_window) != FALSE);
        break;
    case EHostChange::layered: {
        BYTE alpha = 255;
        // Only LWA_ALPHA makes the alpha value count; a window with just a colour key keeps the
        // opacity it has.
        DWORD flags = 0;
        if (GetLayeredWindowAttributes(m_window, nullptr, &alpha, &flags) && (flags & LWA_ALPHA))
            setOpacity(alpha);
        break;
    }
    case EHostChange::region: {
        std::vector<RECT> rects;
        // False means the window has no region, which is different from an empty list: the first
        // restores the full rectangle below, the second leaves no visible part.
        bool shaped = getWindowRegionRects(m_window, &rects);
        // The X window itself is shaped, in client coordinates: GTK's own
        // shapes stay on its inner drawing windows.
        POINT offset = clientOffsetOf(m_window);
        // The region counts from the window's corner, the X shape from the client's. With a client
        // offset of (8, 31), a part at (20, 40) moves to (12, 9); its size stays the same.
        std::vector<XRectangle> parts;
        for (const RECT& rect : rects)
            parts.push_back(XRectangle{short(rect.left - offset.x), short(rect.top - offset.y),
                                       (unsigned short)(rect.right - rect.left),
                                       (unsigned short)(rect.bottom - rect.top)});
        // There is no GDK window before the widget is realized, and under another backend than X11
        // it has no X window to shape. The region is then not applied.
        GdkWindow* window = gtk_widget_get_window(GetHandle());
        if (window && GDK_IS_X11_WINDOW(window)) {
            Display* display = GDK_WINDOW_XDISPLAY(window);
            if (shaped)
                XShapeCombineRectangles(display, GDK_WINDOW_XID(window), ShapeBounding, 0, 0,
                                        parts.data(), int(parts.size()), ShapeSet, Unsorted);
            else
                XShapeCombineMask(display, GDK_WINDOW_XID(window), ShapeBounding, 0, 0, None,
                                  ShapeSet);
        }
        break;
    }
    case EHostChange::icon: {
        wxIconBundle icons;
        // Collects the small and the big icon. If neither is valid, the frame keeps the icons it
        // had.
        for (bool big : {false, true}) {
            wxIcon icon = iconOf(getWindowIcon(m_window, big));
            if (icon.IsOk())
                icons.AddIcon(icon);
        }
        if (!icons.IsEmpty())
            SetIcons(icons);
        break;
    }
    case EHostChange::foreground:
        Raise();
        break;
    case EHostChange::surface:
        // Only asks for a repaint; the pixels are fetched in onPaint, so several changes before it
        // can share one paint.
        m_client->Refresh(false);
        break;
    case EHostChange::systemMove:
        beginWindowManagerMove();
        break;
    // The host acts on these two itself, by making or removing the frame.
    case EHostChange::created:
    case EHostChange::destroyed:
        break;
    }
}

// From here on the frame has no window: the input, paint and size handlers and apply() test for
// null first, the drop target gets null as its window, and a close just destroys the frame.
void CHostFrame::detach() { m_window = nullptr; }

bool CHostFrame::Show(bool show) {
    // Noted before the base call, because wxFrame::Show can send wxEVT_SHOW before it returns, and
    // that handler hands the event to the same m_askedShow.
    m_askedShow.asked(show);
    return wxFrame::Show(show);
}

// The transient hint is what makes the window manager keep this frame above its owner; null takes
// the hint away.
void CHostFrame::setOwnerFrame(CHostFrame* owner) {
    gtk_window_set_transient_for(GTK_WINDOW(GetHandle()),
                                 owner ? GTK_WINDOW(owner->GetHandle()) : nullptr);
}

void CHostFrame::beginWindowManagerMove() {
    // Asked for while the left button that pressed the caption band is still
    // down: the window manager takes the drag from the pointer's place.
    GdkWindow* window = gtk_widget_get_window(GetHandle());
    GdkSeat* seat = gdk_display_get_default_seat(gdk_display_get_default());
    GdkDevice* pointer = seat ? gdk_seat_get_pointer(seat) : nullptr;
    if (!window || !pointer)
        return;
    gint x = 0;
    gint y = 0;
    // The position is in root window coordinates, as the move call expects. The 1 passed to it is
    // the left button, whose release ends the drag.
    gdk_device_get_position(pointer, nullptr, &x, &y);
    gdk_window_begin_move_drag_for_device(window, pointer, 1, x, y,
                                          gtk_get_current_event_time());
}

void CHostFrame::setOpacity(BYTE alpha) {
    SetTransparent(alpha);
    // GTK draws the alpha itself only with a compositor; the window
    // manager's opacity property serves both cases.
    if (GdkWindow* window = gtk_widget_get_window(GetHandle()))
        gdk_window_set_opacity(window, alpha / 255.0);
}

void CHostFrame::onPaint(wxPaintEvent&) {
    // Made before the early return below, since wx requires a paint handler to create its paint DC
    // even if it draws nothing.
    wxPaintDC dc(m_client);
    SBackingSurface surface;
    if (!m_window || !getBackingSurface(m_window, &surface) || surface.width <= 0 ||
        surface.height <= 0)
        return;
    // False skips clearing the new image, as the loop writes every byte of it.
    wxImage image(surface.width, surface.height, false);
    unsigned char* rgb = image.GetData();
    for (int i = 0; i < surface.width * surface.height; ++i) {
        // Read as a number, a pixel has red in bits 16 to 23, green in 8 to 15 and blue in 0 to 7:
        // 0xFF336699 gives 33, 66, 99 in hex. The top byte is dropped, so the client area is
        // painted opaque.
        uint32_t bgra = surface.pixels[i];
        rgb[i * 3] = (bgra >> 16) & 0xFF;
        rgb[i * 3 + 1] = (bgra >> 8) & 0xFF;
        rgb[i * 3 + 2] = bgra & 0xFF;
    }
    dc.DrawBitmap(wxBitmap(image), 0, 0);
}

void CHostFrame::onMouse(wxMouseEvent& event) {
    // Lets wx go on with its default handling of the event, after this handler has passed it to
    // the window.
    event.Skip();
    if (!m_window)
        return;
    // The frame's client is the window's client: its points are the
    // window's client points, on the stand-in's screen.
    POINT point{event.GetX(), event.GetY()};
    win32ui::ClientToScreen(m_window, &point);
    // The pointer moves first on every event, so that a press, a release or a wheel turn that
    // follows takes effect at this point and not at the last one reported.
    test::moveMouse(point);
    wxEventType type = event.GetEventType();
    if (type == wxEVT_MOUSEWHEEL) {
        // The rotation goes on unscaled: wx normally counts 120 for a notch, as Win32 does, and it
        // is negative when the wheel turns towards the user.
        test::turnWheel(event.GetWheelRotation());
        return;
    }
    struct SButton {
        wxEventType down;
        wxEventType doubleClick;
        wxEventType up;
        test::EMouseButton button;
    };
    static const SButton kButtons[] = {
        {wxEVT_LEFT_DOWN, wxEVT_LEFT_DCLICK, wxEVT_LEFT_UP, test::EMouseButton::left},
        {wxEVT_RIGHT_DOWN, wxEVT_RIGHT_DCLICK, wxEVT_RIGHT_UP, test::EMouseButton::right},
        {wxEVT_MIDDLE_DOWN, wxEVT_MIDDLE_DCLICK, wxEVT_MIDDLE_UP, test::EMouseButton::middle},
        {wxEVT_AUX1_DOWN, wxEVT_AUX1_DCLICK, wxEVT_AUX1_UP, test::EMouseButton::x1},
        {wxEVT_AUX2_DOWN, wxEVT_AUX2_DCLICK, wxEVT_AUX2_UP, test::EMouseButton::x2},
    };
    // A plain motion matches no row and ends here, with just the move done. wx reports the second
    // press of a double click as a double-click event, so that counts as a press as well.
    for (const SButton& button : kButtons) {
        // The stand-in tells double clicks itself.
        if (type == button.down || type == button.doubleClick)
            test::pressButton(button.button, true);
        else if (type == button.up)
            test::pressButton(button.button, false);
    }
}

void CHostFrame::onKey(wxKeyEvent& event, bool down) {
    // Zero stands for a key without a virtual key code; wx then handles it alone.
    int key = virtualKeyOf(event.GetKeyCode());
    if (!m_window || key == 0) {
        event.Skip();
        return;
    }
    test::pressHostKey(key, down);
    // A key down goes on to wx, which makes the typed character of it.
    if (down)
        event.Skip();
}

void CHostFrame::onCharacter(wxKeyEvent& event) {
    // WXK_NONE marks a key that makes no character. Typed text takes this way, apart from the key
    // presses sent by onKey, and is dropped once the window is gone.
    wxChar character = event.GetUnicodeKey();
    if (m_window && character != WXK_NONE)
        test::typeCharacter(wchar_t(character));
}

void CHostFrame::onClose(wxCloseEvent& event) {
    // A detached frame has no window left to ask, so it just goes.
    if (!m_window) {
        Destroy();
        return;
    }
    // The frame never closes by itself here. If the window's procedure answers WM_CLOSE by
    // destroying the window, the host's destroyed change removes the frame; if not, both stay
    // open.
    if (event.CanVeto()) {
        // The window's procedure decides, as with Win32's close box.
        event.Veto();
        SendMessageW(m_window, WM_CLOSE, 0, 0);
        return;
    }
    // The close can't be refused, so the window is destroyed without being asked by WM_CLOSE.
    DestroyWindow(m_window);
}

void CHostFrame::onSize(wxSizeEvent& event) {
    event.Skip();
    // Skips sizes set by placeFromWindow, which came from the window in the first place.
    if (m_applying || !m_window)
        return;
    // A resize by the user: the window follows with its non-client widths.
    wxSize client = GetClientSize();
    // The reverse of placeFromWindow: the client size is grown to a window size. A client of 400
    // by 300 with borders of 8 and a top of 31 makes 416 by 339.
    RECT rect{0, 0, client.GetWidth(), client.GetHeight()};
    AdjustWindowRectEx(&rect, DWORD(GetWindowLongW(m_window, GWL_STYLE)),
                       GetMenu(m_window) != nullptr, DWORD(GetWindowLongW(m_window, GWL_EXSTYLE)));
    // Only the size is passed on: the flags keep the window's position and order and do not
    // activate it, so the zeros given as position have no effect.
    SetWindowPos(m_window, nullptr, 0, 0, rect.right - rect.left, rect.bottom - rect.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace win32ui::wx
