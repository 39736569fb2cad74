// med/credits/credits_wizard_edit_modules_list.h: the list of credit page templates
// of one credits type, each shown as a rendered thumbnail.
#pragma once

#include <functional>

#include <wx/filename.h>
#include <wx/listctrl.h>

#include "graphics/graphic_container.h"
#include "med/credits/credits_wizard_edit_modules_list_parser.h"
#include "peru/p.h"
#include "med_export.h"

class wxImageList;

namespace med {

/// An icon list whose item i is module i of its parser. A row dragged with
/// the mouse and let go over the drop target is handed to the drop handler
/// with the target's client point; anywhere else nothing happens. All
/// thumbnails are rendered once, in the constructor, from clones whose
/// picture elements show a grey dotted placeholder; the modules' own
/// documents stay untouched. Owned by its parent window; main thread only;
/// raises nothing of its own.
class MED_EXPORT CCreditsWizardEditModulesList : public wxListView {
public:
    /// The catalogue of the application's default skin in its aspect.
    CCreditsWizardEditModulesList(wxWindow* parent, wxWindowID id, int creditsType);
    CCreditsWizardEditModulesList(wxWindow* parent, wxWindowID id, int creditsType,
                                  const wxFileName& catalogue, double aspect);
    ~CCreditsWizardEditModulesList() override;

    /// The catalogue's own document of `row` (below the module count): the
    /// page must clone it before changing it.
    peru::P<graphics::CGraphicDocument> getModuleDocument(int row) const {
        return m_parser->getModuleDocument(row);
    }
    const CCreditsWizardEditModulesListParser& getParser() const { return *m_parser; }
    /// The column title the list would show ("Modules").
    static wxString getColumnTitle();

    /// Called with the row and the target's client point of a drop.
    using DropHandler = std::function<void(int row, const wxPoint& point)>;
    /// Rows dragged from the list may be dropped on `target` (a window that
    /// outlives the list, usually a sibling in the same page).
    void setDropTarget(wxWindow* target, DropHandler handler);
    bool isDragging() const { return m_dragRow >= 0; }
    /// Ends a drag at `screenPoint` as the release of the button does.
    void dropAt(const wxPoint& screenPoint);

    /// An item's text and thumbnail index, as the rows are filled.
    wxString OnGetItemText(long item, long column) const override;
    int OnGetItemImage(long item) const override;

private:
    void addThumbnail(const graphics::CGraphicDocument& module, double aspect);
    void onBeginDrag(wxListEvent& event);
    void onDragRelease(wxMouseEvent& event);
    void endDrag();

    wxImageList* m_thumbnails = nullptr;  // owned by the control
    peru::P<CCreditsWizardEditModulesListParser> m_parser;
    wxWindow* m_dropTarget = nullptr;
    DropHandler m_onDrop;
    int m_dragRow = -1;
};

/// The placeholder the thumbnails show for pictures: 100 x 100 pixels of
/// grey (190, 190, 190) in a black dotted frame 2 pixels wide.
MED_EXPORT wxBitmap makeCreditsPicturePlaceholder();

}  // namespace med
