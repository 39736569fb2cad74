// med/transitions/select_transitions_dialog_base.h: what the two transition selection
// dialogs share: the catalogue's offered transitions in a list, the looping
// preview of the highlighted one with its icon drawn over it, and the
// buttons; layout "med.SelectRandomTransitionsDialog" of med.xrc. The two
// dialogs are in select_random_transitions_dialog.h and
// select_single_transitions_dialog.h.
#pragma once

#include <memory>
#include <vector>

#include <wx/dialog.h>

#include "med/effects/plugin_item.h"
#include "med/transitions/transition_preview.h"
#include "moviedisc/preview/i_overlay_painter_listener.h"
#include "peru/p.h"
#include "med_export.h"

class wxBitmap;
class wxCommandEvent;
class wxControlWithItems;
class wxTimerEvent;

namespace med {

/// Made by the caller after med.xrc is loaded, then `init`, then the
/// subclass's `run` once, then destroyed. Main thread only. Construction
/// raises `CError` kMissingResource when the layout is missing.
class MED_EXPORT CSelectTransitionsDialogBase
    : public wxDialog,
      public moviedisc::wx::preview::IOverlayPainterListener {
public:
    static constexpr int kListId = 6548;

    CSelectTransitionsDialogBase(wxWindow* parent, const STransitionPreviewServices& services);
    ~CSelectTransitionsDialogBase() override;

    /// Builds the list (every catalogue item whose use only is 0 or 2), the
    /// preview and the timer; lays the dialog out and centres it.
    virtual void init();
    /// Whether the dialog may end with OK; refuses with a message otherwise.
    virtual bool validate() = 0;

    /// Draws the previewed transition's icon in the lower right corner.
    void onPaintOverlay(wxDC& dc, const wxRect& area, bool onWindow) override;

    const std::vector<peru::P<CPluginItem>>& getItems() const { return m_items; }
    wxControlWithItems* getListControl() const { return m_list; }
    CTransitionPreview* getPreview() const { return m_preview.get(); }
    /// The icon drawn over the preview; null for none.
    const wxBitmap* getIcon() const { return m_icon; }

protected:
    /// The list control in `parent` with `id`, owned by its parent.
    virtual wxControlWithItems* createListControl(wxWindow* parent, wxWindowID id) = 0;
    void previewItem(const peru::P<CPluginItem>& item);
    /// Shrinks the dialog by a pixel (so that it lays out once more) and
    /// runs it modally.
    int showShrunk();
    /// A message box over the dialog with OK only.
    void refuse(const wxString& caption, const wxString& text);
    /// The header's labels (an empty text keeps the layout's) and skin icon;
    /// the explanation wraps inside the header.
    void setHeader(const wxString& title, const wxString& explanation, const wxString& icon);

private:
    void onOk(wxCommandEvent& event);
    void onAbort(wxCommandEvent& event);
    void onSelect(wxCommandEvent& event);
    void onPreviewTimer(wxTimerEvent& event);

    STransitionPreviewServices m_services;
    std::unique_ptr<CTransitionPreview> m_preview;
    std::vector<peru::P<CPluginItem>> m_items;
    wxControlWithItems* m_list = nullptr;  // child window
    const wxBitmap* m_icon = nullptr;      // the previewed item's own
};

}  // namespace med
