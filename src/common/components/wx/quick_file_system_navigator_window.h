// common/components/wx/quick_file_system_navigator_window.h: the quick
// navigator's owner-drawn strip: the current folder's icon, then one button
// per folder of the path, each with a label part (go there) and an arrow
// part (a menu of its sub-folders). The panel around it holds the path box.
#pragma once

#include <cstdint>
#include <vector>

#include <wx/bitmap.h>
#include <wx/colour.h>
#include <wx/window.h>

#include "common/components/wx/i_quick_file_system_navigator_item.h"
#include "common/components/wx/i_quick_file_system_navigator_panel_listener.h"
#include "common_components_wx_export.h"
#include "peru/i_array.h"
#include "peru/object.h"
#include "peru/p.h"

class wxDC;

namespace common::components::wx {

/// Made by the navigator panel; told its path by `setPath`; tells its
/// listeners (not owned, in registration order) which folder was chosen and
/// when the user clicked outside the buttons. GUI thread only; icon and
/// menu errors leave the icon or the menu out and are never raised.
class COMMON_COMPONENTS_WX_EXPORT CQuickFileSystemNavigatorWindow : public wxWindow {
public:
    /// One laid-out element of the strip.
    class IMeasuredItem : public virtual IQuickFileSystemNavigatorItem {
    public:
        /// The size the element's content needs in the DC's font.
        virtual wxSize measure(wxDC& dc) = 0;
        virtual void draw(wxDC& dc, int x, int y) = 0;
        /// Reacts to the mouse and has a sub-folder menu.
        virtual bool isClickable() = 0;
        /// Its rectangle has a width above 0.
        virtual bool isMeasured() = 0;
        /// The whole element: label and arrow part.
        virtual wxRect getRect() = 0;
        virtual void setRect(const wxRect& rect) = 0;
        virtual void setSize(const wxSize& size) = 0;
        virtual wxSize getSize() = 0;
        virtual wxRect getArrowRect() = 0;
        virtual void setArrowRect(const wxRect& rect) = 0;
        /// The path element it shows; null for the icon.
        virtual peru::P<IQuickFileSystemNavigatorItem> getItem() = 0;
    };
    class CMeasuredItem;
    class CIconItem;
    class CPopupMenuRefData;

    /// The first menu id of the sub-folder menu; entries run up from it.
    static constexpr int kFirstMenuId = 13431;
    /// The most entries a sub-folder menu holds.
    static constexpr int kMaxMenuEntries = 1000;

    CQuickFileSystemNavigatorWindow(wxWindow* parent, wxWindowID id,
                                    const wxPoint& pos = wxDefaultPosition,
                                    const wxSize& size = wxDefaultSize, long style = 0,
                                    const wxString& name = wxPanelNameStr);
    ~CQuickFileSystemNavigatorWindow() override;

    /// The path (`IQuickFileSystemNavigatorItem` elements), top first; the
    /// last is the current folder, whose icon goes in front.
    void setPath(peru::IArray* path);
    void addListener(IQuickFileSystemNavigatorPanelListener* listener);
    void removeListener(IQuickFileSystemNavigatorPanelListener* listener);

    /// The laid-out elements (`IMeasuredItem`), icon first when there is one.
    peru::IArray* getElements() { return m_elements.get(); }
    /// Fills `menu` with the sub-folders of `element` (at most 1000) and
    /// remembers them; false when the element has no URI or file system.
    bool buildSubFolderMenu(IMeasuredItem* element, wxMenu& menu);
    /// The menu ids of the open sub-folder menu.
    int32_t getMenuEntryCount() { return m_menuRefs->getCount(); }

    // The strip's colours.
    static const wxColour kGradientTop, kGradientBottom, kBackground, kBorder, kHotBorder,
        kArrowHotBorder, kHotUpper, kColdUpper, kHotLower, kColdLower;
    /// A colour with red, green and blue times 0.9, cut to whole numbers.
    static wxColour pressedShade(const wxColour& colour);

protected:
    void onPaint(wxPaintEvent& event);
    void onSize(wxSizeEvent& event);
    void onLeftUp(wxMouseEvent& event);
    void onLeftDown(wxMouseEvent& event);
    void onMotion(wxMouseEvent& event);
    void onLeave(wxMouseEvent& event);
    void onMenuChosen(wxCommandEvent& event);

    void paint(wxDC& dc);
    void layOut(wxDC& dc);
    void showSubFolderMenu(const wxPoint& position, IMeasuredItem* element);
    IMeasuredItem* elementAt(int32_t index);

private:
    peru::P<peru::IArray> m_menuRefs;
    peru::P<peru::IArray> m_elements;
    int m_margin = 5;
    wxColour m_textColour;
    wxBitmap m_arrowRight;
    wxBitmap m_arrowRightGrey;
    wxBitmap m_arrowDown;
    std::vector<IQuickFileSystemNavigatorPanelListener*> m_listeners;
    int32_t m_hover = -1;
    bool m_hoverArrow = false;
    bool m_pressed = false;
    bool m_menuOpen = false;
};

}  // namespace common::components::wx
