/*
 * Paints a folder path as a row of buttons, each with an arrow that opens a menu of sub-folders.
 * setPath rebuilds the elements without positions; the next paint measures them, and the mouse
 * handlers then test against the rectangles stored there. Hover and pressed state is kept as an
 * index and flags that paint reads, so handlers change the flags and request a repaint. A click
 * reports navigate for a label or editRequested for empty space, while an arrow fills a menu whose
 * entries are matched to their folders by menu id.
 */
#include "common/components/wx/quick_file_system_navigator_window.h"

#include <algorithm>

#include <wx/dcbuffer.h>
#include <wx/dcmemory.h>
#include <wx/image.h>
#include <wx/menu.h>
#include <wx/settings.h>
#include <wx/utils.h>

#include "common/components/wx/icon_bitmaps.h"
#include "peru/array.h"
#include "peru/cast.h"
#include "peru/exception.h"
#include "peru/i_icon.h"
#include "peru/uri.h"
#include "peru/wxutil/wx_string.h"

namespace common::components::wx {

using peru::P;

const wxColour CQuickFileSystemNavigatorWindow::kGradientTop("#FFFFFF");
const wxColour CQuickFileSystemNavigatorWindow::kGradientBottom("#D2E0F0");
const wxColour CQuickFileSystemNavigatorWindow::kBackground("#FFFFFF");
const wxColour CQuickFileSystemNavigatorWindow::kBorder("#828790");
// The hot colours mark the part under the pointer. With the pointer on an arrow, the label beside
// it gets the cold fill and the arrow border colour, while the arrow itself stays hot.
const wxColour CQuickFileSystemNavigatorWindow::kHotBorder("#3C7FB1");
const wxColour CQuickFileSystemNavigatorWindow::kArrowHotBorder("#8E8F8F");
const wxColour CQuickFileSystemNavigatorWindow::kHotUpper("#E4F4FD");
const wxColour CQuickFileSystemNavigatorWindow::kColdUpper("#F0F0F0");
const wxColour CQuickFileSystemNavigatorWindow::kHotLower("#ABDCF7");
const wxColour CQuickFileSystemNavigatorWindow::kColdLower("#D0D0D0");

/// One folder of the path: its name as the label.
class CQuickFileSystemNavigatorWindow::CMeasuredItem : public peru::CObject,
                                                       public virtual IMeasuredItem {
public:
    explicit CMeasuredItem(const P<IQuickFileSystemNavigatorItem>& item) : m_item(item) {}
    wxSize measure(wxDC& dc) override {
        return dc.GetTextExtent(wxutil::toWxString(m_item->getName()));
    }
    void draw(wxDC& dc, int x, int y) override {
        dc.DrawText(wxutil::toWxString(m_item->getName()), x, y);
    }
    bool isClickable() override { return true; }
    // A new item has a rectangle of width zero. layOut gives it at least 17 pixels, even for an
    // empty name, so it is measured only once.
    bool isMeasured() override { return m_rect.width > 0; }
    wxRect getRect() override { return m_rect; }
    void setRect(const wxRect& rect) override { m_rect = rect; }
    void setSize(const wxSize& size) override { m_size = size; }
    // The size of the text alone; the rectangle from getRect also covers the arrow.
    wxSize getSize() override { return m_size; }
    wxRect getArrowRect() override { return m_arrowRect; }
    void setArrowRect(const wxRect& rect) override { m_arrowRect = rect; }
    P<IQuickFileSystemNavigatorItem> getItem() override { return m_item; }
    peru::String getName() override { return m_item->getName(); }
    P<peru::IFileSystem> getFileSystem() override { return m_item->getFileSystem(); }
    P<peru::IIconFactory> getIconFactory() override { return m_item->getIconFactory(); }
    P<peru::IURI> getURI() override { return m_item->getURI(); }

private:
    wxRect m_rect;
    wxRect m_arrowRect;
    wxSize m_size;
    P<IQuickFileSystemNavigatorItem> m_item;
};

/// The current folder's icon in front of the buttons: no reaction, no menu.
class CQuickFileSystemNavigatorWindow::CIconItem : public peru::CObject,
                                                   public virtual IMeasuredItem {
public:
    explicit CIconItem(const wxBitmap& bitmap) : m_bitmap(bitmap) {}
    wxSize measure(wxDC&) override { return m_bitmap.GetSize(); }
    // Drawn without a mask, because the background colour is already part of the bitmap.
    void draw(wxDC& dc, int x, int y) override { dc.DrawBitmap(m_bitmap, x, y, false); }
    // Makes onMotion pass over the icon, so it never becomes the hovered element, and makes paint
    // give it the grey arrow.
    bool isClickable() override { return false; }
    bool isMeasured() override { return m_rect.width > 0; }
    wxRect getRect() override { return m_rect; }
    void setRect(const wxRect& rect) override { m_rect = rect; }
    // Ignored, since getSize answers from the bitmap itself.
    void setSize(const wxSize&) override {}
    wxSize getSize() override { return m_bitmap.GetSize(); }
    wxRect getArrowRect() override { return wxRect(); }
    void setArrowRect(const wxRect&) override {}
    P<IQuickFileSystemNavigatorItem> getItem() override { return nullptr; }
    peru::String getName() override { return peru::String(u""); }
    P<peru::IFileSystem> getFileSystem() override { return nullptr; }
    P<peru::IIconFactory> getIconFactory() override { return nullptr; }
    P<peru::IURI> getURI() override { return nullptr; }

private:
    wxBitmap m_bitmap;
    wxRect m_rect;
};

/// One entry of an open sub-folder menu.
class CQuickFileSystemNavigatorWindow::CPopupMenuRefData : public peru::CObject {
public:
    // Holds references to all that navigate needs, so a menu choice does not depend on the element
    // the menu was opened from.
    CPopupMenuRefData(const P<peru::IFileSystem>& fileSystem,
                      const P<peru::IIconFactory>& iconFactory, peru::IBase* uri)
        : fileSystem(fileSystem), iconFactory(iconFactory), uri(peru::cast<peru::IURI>(uri)) {}
    P<peru::IFileSystem> fileSystem;
    P<peru::IIconFactory> iconFactory;
    P<peru::IURI> uri;
};

namespace {

/// A triangle of opaque pixels: `runs[row]` pixels per row, from the left
/// or centred.
wxBitmap navigatorTriangle(int width, const std::vector<int>& runs, bool centred,
                           unsigned char grey) {
    const int height = int(runs.size());
    wxImage image(width, height);
    image.InitAlpha();
    for (int y = 0; y < height; ++y) {
        // With width 7 and runs 7, 5, 3, 1, the centred rows start at 0, 1, 2 and 3, which gives a
        // triangle pointing down. Uncentred rows all start at 0, and runs that grow and shrink
        // again point right.
        const int start = centred ? (width - runs[y]) / 2 : 0;
        for (int x = 0; x < width; ++x) {
            image.SetRGB(x, y, grey, grey, grey);
            image.SetAlpha(x, y, x >= start && x < start + runs[y] ? 255 : 0);
        }
    }
    return wxBitmap(image);
}

void drawTwoToneBox(wxDC& dc, const wxRect& box, const wxColour& border, const wxColour& upper,
                    const wxColour& lower) {
    dc.SetPen(wxPen(border, 1, wxPENSTYLE_SOLID));
    dc.SetBrush(wxBrush(upper, wxBRUSHSTYLE_SOLID));
    dc.DrawRectangle(box);
    dc.SetPen(wxPen(lower, 1, wxPENSTYLE_SOLID));
    dc.SetBrush(wxBrush(lower, wxBRUSHSTYLE_SOLID));
    // Covers the lower half inside the border. For a box 21 high it starts at row 10 and is 10
    // high, so it ends at row 19 and leaves the border in row 20 visible.
    dc.DrawRectangle(box.x + 1, box.y + box.height / 2, box.width - 2,
                     box.height - box.height / 2 - 1);
}

/// The shadow of a pressed button along its top and left edges.
void drawPressedShade(wxDC& dc, const wxRect& box) {
    // Smaller boxes have no room for three shaded rows and columns inside the border.
    if (box.height < 5 || box.width < 5)
        return;
    const unsigned char alphas[3] = {134, 68, 2};
    // The image is black from the start, so only its alpha needs setting. It is drawn one pixel in
    // from the box's top left corner.
    wxImage image(box.width - 2, box.height);
    image.InitAlpha();
    for (int y = 0; y < image.GetHeight(); ++y) {
        for (int x = 0; x < image.GetWidth(); ++x) {
            unsigned char alpha = y < 3 ? alphas[y] : 0;
            // The image's last row falls one pixel below the box, so the left shade stops before
            // it. Where the top and left shades meet, the stronger wins: at (1, 2) the alphas are
            // 68 and 2, giving 68.
            if (x < 3 && y < image.GetHeight() - 1)
                alpha = std::max(alpha, alphas[x]);
            image.SetAlpha(x, y, alpha);
        }
    }
    dc.DrawBitmap(wxBitmap(image), box.x + 1, box.y + 1, true);
}

}  // namespace

// Darkens each channel by a tenth, dropping the fraction: 240 becomes 216, and 228 becomes 205.
// The result is opaque.
wxColour CQuickFileSystemNavigatorWindow::pressedShade(const wxColour& colour) {
    return wxColour(static_cast<unsigned char>(colour.Red() * 0.9),
                    static_cast<unsigned char>(colour.Green() * 0.9),
                    static_cast<unsigned char>(colour.Blue() * 0.9), 255);
}

CQuickFileSystemNavigatorWindow::CQuickFileSystemNavigatorWindow(wxWindow* parent, wxWindowID id,
                                                                 const wxPoint& pos,
                                                                 const wxSize& size, long style,
                                                                 const wxString& name)
    : wxWindow(parent, id, pos, size, style, name),
      m_textColour(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNTEXT)) {
    // The window paints its whole area itself, so the system need not erase the background first;
    // this style is also what wxWidgets expects for buffered painting.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    peru::newArray(m_menuRefs);
    peru::newArray(m_elements);
    {
        // A memory DC is used to measure text before the window is ever painted. "Qq" has both a
        // tall letter and a descender, so its height suits a full line, with a margin above and
        // below.
        wxBitmap scratch(100, 100);
        wxMemoryDC dc(scratch);
        dc.SetFont(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT));
        SetMinSize(wxSize(-1, dc.GetTextExtent("Qq").GetHeight() + 2 * m_margin));
    }
    m_arrowRight = navigatorTriangle(4, {1, 2, 3, 4, 3, 2, 1}, false, 0);
    m_arrowRightGrey = navigatorTriangle(4, {1, 2, 3, 4, 3, 2, 1}, false, 126);
    m_arrowDown = navigatorTriangle(7, {7, 5, 3, 1}, true, 0);
    Bind(wxEVT_PAINT, &CQuickFileSystemNavigatorWindow::onPaint, this);
    Bind(wxEVT_SIZE, &CQuickFileSystemNavigatorWindow::onSize, this);
    Bind(wxEVT_LEFT_UP, &CQuickFileSystemNavigatorWindow::onLeftUp, this);
    Bind(wxEVT_LEFT_DOWN, &CQuickFileSystemNavigatorWindow::onLeftDown, this);
    Bind(wxEVT_MOTION, &CQuickFileSystemNavigatorWindow::onMotion, this);
    Bind(wxEVT_LEAVE_WINDOW, &CQuickFileSystemNavigatorWindow::onLeave, this);
    // One handler serves the whole id range; the id minus kFirstMenuId is the entry's index in
    // m_menuRefs.
    Bind(wxEVT_MENU, &CQuickFileSystemNavigatorWindow::onMenuChosen, this, kFirstMenuId,
         kFirstMenuId + kMaxMenuEntries);
}

CQuickFileSystemNavigatorWindow::~CQuickFileSystemNavigatorWindow() = default;

void CQuickFileSystemNavigatorWindow::addListener(IQuickFileSystemNavigatorPanelListener* listener) {
    m_listeners.push_back(listener);
}

void CQuickFileSystemNavigatorWindow::removeListener(
    IQuickFileSystemNavigatorPanelListener* listener) {
    auto found = std::find(m_listeners.begin(), m_listeners.end(), listener);
    if (found != m_listeners.end())
        m_listeners.erase(found);
}

// The result is borrowed from m_elements and lives only as long as the array keeps the element.
// Code that calls listeners must hold its own reference, because setPath clears the array.
CQuickFileSystemNavigatorWindow::IMeasuredItem*
CQuickFileSystemNavigatorWindow::elementAt(int32_t index) {
    return peru::cast<IMeasuredItem>(m_elements->get(index));
}

void CQuickFileSystemNavigatorWindow::setPath(peru::IArray* path) {
    m_elements->clear();
    // The hover index refers to the old elements and could point past the end of the new list.
    m_hover = -1;
    // A null path counts as empty.
    for (int32_t i = 0; path && i < path->getCount(); ++i) {
        P<IQuickFileSystemNavigatorItem> item =
            peru::cast<IQuickFileSystemNavigatorItem>(path->get(i));
        m_elements->add(peru::newObject<CMeasuredItem>(item).get());
    }
    // The current folder's icon, when it can be made.
    if (m_elements->getCount() > 0) {
        IMeasuredItem* current = elementAt(m_elements->getCount() - 1);
        try {
            P<peru::IURI> uri = current->getURI();
            P<peru::IFileSystem> fileSystem = current->getFileSystem();
            P<peru::IIconFactory> iconFactory = current->getIconFactory();
            // Each step may yield null, which ends the chain without an icon. Only the current
            // folder, the last element, gets one.
            P<peru::IFileObject> object =
                uri && fileSystem ? fileSystem->getFileObject(uri.get()) : nullptr;
            P<peru::IURI> iconURI = object ? object->getIconURI(true) : nullptr;
            P<peru::IIcon> icon =
                iconURI && iconFactory ? iconFactory->loadIcon(iconURI.get()) : nullptr;
            if (icon) {
                const wxBitmap bitmap =
                    drawIconBitmap(this, icon.get(), 16, kNoCheckBox,
                                   wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW));
                // Inserting at the front moves every folder up by one index but keeps the current
                // folder last, which other code relies on.
                m_elements->insert(0, peru::newObject<CIconItem>(bitmap).get());
            }
        } catch (const peru::CException&) {
            // No icon: the strip shows the buttons alone.
        }
    }
    Refresh();
}

// ---- Painting ----

void CQuickFileSystemNavigatorWindow::layOut(wxDC& dc) {
    int x = m_margin;
    const int y = m_margin;
    for (int32_t i = 0; i < m_elements->getCount(); ++i) {
        IMeasuredItem* element = elementAt(i);
        // Measured elements are skipped without advancing x. This works because setPath replaces
        // all elements at once, so a row is either wholly new or wholly measured.
        if (element->isMeasured())
            continue;
        const wxSize size = element->measure(dc);
        element->setSize(size);
        // The extra 17 pixels are a gap of 5 and an arrow of 12. A label 40 wide at x gets a
        // rectangle 57 wide, its arrow begins at x + 45, and the next element starts at x + 62.
        element->setRect(wxRect(x, y, size.GetWidth() + 17, size.GetHeight()));
        element->setArrowRect(wxRect(x + size.GetWidth() + 5, y, 12, size.GetHeight()));
        x += element->getRect().width + 5;
    }
}

void CQuickFileSystemNavigatorWindow::onPaint(wxPaintEvent&) {
    // Drawing goes into a buffer that is copied to the window when dc is destroyed, which avoids
    // flicker.
    wxBufferedPaintDC dc(this);
    paint(dc);
}

void CQuickFileSystemNavigatorWindow::paint(wxDC& dc) {
    dc.SetFont(*wxNORMAL_FONT);
    // Must follow SetFont, as the text is measured with the font it is drawn in.
    layOut(dc);
    const wxSize client = GetClientSize();
    dc.SetPen(wxPen(kBorder, 1, wxPENSTYLE_SOLID));
    dc.SetBrush(wxBrush(kBackground));
    dc.DrawRectangle(0, 0, client.GetWidth(), client.GetHeight());
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.GradientFillLinear(wxRect(2, 2, client.GetWidth() - 4, client.GetHeight() - 4), kGradientTop,
                          kGradientBottom, wxDOWN);
    for (int32_t i = 0; i < m_elements->getCount(); ++i) {
        IMeasuredItem* element = elementAt(i);
        const wxRect r = element->getRect();
        // The painted label reaches one margin beyond the element's rectangle at the left, top and
        // bottom, and ends where the arrow's hit area begins.
        const wxRect label(r.x - m_margin, r.y - m_margin, r.width + m_margin - 12,
                           r.height + 2 * m_margin);
        // Starts one pixel inside the label box so that the two share a border line instead of
        // showing a double one.
        const wxRect arrow(label.x + label.width - 1, label.y, m_margin / 2 + 12, label.height);
        const bool hovered = i == m_hover;
        // m_pressed is a single flag for the window; only the hovered element shows it.
        const bool pressed = hovered && m_pressed;
        if (hovered) {
            const wxColour upper = m_hoverArrow ? kColdUpper : kHotUpper;
            const wxColour lower = m_hoverArrow ? kColdLower : kHotLower;
            drawTwoToneBox(dc, label, m_hoverArrow ? kArrowHotBorder : kHotBorder,
                           m_pressed ? pressedShade(upper) : upper,
                           m_pressed ? pressedShade(lower) : lower);
            drawTwoToneBox(dc, arrow, kHotBorder, m_pressed ? pressedShade(kHotUpper) : kHotUpper,
                           m_pressed ? pressedShade(kHotLower) : kHotLower);
        }
        const wxBitmap& triangle =
            pressed ? m_arrowDown : (element->isClickable() ? m_arrowRight : m_arrowRightGrey);
        // Centres the triangle in the arrow box; a pressed button shifts it one pixel to the
        // right.
        const int triangleX =
            (arrow.width - triangle.GetWidth()) / 2 + arrow.x + (pressed ? 1 : 0);
        dc.DrawBitmap(triangle, triangleX, (client.GetHeight() - triangle.GetHeight()) / 2, true);
        dc.SetTextForeground(m_textColour);
        // Text and icon are drawn after the hover boxes, which would otherwise cover them, and are
        // centred by their own height within the label.
        element->draw(dc, r.x, (label.height - element->getSize().GetHeight()) / 2 + label.y);
        // The shade is blended over everything drawn so far, so it has to come last.
        if (pressed) {
            drawPressedShade(dc, label);
            drawPressedShade(dc, arrow);
        }
    }
}

void CQuickFileSystemNavigatorWindow::onSize(wxSizeEvent& event) {
    // The border and gradient depend on the client size, so the whole window is repainted, not
    // just the newly exposed part.
    Refresh();
    event.Skip();
}

// ---- Mouse ----

void CQuickFileSystemNavigatorWindow::onMotion(wxMouseEvent& event) {
    const wxPoint at = event.GetPosition();
    for (int32_t i = 0; i < m_elements->getCount(); ++i) {
        IMeasuredItem* element = elementAt(i);
        // Before the first paint the rectangles are empty and contain no point, so nothing can be
        // hovered yet.
        if (!element->getRect().Contains(at) || !element->isClickable())
            continue;
        const bool onArrow = element->getArrowRect().Contains(at);
        // Repaints only when the element or the part under the pointer changes, not on every
        // movement. Refresh merely queues the paint, so the state may be updated after it.
        if (onArrow != m_hoverArrow || i != m_hover)
            Refresh();
        m_hoverArrow = onArrow;
        m_hover = i;
        return;
    }
    // The pointer is over a gap, the icon or empty space; one repaint removes the highlight.
    if (m_hover >= 0) {
        m_hoverArrow = false;
        m_hover = -1;
        Refresh();
    }
}

void CQuickFileSystemNavigatorWindow::onLeave(wxMouseEvent&) {
    // The pointer leaves the window for the open menu. Keeping the state leaves the button drawn
    // as pressed until showSubFolderMenu resets it.
    if (m_menuOpen)
        return;
    m_hover = -1;
    m_pressed = false;
    Refresh();
}

void CQuickFileSystemNavigatorWindow::onLeftUp(wxMouseEvent&) {
    m_pressed = false;
    Refresh();
}

void CQuickFileSystemNavigatorWindow::onLeftDown(wxMouseEvent& event) {
    m_pressed = true;
    Refresh();
    // No button is hovered, so the click counts as a wish to edit the path. The icon ends up here
    // too, as it is never hovered.
    if (m_hover < 0) {
        for (IQuickFileSystemNavigatorPanelListener* listener : std::vector(m_listeners))
            listener->editRequested();
        return;
    }
    // Holds a reference, since a listener may set a new path during the calls below and so release
    // the element from the array.
    P<IMeasuredItem> element = elementAt(m_hover);
    if (m_hoverArrow) {
        // Paints the pressed state at once; the menu call that follows does not return until the
        // menu closes.
        Update();
        wxWindowDisabler disabler(this);
        showSubFolderMenu(event.GetPosition(), element.get());
        return;
    }
    // The copied list lets a listener register or remove listeners during the call.
    for (IQuickFileSystemNavigatorPanelListener* listener : std::vector(m_listeners))
        listener->navigate(element->getFileSystem().get(), element->getIconFactory().get(),
                           element->getURI().get());
}

// ---- Sub-folder menu ----

bool CQuickFileSystemNavigatorWindow::buildSubFolderMenu(IMeasuredItem* element, wxMenu& menu) {
    P<peru::IURI> uri = element->getURI();
    P<peru::IFileSystem> fileSystem = element->getFileSystem();
    P<peru::IIconFactory> iconFactory = element->getIconFactory();
    if (!uri || !fileSystem)
        return false;
    // The indexes of m_menuRefs must match the menu ids, so entries of an earlier menu have to go
    // first.
    m_menuRefs->clear();
    P<peru::IFileObjectCursor> cursor;
    // An empty URI stands for the top of the file system; the menu then lists the folders in its
    // first root object. Without roots the cursor stays null and the menu stays empty.
    if (uri->isEmpty()) {
        P<peru::IConstArray> roots = fileSystem->getRootObjects();
        if (roots && roots->getCount() > 0)
            cursor = fileSystem->createShellFolderCursor(
                peru::cast<peru::IURI>(const_cast<peru::IBase*>(roots->get(0))));
    } else {
        cursor = fileSystem->createShellFolderCursor(uri.get());
    }
    const wxColour background = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE);
    // The cursor is left after 1000 folders: a huge folder is never walked.
    while (cursor && m_menuRefs->getCount() < kMaxMenuEntries && cursor->moveToNext()) {
        if (!cursor->isFolder())
            continue;
        P<peru::IFileObject> entry = cursor->getFileObject();
        // An entry must pass both tests: the cursor calls it a folder, and its file object does
        // not call itself a file.
        if (!entry || entry->isFile())
            continue;
        P<peru::IURI> entryURI = entry->getURI();
        m_menuRefs->add(
            peru::newObject<CPopupMenuRefData>(fileSystem, iconFactory, entryURI.get()).get());
        // The reference was added just above, so count - 1 is its index: the first entry gets
        // kFirstMenuId, the second kFirstMenuId + 1.
        auto* menuItem = new wxMenuItem(&menu, kFirstMenuId + m_menuRefs->getCount() - 1,
                                        wxutil::toWxString(entry->getDisplayName()));
        P<peru::IURI> iconURI = cursor->getIconURI(false);
        P<peru::IIcon> icon;
        // Caught per entry, so one icon that fails to load does not cost the user the rest of the
        // menu.
        try {
            icon = iconURI && iconFactory ? iconFactory->loadIcon(iconURI.get()) : nullptr;
        } catch (const peru::CException&) {
            // The entry goes without an icon.
        }
        if (icon)
            menuItem->SetBitmap(drawIconBitmap(this, icon.get(), 16, kNoCheckBox, background));
        // From here on the menu owns the item and deletes it.
        menu.Append(menuItem);
    }
    return true;
}

void CQuickFileSystemNavigatorWindow::showSubFolderMenu(const wxPoint& position,
                                                        IMeasuredItem* element) {
    wxMenu menu;
    try {
        if (!buildSubFolderMenu(element, menu))
            return;
    } catch (const peru::CException&) {
        // A folder that cannot be listed has no menu.
        m_menuRefs->clear();
        return;
    }
    m_menuOpen = true;
    // Runs until the menu is closed. onMenuChosen has to look up its entry during this call,
    // because m_menuRefs is cleared right after it.
    PopupMenu(&menu, position);
    m_menuOpen = false;
    m_menuRefs->clear();
    // onLeave ignored the pointer while the menu was open, so the highlight is dropped here.
    m_hover = -1;
    m_pressed = false;
    Refresh();
}

void CQuickFileSystemNavigatorWindow::onMenuChosen(wxCommandEvent& event) {
    const int32_t index = event.GetId() - kFirstMenuId;
    // The bound id range is one wider than the largest menu, and a menu is usually shorter still,
    // so the index is checked against the entries present.
    if (index < 0 || index >= m_menuRefs->getCount())
        return;
    P<CPopupMenuRefData> entry = peru::cast<CPopupMenuRefData>(m_menuRefs->get(index));
    // Listeners get a clone, so the URI stored with the entry is not handed out.
    P<peru::IURI> uri = entry->uri ? entry->uri->clone() : nullptr;
    // An entry without a usable URI leads to the first root object of its file system, or to an
    // empty URI if there are no roots. Listeners therefore do not receive a null URI from here.
    if (!uri || uri->isEmpty()) {
        P<peru::IConstArray> roots = entry->fileSystem->getRootObjects();
        uri = roots && roots->getCount() > 0
                  ? peru::cast<peru::IURI>(const_cast<peru::IBase*>(roots->get(0)))->clone()
                  : peru::makeURI(peru::String(u""));
    }
    for (IQuickFileSystemNavigatorPanelListener* listener : std::vector(m_listeners))
        listener->navigate(entry->fileSystem.get(), entry->iconFactory.get(), uri.get());
}

}  // namespace common::components::wx
