// graphics/components/edit_text_dialog.h: the rich-text editor of the graphic
// editor and of table cells: a modal frame with menus, a tool bar, the
// editing field and, for a text element, a live preview (with the circle
// type for circular texts). The layout is built in
// edit_text_dialog_layout.cpp, the commands are in
// edit_text_dialog_commands.cpp.
#pragma once

#include <wx/gdicmn.h>

#include "graphics/components/editor_event_forwarder.h"
#include "graphics/components/modal_frame.h"
#include "graphics/point.h"
#include "graphics/rect.h"
#include "peru/p.h"

class wxButton;
class wxKeyEvent;
class wxRichTextBuffer;
class wxTextUrlEvent;
class wxUpdateUIEvent;

namespace graphics {
class CGraphicElement;
class CGraphicText;
class CGraphicTextCircle;
}  // namespace graphics

namespace graphics::components {

class CColorComboBox;
class CEditor;
class CRichTextCtrl;
class CView;

/// Window ids of the text dialog (the toolkit's stock ids keep theirs).
enum EEditTextDialogId {
    kIdTextBold = 1200,
    kIdTextItalic = 1201,
    kIdTextUnderline = 1202,
    kIdTextFont = 1203,
    kIdTextInsertSymbol = 1206,
    kIdTextInsertUrl = 1207,
    kIdTextAlignLeft = 1208,
    kIdTextAlignCentre = 1209,
    kIdTextAlignRight = 1210,
    kIdTextIndentMore = 1211,
    kIdTextIndentLess = 1212,
    kIdTextParagraphSpacingMore = 1213,
    kIdTextParagraphSpacingLess = 1214,
    kIdTextLineSpacingHalf = 1215,
    kIdTextLineSpacingDouble = 1216,
    kIdTextLineSpacingNormal = 1217,
    kIdTextField = 1231,
    kIdTextOk = 1234,
    kIdTextHelp = 1235,
    kIdTextColour = 1236,
    kIdTextConvex = 5102,
    kIdTextConcave = 5103,
};

/// Edits a copy of a caller's `wxRichTextBuffer` and, on OK, writes the text
/// back into that buffer; the caller turns the change into operations. Made
/// hidden by its caller, run once by `editBuffer` and destroyed by the
/// caller. A window owned by its parent; main thread only; raises nothing of
/// its own (handlers' errors leave the modal run).
class GRAPHICS_COMPONENTS_EXPORT CEditTextDialog : public CModalFrame {
public:
    /// `editor` (used only for the preview's surroundings) and `element` may
    /// be null; without a text element there is no preview.
    CEditTextDialog(CEditor* editor, wxWindow* parent, long style, bool menuBar, bool toolBar,
                    CGraphicElement* element);
    ~CEditTextDialog() override;

    /// 0 convex, 1 concave.
    void setCircleType(int type) { m_circleType = type; }
    int getCircleType() const { return m_circleType; }
    /// `editBuffer` without placement and without a first key.
    bool edit(int mode, wxRichTextBuffer& buffer);
    /// The modal run. `placement` (screen coordinates) is covered by the
    /// editing field, at least 450 x 50; width 0 centres the frame. `key`,
    /// when not null, is replayed into the field first. Mode 1 writes the
    /// text back as plain text in the style of its first character. True on
    /// OK; any other end leaves `buffer` untouched.
    bool editBuffer(int mode, wxRichTextBuffer& buffer, const wxRect& placement, wxKeyEvent* key);

    /// Command events go to the focused child first (so the Edit menu and
    /// the clipboard tools reach the editing field), then to the frame.
    bool ProcessEvent(wxEvent& event) override;

    CRichTextCtrl* getTextField() const { return m_textField; }
    CView* getPreview() const { return m_preview; }
    CColorComboBox* getColourCombo() const { return m_colourCombo; }
    wxButton* getFontButton() const { return m_fontButton; }
    const peru::P<CGraphicText>& getPreviewClone() const { return m_previewClone; }

protected:
    void updatePreview();
    /// The colour the swatch shows: that of the selection or of what is typed next.
    wxColour shownTextColour() const;
    void updateFontButton();
    void replayEvent(wxKeyEvent& event);

    void OnColourSelected(wxCommandEvent& event);
    void OnConvex(wxCommandEvent& event);
    void OnConcave(wxCommandEvent& event);
    void OnUpdateConvex(wxUpdateUIEvent& event);
    void OnBold(wxCommandEvent& event);
    void OnItalic(wxCommandEvent& event);
    void OnUnderline(wxCommandEvent& event);
    void OnUpdateBold(wxUpdateUIEvent& event);
    void OnAlignLeft(wxCommandEvent& event);
    void OnAlignCentre(wxCommandEvent& event);
    void OnAlignRight(wxCommandEvent& event);
    void OnUpdateAlign(wxUpdateUIEvent& event);
    void OnFont(wxCommandEvent& event);
    void OnUpdateFontButton(wxUpdateUIEvent& event);
    void OnIndentMore(wxCommandEvent& event);
    void OnIndentLess(wxCommandEvent& event);
    void OnParagraphSpacingMore(wxCommandEvent& event);
    void OnParagraphSpacingLess(wxCommandEvent& event);
    void OnLineSpacing(wxCommandEvent& event);
    void OnInsertSymbol(wxCommandEvent& event);
    void OnInsertUrl(wxCommandEvent& event);
    void OnTextUrl(wxTextUrlEvent& event);
    void OnTextUpdated(wxCommandEvent& event);
    void OnOk(wxCommandEvent& event);
    void OnHelp(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);

private:
    void buildLayout(bool menuBar, bool toolBar, bool preview, bool textCircle);
    void buildMenuBar();
    void buildToolBar(bool textCircle);
    /// Applies one paragraph attribute at the insertion point (or the
    /// selection); `change` answers false to leave the paragraph as it is.
    template <class Change> void changeParagraph(long flag, Change change);

    peru::P<CGraphicText> m_previewClone;
    CRichTextCtrl* m_textField = nullptr;
    CView* m_preview = nullptr;
    CColorComboBox* m_colourCombo = nullptr;
    CEditor* m_editor = nullptr;
    bool m_updating = false;
    int m_circleType = 0;
    CEditorEventForwarder m_forwarder;
    bool m_wasEmpty = false;
    wxButton* m_fontButton = nullptr;
    /// The clone as a circular text; null for other texts.
    CGraphicTextCircle* m_previewCircle = nullptr;
    /// The edited element, left out of the preview's surroundings (the clone stands for
    /// it); null for table cells. Not owned.
    CGraphicElement* m_edited = nullptr;
    /// The edited element's place and the page it lies on: the clone is fitted to each
    /// new text from there, as OK fits the element.
    SPoint m_editedSize;
    SPoint m_editedCentre;
    SRect m_page;

    wxDECLARE_EVENT_TABLE();
};

}  // namespace graphics::components
