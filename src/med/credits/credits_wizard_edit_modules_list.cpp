// med/credits/credits_wizard_edit_modules_list.cpp: the credit page templates list.
#include "med/credits/credits_wizard_edit_modules_list.h"

#include <wx/cursor.h>
#include <wx/dcmemory.h>
#include <wx/imaglist.h>

#include "graphics/element_casts.h"
#include "graphics/graphic_image.h"
#include "med/credits/credits_text_colour.h"
#include "med/credits/credits_thumbnail.h"
#include "med/shell/movie_editor_app.h"
#include "med/widgets/icon_list_rows.h"
#include "peru/wxutil/wx_string.h"

namespace med {

namespace {

// Not virtual: see showIconListRows.
constexpr long kModulesListStyle = wxLC_ICON | wxLC_ALIGN_TOP | wxVSCROLL;
constexpr int kPlaceholderSide = 100;
// The thumbnail keeps a one-pixel frame of its gradient around the page.
constexpr int kModuleThumbnailInset = 1;

}  // namespace

// The picture is drawn through a memory DC, so nothing has to be on screen. The same bitmap stands
// in for each picture element of a module, whatever the element's own proportions.
wxBitmap makeCreditsPicturePlaceholder() {
    wxBitmap placeholder(kPlaceholderSide, kPlaceholderSide, 24);
    wxMemoryDC dc(placeholder);
    dc.SetBrush(wxBrush(wxColour(190, 190, 190)));
    dc.SetPen(wxPen(*wxBLACK, 2, wxPENSTYLE_DOT));
    dc.DrawRectangle(0, 0, kPlaceholderSide, kPlaceholderSide);
    // The bitmap must be taken out of the DC before it is used elsewhere; wxWidgets does not allow
    // a bitmap still selected into a DC to be drawn or copied reliably.
    dc.SelectObject(wxNullBitmap);
    return placeholder;
}

// Needs the running application object, since both the skin folder and the aspect are read through
// it without a null check.
CCreditsWizardEditModulesList::CCreditsWizardEditModulesList(wxWindow* parent, wxWindowID id,
                                                             int creditsType)
    : CCreditsWizardEditModulesList(
          parent, id, creditsType,
          wxFileName(getMovieEditorApp()->getSkinFolder().GetPath(), "creditsmodules.xml"),
          getMovieEditorApp()->getAspectRatioValue()) {}

// Reads the catalogue first, then renders the thumbnails, and creates the rows last, when their
// names and images exist. A catalogue without modules of this type leaves an empty list.
CCreditsWizardEditModulesList::CCreditsWizardEditModulesList(wxWindow* parent, wxWindowID id,
                                                             int creditsType,
                                                             const wxFileName& catalogue,
                                                             double aspect)
    : wxListView(parent, id, wxDefaultPosition, wxDefaultSize, kModulesListStyle) {
    SetBackgroundColour(wxNullColour);
    // The image size is fixed here from the aspect, so each thumbnail added later has to be
    // rendered for the same aspect.
    m_thumbnails =
        new wxImageList(kCreditsThumbnailWidth, creditsThumbnailHeight(aspect), true, 1);
    CCreditsWizardEditModulesListParser::create(m_parser, catalogue, creditsType, aspect);
    // Thumbnails go in by module index, which makes image i belong to row i; OnGetItemImage relies
    // on this.
    for (int index = 0; index < m_parser->getModuleCount(); ++index)
        addThumbnail(*m_parser->getModuleDocument(index), aspect);
    // AssignImageList, unlike SetImageList, hands the image list to the control, which deletes it.
    // The member is only a way to reach it and must not be deleted.
    AssignImageList(m_thumbnails, wxIMAGE_LIST_NORMAL);
    SetItemSpacing(creditsThumbnailSpacing(aspect));
    // The toolkit's own list refuses columns outside the report view, so
    // the icon view goes without its "Modules" column.
    showIconListRows(*this, m_parser->getModuleCount());
    Bind(wxEVT_LIST_BEGIN_DRAG, &CCreditsWizardEditModulesList::onBeginDrag, this);
    Bind(wxEVT_LEFT_UP, &CCreditsWizardEditModulesList::onDragRelease, this);
    // wxWidgets expects a window that captures the mouse to handle the loss of the capture. The
    // drag is then dropped without calling the handler.
    Bind(wxEVT_MOUSE_CAPTURE_LOST, [this](wxMouseCaptureLostEvent&) { endDrag(); });
}

CCreditsWizardEditModulesList::~CCreditsWizardEditModulesList() = default;

// A null target switches dragging off, because onBeginDrag refuses it. A real target needs a
// callable handler with it, since dropAt calls the handler unchecked.
void CCreditsWizardEditModulesList::setDropTarget(wxWindow* target, DropHandler handler) {
    m_dropTarget = target;
    m_onDrop = std::move(handler);
}

void CCreditsWizardEditModulesList::onBeginDrag(wxListEvent& event) {
    // Refusing a second start while a drag is running keeps CaptureMouse and ReleaseMouse in
    // pairs.
    if (!m_dropTarget || event.GetIndex() < 0 || isDragging()) {
        event.Skip();
        return;
    }
    // The list keeps the mouse until the button is let go, so the release is
    // seen wherever it happens.
    m_dragRow = int(event.GetIndex());
    SetCursor(wxCursor(wxCURSOR_HAND));
    CaptureMouse();
}

void CCreditsWizardEditModulesList::onDragRelease(wxMouseEvent& event) {
    // Without a drag the release is an ordinary click and is passed on to the list.
    if (!isDragging()) {
        event.Skip();
        return;
    }
    // The event's position is relative to this list, while the target is another window, so the
    // two are compared in screen coordinates.
    dropAt(ClientToScreen(event.GetPosition()));
}

void CCreditsWizardEditModulesList::dropAt(const wxPoint& screenPoint) {
    if (!isDragging())
        return;
    // The row is copied because endDrag resets it to -1. The drag ends before the handler runs, so
    // the handler finds the mouse released and the cursor restored.
    const int row = m_dragRow;
    endDrag();
    // IsShownOnScreen also fails when a parent of the target is hidden. With a borderless target
    // at screen (400, 200), a release at (450, 260) reaches the handler as (50, 60).
    if (m_dropTarget->IsShownOnScreen() && m_dropTarget->GetScreenRect().Contains(screenPoint))
        m_onDrop(row, m_dropTarget->ScreenToClient(screenPoint));
}

// Shared end of a drag for a drop and for a lost capture; calling it without a drag does nothing.
void CCreditsWizardEditModulesList::endDrag() {
    if (!isDragging())
        return;
    m_dragRow = -1;
    SetCursor(wxNullCursor);
    // After a lost capture there is nothing left to release, and wxWidgets asserts on ReleaseMouse
    // without a capture.
    if (HasCapture())
        ReleaseMouse();
}

wxString CCreditsWizardEditModulesList::getColumnTitle() {
    return wxutil::localizeWx(u"med.CCreditsWizardEditModulesList.modules", u"Modules");
}

void CCreditsWizardEditModulesList::addThumbnail(const graphics::CGraphicDocument& module,
                                                 double aspect) {
    // A clone, so that the catalogue's pictures stay empty for the pages.
    peru::P<graphics::CGraphicDocument> preview = module.clone();
    const wxBitmap placeholder = makeCreditsPicturePlaceholder();
    for (int index = 0; index < preview->getCount(); ++index) {
        peru::P<graphics::CGraphicElement> element = preview->getElement(index);
        if (graphics::CGraphicImage* image = graphics::findGraphicImage(element.get(), true))
            image->setBitmap(placeholder);
    }
    // The texts are made for the page's dark ground; on the thumbnail's light one
    // they are drawn in a colour that stands out there.
    fitCreditsTextColours(*preview, kCreditsThumbnailGround);
    // Add appends, so this must run once per module, in module order, to keep image and row
    // numbers equal.
    m_thumbnails->Add(makeCreditsThumbnail(*preview, aspect, kModuleThumbnailInset));
}

// A row outside the modules gets an empty name, so the name array is not read out of range.
wxString CCreditsWizardEditModulesList::OnGetItemText(long item, long) const {
    return item >= 0 && item < m_parser->getModuleCount() ? m_parser->getModuleName(int(item))
                                                          : wxString();
}

// Row and image numbers are the same by construction; the row is not checked here.
int CCreditsWizardEditModulesList::OnGetItemImage(long item) const {
    return int(item);
}

}  // namespace med
