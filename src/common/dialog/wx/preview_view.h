// common/dialog/wx/preview_view.h: the preview pane of the file and folder
// dialog: one graphic document under a title, on a two-colour chequer or a
// tiled bitmap.
#pragma once

#include <wx/bitmap.h>
#include <wx/colour.h>
#include <wx/window.h>

#include "common_dialog_wx_export.h"
#include "graphics/graphic_container.h"
#include "peru/p.h"

namespace common::dialog::wx {

/// A window of the dialog that paints its document fitted into the area
/// below the title, never enlarged, with the aspect kept (the document
/// renderer draws it). GUI thread only; raises nothing.
class COMMON_DIALOG_WX_EXPORT CPreviewView : public wxWindow {
public:
    CPreviewView(wxWindow* parent, wxWindowID id);
    ~CPreviewView() override;

    void setTitle(const wxString& title);
    const wxString& getTitle() const { return m_title; }
    void setTitleColour(const wxColour& colour);
    /// The chequer's two colours.
    void setBackgroundColours(const wxColour& first, const wxColour& second);
    /// A bitmap tiled over the background in place of the chequer; the null
    /// bitmap brings the chequer back.
    void setBackgroundBitmap(const wxBitmap& bitmap);
    /// The document shown; null shows none.
    void setDocument(const peru::P<graphics::CGraphicDocument>& document);
    const peru::P<graphics::CGraphicDocument>& getDocument() const { return m_document; }
    /// The rectangle the document is painted into (client pixels); empty
    /// without a document.
    wxRect getPictureRect() const;

private:
    void onPaint(wxPaintEvent& event);
    void onSize(wxSizeEvent& event);
    int titleHeight() const;

    wxString m_title;
    wxColour m_titleColour;
    wxColour m_first;
    wxColour m_second;
    wxBitmap m_backgroundBitmap;
    peru::P<graphics::CGraphicDocument> m_document;
    wxBitmap m_rendered;  // the document at the size of getPictureRect
};

}  // namespace common::dialog::wx
