// med/widgets/movie_editor_button.cpp: the editor button's states, painting through
// its back buffer and its click.
#include "med/widgets/movie_editor_button.h"

#include <wx/dcbuffer.h>
#include <wx/settings.h>
#include <wx/utils.h>

#include "graphics/image_painter.h"
#include "med/widgets/skin_manager.h"

namespace med {

namespace {

// Draws a skinned push button and turns mouse input into a button command. The mouse handlers
// change m_pushed or ask for a repaint; the next paint picks the picture through getShownState and
// draws by way of the back buffer. A press captures the mouse, so the release arrives even from
// outside, and onLeftUp then decides whether it was a click. The pictures are loaded in the
// constructors, before Create makes the window and binds the handlers.
constexpr int kBufferWidth = 300;
constexpr int kBufferHeight = 200;
/// Corners of this size keep their size; edges and centre stretch.
constexpr int kFrameBorder = 8;
constexpr int kTextEnabledColour = 30;
constexpr int kTextDisabledColour = 31;

// The order has to match EState, whose values index this array in loadSkinBitmaps.
const char* const kStatePictures[] = {"moviebutton_normal.png", "moviebutton_hover.png",
                                      "moviebutton_pressed.png", "moviebutton_disabled.png"};

}  // namespace

wxIMPLEMENT_DYNAMIC_CLASS(CMovieEditorButton, wxControl);

CMovieEditorButton::CMovieEditorButton() { loadSkinBitmaps(); }

CMovieEditorButton::CMovieEditorButton(wxWindow* parent, wxWindowID id, const wxString& label,
                                       const wxPoint& position, const wxSize& size, long style,
                                       const wxValidator& validator, const wxString& name) {
    loadSkinBitmaps();
    Create(parent, id, label, position, size, style, validator, name);
}

CMovieEditorButton::~CMovieEditorButton() = default;

void CMovieEditorButton::loadSkinBitmaps() {
    const peru::P<CSkinManager>& skin = getSkinManager();
    for (int state = kNormal; state <= kDisabled; ++state)
        m_stateBitmaps[state] = skin->getBitmap(kStatePictures[state]);
    m_backBuffer = std::make_unique<wxBitmap>(kBufferWidth, kBufferHeight);
}

bool CMovieEditorButton::Create(wxWindow* parent, wxWindowID id, const wxString& label,
                                const wxPoint& position, const wxSize& size, long style,
                                const wxValidator& validator, const wxString& name) {
    if (!wxControl::Create(parent, id, position, size, style | wxBORDER_NONE, validator, name))
        return false;
    // Every pixel is painted: no erasing, so no flicker.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    SetFont(getButtonFont());
    // The base version only stores the text; the override would also lay out the parent in the
    // middle of creation.
    wxControl::SetLabel(label);
    // Comes after the font and label, because default dimensions are filled in from the best size,
    // which measures both.
    SetInitialSize(size);
    Bind(wxEVT_PAINT, &CMovieEditorButton::onPaint, this);
    Bind(wxEVT_LEFT_DOWN, &CMovieEditorButton::onLeftDown, this);
    // The second press of a quick pair arrives as a double click, not as a left down; without this
    // binding it would not press the button.
    Bind(wxEVT_LEFT_DCLICK, &CMovieEditorButton::onLeftDown, this);
    Bind(wxEVT_LEFT_UP, &CMovieEditorButton::onLeftUp, this);
    Bind(wxEVT_ENTER_WINDOW, &CMovieEditorButton::onMouseMove, this);
    Bind(wxEVT_LEAVE_WINDOW, &CMovieEditorButton::onMouseMove, this);
    Bind(wxEVT_MOUSE_CAPTURE_LOST, &CMovieEditorButton::onCaptureLost, this);
    return true;
}

void CMovieEditorButton::setBitmaps(CSkinManagerBitmap* normal, CSkinManagerBitmap* hover,
                                    CSkinManagerBitmap* pressed, CSkinManagerBitmap* disabled) {
    // None of the four may be null, as paint calls through the shown state's entry without a
    // check.
    m_stateBitmaps = {peru::P<CSkinManagerBitmap>(normal), peru::P<CSkinManagerBitmap>(hover),
                      peru::P<CSkinManagerBitmap>(pressed), peru::P<CSkinManagerBitmap>(disabled)};
    Refresh();
}

void CMovieEditorButton::SetLabel(const wxString& label) {
    SetFont(getButtonFont());
    wxControl::SetLabel(label);
    // Drops the cached best size first, so that the parent's layout below measures the new text.
    InvalidateBestSize();
    if (GetParent())
        GetParent()->Layout();
    Refresh();
}

bool CMovieEditorButton::Enable(bool enable) {
    const bool changed = wxControl::Enable(enable);
    Refresh();
    return changed;
}

wxFont CMovieEditorButton::getButtonFont() {
    wxFont font = *wxNORMAL_FONT;
    // A stock size of 9 gives 11, while 7 gives 10, the lower limit.
    font.SetPointSize(buttonPointSize(font.GetPointSize()));
    return font;
}

CMovieEditorButton::EState CMovieEditorButton::getShownState() const {
    // The order decides: a press shows before the disabled state, and it stays shown while the
    // pointer is dragged outside, since leaving does not clear m_pushed.
    if (m_pushed)
        return kPressed;
    if (!IsEnabled())
        return kDisabled;
    if (HasCapture() || GetClientRect().Contains(ScreenToClient(wxGetMousePosition())))
        return kHover;
    return kNormal;
}

wxSize CMovieEditorButton::DoGetBestClientSize() const {
    wxClientDC dc(const_cast<CMovieEditorButton*>(this));
    dc.SetFont(getButtonFont());
    wxSize text = dc.GetTextExtent(wxStripMenuCodes(GetLabel(), wxStrip_Mnemonics));
    // Room for the frame on both sides plus 16 pixels across: a text of 60 x 15 asks for 92 x 31.
    return wxSize(text.x + 2 * kFrameBorder + 16, text.y + 2 * kFrameBorder);
}

void CMovieEditorButton::paint(wxDC& dc) {
    const wxSize size = GetClientSize();
    // Clears the whole area first, since the toolkit erases nothing here and a picture may have
    // transparent parts.
    dc.SetBackground(wxBrush(getSkinManager()->getColour(9)));
    dc.Clear();
    const wxBitmap* picture = m_stateBitmaps[getShownState()]->getBitmap();
    if (picture && picture->IsOk()) {
        const int borders[4] = {kFrameBorder, kFrameBorder, kFrameBorder, kFrameBorder};
        graphics::CImagePainterDC(&dc, 1).paintNinePatch(wxRect(wxPoint(0, 0), size), *picture,
                                                         borders);
    }
    dc.SetFont(getButtonFont());
    wxString label = GetLabel();
    label.Replace("&", "");
    const wxSize text = dc.GetTextExtent(label);
    dc.SetTextForeground(
        getSkinManager()->getColour(IsEnabled() ? kTextEnabledColour : kTextDisabledColour));
    dc.DrawText(label, (size.x - text.x) / 2, (size.y - text.y) / 2);
}

void CMovieEditorButton::onPaint(wxPaintEvent&) {
    const wxSize size = GetClientSize();
    // Each dimension only grows: a client area of 350 x 100 turns a 300 x 200 buffer into 350 x
    // 200.
    if (size.x > m_backBuffer->GetWidth() || size.y > m_backBuffer->GetHeight())
        *m_backBuffer = wxBitmap(std::max(size.x, m_backBuffer->GetWidth()),
                                 std::max(size.y, m_backBuffer->GetHeight()));
    // The drawing reaches the window when this object is destroyed at the end of the method.
    wxBufferedPaintDC dc(this, *m_backBuffer, wxBUFFER_CLIENT_AREA);
    paint(dc);
}

void CMovieEditorButton::setPushed(bool pushed) {
    if (m_pushed == pushed)
        return;
    m_pushed = pushed;
    Refresh();
}

void CMovieEditorButton::onLeftDown(wxMouseEvent&) {
    if (!IsEnabled())
        return;
    if (!HasCapture())
        CaptureMouse();
    setPushed(true);
}

void CMovieEditorButton::onLeftUp(wxMouseEvent& event) {
    if (HasCapture())
        ReleaseMouse();
    // Read before setPushed clears the flag. A release without a press that began here, or one
    // outside the client area, is no click.
    const bool click = m_pushed && GetClientRect().Contains(event.GetPosition());
    setPushed(false);
    if (click && IsEnabled()) {
        wxCommandEvent command(wxEVT_BUTTON, GetId());
        command.SetEventObject(this);
        // Sent last, after the capture and the pressed state are gone, so a handler that opens a
        // dialog finds the button already released.
        ProcessWindowEvent(command);
    }
}

void CMovieEditorButton::onMouseMove(wxMouseEvent& event) {
    if (event.Entering() || event.Leaving())
        Refresh();
    event.Skip();
}

// No release will follow once the capture is taken away, so the press is dropped here without a
// command.
void CMovieEditorButton::onCaptureLost(wxMouseCaptureLostEvent&) { setPushed(false); }

}  // namespace med
