// graphics/rich_text_paint.cpp: the rich-text control's paint pass over an
// effect paint DC.
#include "graphics/rich_text_paint.h"

#include <wx/richtext/richtextctrl.h>

#include <wx/caret.h>  // needs the wxWindow that the control header brings

#include "graphics/effect_dc.h"

namespace graphics {

// Runs one paint pass of the control: the caret is hidden, a dirty buffer is laid out, and the
// buffer is drawn through an effect DC. The inner block destroys that DC before the caret is shown
// and positioned again.
void paintRichTextCtrl(wxRichTextCtrl& control) {
    wxCaret* caret = control.GetCaret();
    if (caret && caret->IsVisible())
        caret->Hide();
    {
        TEffectDCBase<wxPaintDC, wxWindow*> dc(&control);
        dc.setHaloText(true);
        dc.setBackgroundColour(control.GetBackgroundColour());
        control.PrepareDC(dc);
        dc.SetFont(control.GetFont());
        control.PaintBackground(dc);

        wxRect updateBox = control.GetUpdateRegion().GetBox();
        // The update box arrives in window coordinates while the buffer draws in logical ones; the
        // two differ once the control is scrolled.
        updateBox.SetPosition(control.GetLogicalPoint(updateBox.GetPosition()));
        const wxRect available(control.GetClientSize());
        wxRichTextBuffer& buffer = control.GetBuffer();
        wxRichTextDrawingContext context(&buffer);
        if (buffer.IsDirty()) {
            buffer.Layout(dc, context, available, available,
                          wxRICHTEXT_FIXED_WIDTH | wxRICHTEXT_VARIABLE_HEIGHT);
            // Empties the dirty range, so the next paint skips the layout unless an edit marks the
            // buffer again.
            buffer.Invalidate(wxRICHTEXT_NONE);
            control.SetupScrollbars(false, true);
        }
        buffer.Draw(dc, context, buffer.GetOwnRange(), control.GetSelection(), updateBox, 0, 0);
    }
    if (caret)
        caret->Show();
    control.PositionCaret();
}

}  // namespace graphics
