// med/widgets/movie_editor_button.h: the editor's push button: a skin picture per
// state (normal, hover, pressed, disabled), drawn as a nine-part frame, and
// the label centred in the skin's text colour. On GTK a native button
// cannot be painted by us, so it is a control of its own that sends the
// button's command event.
#pragma once

#include <algorithm>
#include <array>
#include <memory>

#include <wx/bitmap.h>
#include <wx/control.h>
#include <wx/font.h>

#include "med/widgets/skin_manager_bitmap.h"
#include "peru/p.h"
#include "med_export.h"

class wxDC;
class wxMouseEvent;
class wxMouseCaptureLostEvent;
class wxPaintEvent;

namespace med {

/// Made with new and `Create` (the layout loader, by its class name
/// "CMovieEditorButton") or with the full constructor; owned by its parent.
/// A click (press and release inside) sends `wxEVT_BUTTON` with the
/// button's id. Main thread only; the constructor raises `CError` 4 when a
/// state picture is missing from the skin.
class MED_EXPORT CMovieEditorButton : public wxControl {
public:
    /// The pictures of the states, in this order.
    enum EState { kNormal, kHover, kPressed, kDisabled };

    /// No window yet; `Create` makes it.
    CMovieEditorButton();
    CMovieEditorButton(wxWindow* parent, wxWindowID id, const wxString& label,
                       const wxPoint& position = wxDefaultPosition,
                       const wxSize& size = wxDefaultSize, long style = 0,
                       const wxValidator& validator = wxDefaultValidator,
                       const wxString& name = "button");
    bool Create(wxWindow* parent, wxWindowID id, const wxString& label,
                const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                long style = 0, const wxValidator& validator = wxDefaultValidator,
                const wxString& name = "button");
    ~CMovieEditorButton() override;

    /// Replaces the four state pictures.
    void setBitmaps(CSkinManagerBitmap* normal, CSkinManagerBitmap* hover,
                    CSkinManagerBitmap* pressed, CSkinManagerBitmap* disabled);
    void SetLabel(const wxString& label) override;
    bool Enable(bool enable = true) override;

    /// The normal stock font raised by 2 points, to no less than 10.
    static wxFont getButtonFont();
    static int buttonPointSize(int normalPointSize) { return std::max(10, normalPointSize + 2); }
    /// The state whose picture shows now.
    EState getShownState() const;
    /// Draws the button as it shows in a window of its size.
    void paint(wxDC& dc);
    wxSize getBackBufferSizeForTesting() const { return m_backBuffer->GetSize(); }

protected:
    wxSize DoGetBestClientSize() const override;

private:
    void loadSkinBitmaps();
    void onPaint(wxPaintEvent& event);
    void onLeftDown(wxMouseEvent& event);
    void onLeftUp(wxMouseEvent& event);
    void onMouseMove(wxMouseEvent& event);
    void onCaptureLost(wxMouseCaptureLostEvent& event);
    void setPushed(bool pushed);

    /// 300 x 200, grown to the client size of a larger button.
    std::unique_ptr<wxBitmap> m_backBuffer;
    std::array<peru::P<CSkinManagerBitmap>, 4> m_stateBitmaps;
    bool m_pushed = false;

    wxDECLARE_DYNAMIC_CLASS(CMovieEditorButton);
};

}  // namespace med
