// graphics/components/editor_menus.cpp: the editor's context menu, the menu
// fillers a host puts into its own menu bar, and the tool bar. The items only
// carry command ids; editor_commands.cpp routes them.
#include "graphics/components/editor.h"

#include <wx/menu.h>
#include <wx/toolbar.h>

#include "graphics/animation/i_animation_element.h"
#include "graphics/components/graphic_control.h"
#include "graphics/components/graphic_controls.h"
#include "graphics/element_types.h"
#include "graphics/graphic_image.h"
#include "graphics/menu_items.h"
#include "graphics/units.h"
#include "peru/cast.h"
#include "peru/wxutil/key_states.h"
#include "peru/wxutil/wx_string.h"

namespace graphics::components {

namespace {

/// Arrange records beyond this would reach the acquire commands' ids.
constexpr int kMaxArrangePresets = kCmdLastArrangePreset - kCmdFirstArrangePreset + 1;

wxString menuText(const char* key, const char* english) { return wxutil::localizeWx(key, english); }

/// The picture of an element type, as menus show commands that add one.
wxBitmap commandBitmap(int elementType) {
    // A type without a picture yields the invalid `wxNullBitmap`, so a caller that cannot do
    // without a picture must test `IsOk`.
    const wxBitmap* bitmap = getSkinManager()->getElementTypeBitmap(elementType);
    return bitmap ? *bitmap : wxNullBitmap;
}

// An empty selection counts as no text selection; otherwise the loop would find no objection and
// the conversion would be offered with nothing to convert.
bool isTextSelection(const std::vector<peru::P<CGraphicElement>>& selection) {
    if (selection.empty())
        return false;
    for (const auto& element : selection)
        if (element->getType() != kTypeText)
            return false;
    return true;
}

// Tells whether grouping would still change something. With A and B in one group and C outside,
// the pair A and C makes it true; when every pair shares a group it is false, as it is for fewer
// than two elements.
bool someUngroupedPair(const std::vector<peru::P<CGraphicElement>>& selection) {
    for (size_t i = 0; i < selection.size(); ++i)
        for (size_t j = i + 1; j < selection.size(); ++j)
            if (!selection[i]->sharesGroupWith(selection[j]))
                return true;
    return false;
}

/// Left and top edges inside, right and bottom outside.
bool isInside(const SRect& rect, const SPoint& point) {
    // Of two controls that meet at x = 100, only the right one contains a point there, so a click
    // on the common edge is not counted for both.
    return point.x >= rect.x && point.x < rect.x + rect.width && point.y >= rect.y &&
           point.y < rect.y + rect.height;
}

/// The control's label; a control without one by its place, since the toolkit
/// takes no empty label on an item of its own id.
wxString arrangePresetLabel(CGraphicControl& control) {
    const wxString label = control.getLabel();
    if (!label.empty())
        return label;
    // The casts cut off the fraction: a control at (12.7, 40.2) is shown as "12, 40".
    const SRect box = control.getBoundingRect();
    return wxString::Format("%d, %d", int(box.x), int(box.y));
}

}  // namespace

// Fills an empty menu from the styles, the selection and the state of the document. The click,
// given in view coordinates, is kept in document coordinates as `m_insertionPoint`, which
// `appendArrangeMenu` reads later on. A locked editor gets no items, though the point is stored
// and the old presets are dropped all the same.
void CEditor::buildContextMenu(wxMenu* menu, int x, int y) {
    m_insertionPoint = getTransform().inverse().transformPoint(SPoint(x, y));
    const peru::P<CGraphicElement> first = m_selection.empty() ? nullptr : m_selection.front();
    // Ids of arrange items are positions in this list, so it has to start empty for each new menu.
    m_arrangePresets.clear();
    if (m_locked)
        return;
    peru::P<CGraphicContainer> document = getDocument();
    // The first selected element speaks for the whole selection here, also when several are
    // selected.
    const bool editable = first && (first->getStateFlags() & kStateEditable);
    // The host's entries for an element come before all of the editor's own.
    if (editable && hasStyle(kStyleEdit) && m_listener)
        m_listener->extendElementMenu(menu);

    if (hasStyle(kStyleInsert)) {
        auto* insert = new wxMenu;
        appendMenuItem(insert, kCmdAddText, menuText("graphics.CEditor.AddTextMenu", "Text"),
                       modifyMenuBitmap(commandBitmap(kTypeText)));
        appendMenuItem(insert, kCmdAddTextCircle,
                       menuText("graphics.CEditor.AddTextCircleMenu", "Circular Text"),
                       modifyMenuBitmap(commandBitmap(kTypeTextCircle)));
        appendMenuItem(insert, kCmdAddTable, menuText("graphics.GraphicElementType.Table", "Table"),
                       modifyMenuBitmap(commandBitmap(kTypeTable)));
        appendMenuItem(insert, kCmdAddImage, getCommandLabel(kCmdAddImage, wxString()),
                       modifyMenuBitmap(commandBitmap(kTypeImage)));
        if (hasStyle(kStyleInsertShape))
            appendMenuItem(insert, kCmdAddShape, getCommandLabel(kCmdAddShape, wxString()),
                           modifyMenuBitmap(commandBitmap(kTypeShape)));
        if (hasStyle(kStyleInsertAnimation))
            appendMenuItem(insert, kCmdAddAnimation, getCommandLabel(kCmdAddAnimation, wxString()),
                           modifyMenuBitmap(commandBitmap(kTypeAnimation)));
        // A mirror reflects the selection, and `addMirrorForSelection` returns null without one,
        // so the item appears only when something is selected.
        if (hasStyle(kStyleInsertMirror) && !m_selection.empty())
            appendMenuItem(insert, kCmdAddMirror, getCommandLabel(kCmdAddMirror, wxString()),
                           modifyMenuBitmap(commandBitmap(kTypeMirror)));
        // Here the host adds to the end of the Insert submenu, not to the context menu itself.
        if (m_listener)
            m_listener->extendMenu(insert);
        appendSubMenu(menu, insert, menuText("graphics.CEditor.InsertMenu", "&Insert"),
                      modifyMenuBitmap(commandBitmap(kTypeText)));
        // Acquire stands beside Insert as a submenu of its own, but only when inserting is allowed
        // as well.
        if (hasStyle(kStyleAcquire))
            appendAcquireMenu(menu);
        appendMenuSeparator(menu);
    }

    if (isTextSelection(m_selection))
        appendMenuItem(menu, kCmdConvertToTextCircle,
                       menuText("graphics.CEditor.ConvertToCircleText", "Convert to Circular Text"),
                       menuBitmap("16x16_Concav.png"));
    // Both items can appear together: with two grouped elements and a loose third one, there is a
    // group to dissolve and a pair still to join.
    if (hasStyle(kStyleGroup) && m_selection.size() >= 2) {
        if (!getSelectionGroups(true).empty())
            appendMenuItemText(menu, kCmdUngroup,
                               menuText("graphics.CEditor.GroupSelecttion", "Ungroup elements"));
        if (someUngroupedPair(m_selection))
            appendMenuItemText(menu, kCmdGroup,
                               menuText("graphics.CEditor.UngroupSelection", "Group elements"));
    }

    // A selected background can be reloaded even without the background style. With nothing
    // selected the style is needed, and with another element selected neither of these two items
    // appears.
    if ((first && first->hasTag("background")) || (hasStyle(kStyleBackground) && !first)) {
        appendMenuItem(menu, kCmdLoadBackground,
                       menuText("graphics.CEditor.EditBackgroundMenu", "&Load Background"),
                       menuBitmap("16x16_background.png"));
        if (document && document->hasElementWithTag("background"))
            appendMenuItem(menu, kCmdClearBackground,
                           menuText("graphics.CEditor.ClearBackgroundMenu", "&Clear Background"),
                           menuBitmap("16x16_clear_background.png"));
        appendMenuSeparator(menu);
    }
    // Leaves out an image that is the background already, and an empty one, which has no picture
    // to use.
    if (hasStyle(kStyleBackground) && first && first->getType() == kTypeImage &&
        !first->hasTag("background") && !first->isEmpty())
        appendMenuItem(menu, kCmdUseAsBackground,
                       menuText("graphics.CEditor.UseAsBackgroundMenu", "Use as background"),
                       menuBitmap("16x16_background.png"));

    if (editable) {
        // These commands concern one element, so they disappear as soon as a second one is
        // selected.
        if (m_selection.size() == 1) {
            if (hasStyle(kStyleEdit))
                appendMenuItem(menu, kCmdEdit, menuText("graphics.CEditor.EditMenu", "&Edit"),
                               menuBitmap("16x16_edit.png"));
            // The query gives null for an element without the interface, and an animated type may
            // still hold no animation. Only one of Stop and Play is shown, by the state at the
            // moment the menu is built.
            if (auto* animated = peru::query<animation::IAnimationElement>(first.get());
                animated && animated->hasAnimation()) {
                menu->AppendSeparator();
                if (animated->isAnimationRunning())
                    appendMenuItem(menu, kCmdStop, getCommandLabel(kCmdStop, wxString()),
                                   menuBitmap("16x16_stop_normal.png"));
                else
                    appendMenuItem(menu, kCmdPlay, getCommandLabel(kCmdPlay, wxString()),
                                   menuBitmap("16x16_play_normal.png"));
            }
            if (hasStyle(kStyleProperties)) {
                menu->AppendSeparator();
                appendMenuItemText(
                    menu, kCmdMoveResize,
                    menuText("graphics.CEditor.MoveResizeProperties", "&Properties"));
                menu->AppendSeparator();
            }
            // Needs an image that really holds a bitmap, since its size is what the placeholder is
            // fitted to.
            auto* image = peru::query<CGraphicImage>(first.get());
            if (image && image->getBitmap() && hasStyle(kStyleFitPlaceholder))
                appendMenuItemText(
                    menu, kCmdFitPlaceholder,
                    menuText("graphics.CEditor.FitToBitmapMenu", "Fit placeholder to image"));
        }
        // Without the test, a menu that is still empty would begin with a separator.
        if (menu->GetMenuItemCount() > 0)
            appendMenuSeparator(menu);
        if (hasStyle(kStyleClear)) {
            appendMenuItem(menu, kCmdClear, menuText("graphics.CEditor.ClearMenu", "&Clear"),
                           menuBitmap("16x16_clear_content.png"));
            appendMenuSeparator(menu);
        }
        // A single element has nothing to be in front of or behind.
        if (document && document->getCount() > 1) {
            if (hasStyle(kStyleToFront))
                appendMenuItem(menu, kCmdToFront,
                               menuText("graphics.CEditor.ToFrontMenu", "&Send to front"),
                               menuBitmap("16_16_frontbutton.png"));
            if (hasStyle(kStyleToBack))
                appendMenuItem(menu, kCmdToBack,
                               menuText("graphics.CEditor.ToBackMenu", "&Send to back"),
                               menuBitmap("16x16_backbutton.png"));
            appendMenuSeparator(menu);
        }
        if (!m_selection.empty()) {
            // The styles decide which directions are offered, the selection whether it can be
            // turned at all; both must agree. Mirroring below works the same way.
            if (canRotateSelection()) {
                if (hasStyle(kStyleRotateLeft))
                    appendMenuItem(menu, kCmdRotateLeft,
                                   menuText("graphics.CEditor.RotateLeftMenu", "Rotate Left"),
                                   menuBitmap("16x16_RotateLeft.png"));
                if (hasStyle(kStyleRotateRight))
                    appendMenuItem(menu, kCmdRotateRight,
                                   menuText("graphics.CEditor.RotateRightMenu", "Rotate Right"),
                                   menuBitmap("16x16_RotateRight.png"));
            }
            if (canMirrorSelection()) {
                // Flip vertical goes with the `mirror_x` picture and flip horizontal with
                // `mirror_y`, here as in the element menu and the tool bar.
                if (hasStyle(kStyleFlipVertical))
                    appendMenuItem(menu, kCmdFlipVertical,
                                   menuText("graphics.CEditor.MirrorXMenu", "Flip vertical"),
                                   menuBitmap("16x16_mirror_x.png"));
                if (hasStyle(kStyleFlipHorizontal))
                    appendMenuItem(menu, kCmdFlipHorizontal,
                                   menuText("graphics.CEditor.MirrorYMenu", "Flip horizontal"),
                                   menuBitmap("16x16_mirror_y.png"));
            }
            appendMenuSeparator(menu);
        }
        // The arrange submenu shows only while Shift is held as the menu is built, and only with
        // reference controls to arrange by. `appendArrangeMenu` uses the container without a test
        // of its own and relies on this one.
        if (hasStyle(kStyleArrange) && m_referenceContainer && !m_referenceContainer->isEmpty() &&
            wxutil::isShiftKeyDown()) {
            appendArrangeMenu(menu);
            if (menu->GetMenuItemCount() > 0)
                appendMenuSeparator(menu);
        }
    }

    // From here on the items no longer depend on `editable`. Cut, Copy and Duplicate stay visible
    // without a selection, but greyed out.
    if (hasStyle(kStyleCut))
        createMenuItem(menu, kCmdCut, menuText("graphics.CEditor.CutMenu", "Cut"), "Ctrl+X",
                       menuBitmap("16x16_Cut.png"))
            ->Enable(bool(first));
    if (hasStyle(kStyleCopy))
        createMenuItem(menu, kCmdCopy, menuText("graphics.CEditor.CopyMenu", "Copy"), "Ctrl+C",
                       menuBitmap("16x16_Copy.png"))
            ->Enable(bool(first));
    // Paste depends on what the clipboard offers, not on the selection.
    if (hasStyle(kStylePaste))
        createMenuItem(menu, kCmdPaste, menuText("graphics.CEditor.PasteMenu", "Paste"), "Ctrl+V",
                       menuBitmap("16x16_Paste from Clipboard.png"))
            ->Enable(clipboardOffersPaste());
    if (hasStyle(kStyleDuplicate))
        createMenuItem(menu, kCmdDuplicate, menuText("graphics.CEditor.DuplicateMenu", "Duplicate"),
                       "Ctrl+D", menuBitmap("16x16_duplicate.png"))
            ->Enable(bool(first));
    if (hasStyle(kStyleDelete))
        createMenuItem(menu, kCmdDelete, menuText("graphics.CEditor.DeleteMenu", "&Delete"),
                       "Delete", menuBitmap("16x16_Remove (Delete).png"));
}

// Does not test `kStyleAcquire`; both callers do so before. Acquiring a background needs the
// background style in addition.
void CEditor::appendAcquireMenu(wxMenu* menu) {
    auto* acquire = new wxMenu;
    appendMenuItem(acquire, kCmdAcquireImage, getCommandLabel(kCmdAcquireImage, wxString()),
                   modifyMenuBitmap(commandBitmap(kTypeImage)));
    if (hasStyle(kStyleBackground))
        appendMenuItem(acquire, kCmdAcquireBackground,
                       getCommandLabel(kCmdAcquireBackground, wxString()),
                       menuBitmap("16x16_background.png"));
    // `AppendSubMenu` makes the parent menu the owner of the submenu, which is why the bare `new`
    // above has no matching delete. The picture can only be set on the item it returns, and is
    // left out when it is not valid.
    wxMenuItem* item =
        menu->AppendSubMenu(acquire, menuText("graphics.CEditor.AcquireMenu", "Acquire"));
    const wxBitmap picture = menuBitmap("16x16_acquire.png");
    if (picture.IsOk())
        item->SetBitmap(picture);
}

// Builds one submenu for each arrange type, each listing the reference controls. Every entry is
// recorded in `m_arrangePresets`, and its place there gives the command id. Relies on
// `buildContextMenu` having emptied that list and stored the click in `m_insertionPoint`.
void CEditor::appendArrangeMenu(wxMenu* menu) {
    auto* arrangeMenu = new wxMenu;
    menu->AppendSubMenu(arrangeMenu, menuText("graphics.CEditor.ArrangeMenu", "&Arrange"));
    // Walks the types by number, so the values from the first to the last must follow one another
    // without gaps.
    for (int32_t type = kArrangeCenter; type <= kArrangeFitHorizontal; ++type) {
        auto* typeMenu = new wxMenu;
        arrangeMenu->AppendSubMenu(typeMenu, ArrangeTypeToStr(type));
        auto addPreset = [&](const peru::P<CGraphicControl>& control) {
            // The limit counts the entries of all types together, so when it is reached it is the
            // later types that get fewer controls or none.
            if (int(m_arrangePresets.size()) >= kMaxArrangePresets)
                return;
            // Recorded before the id is formed: the first preset makes the size 1 and gets
            // `kCmdFirstArrangePreset`, the third gets that plus 2. An id minus
            // `kCmdFirstArrangePreset` is thus the index in the list. The rectangle is kept, not
            // the control, so the entry stands for the bounds the control had when the menu was
            // built.
            m_arrangePresets.emplace_back(type, control->getBoundingRect());
            typeMenu->Append(kCmdFirstArrangePreset - 1 + int(m_arrangePresets.size()),
                             arrangePresetLabel(*control));
        };
        // Those under the click first, then a separator and the others.
        bool addedUnder = false;
        const int count = m_referenceContainer->getCount();
        for (int i = 0; i < count; ++i) {
            peru::P<CGraphicControl> control = m_referenceContainer->getControlAt(i);
            if (isInside(control->getBoundingRect(), m_insertionPoint)) {
                addPreset(control);
                addedUnder = true;
            }
        }
        // The separator waits for the first control that is not under the click, so none is left
        // dangling when there is no such control. With controls A, B and C and a click in B, the
        // submenu reads B, separator, A, C.
        bool separated = false;
        for (int i = 0; i < count; ++i) {
            peru::P<CGraphicControl> control = m_referenceContainer->getControlAt(i);
            if (isInside(control->getBoundingRect(), m_insertionPoint))
                continue;
            if (addedUnder && !separated) {
                appendMenuSeparator(typeMenu);
                separated = true;
            }
            addPreset(control);
        }
    }
}

// The items of the base view come first; the editor only adds the zoom to its selection.
void CEditor::appendMenuItems(wxMenu* menu) {
    CView::appendMenuItems(menu);
    appendMenuItem(menu, kCmdZoomSelection, getCommandLabel(kCmdZoomSelection, wxString()),
                   menuBitmap("16x16_Zoom_Selection.png"));
}

void CEditor::appendEditMenuItems(wxMenu* menu) {
    struct SItem {
        uint32_t style;  // 0: always
        int id;
        const char* accelerator;
        const char* art;
    };
    // A style of 0 marks the commands that every editor has: undo, redo and select all. Any other
    // item is left out entirely, not greyed, when its style is missing.
    auto add = [&](const SItem& item) {
        if (item.style == 0 || hasStyle(item.style))
            appendMenuItem(menu, item.id, getCommandLabel(item.id, item.accelerator),
                           menuBitmap(item.art));
    };
    add({0, kCmdUndo, "Ctrl+Z", "16x16_Undo.png"});
    add({0, kCmdRedo, "Ctrl+Y", "16x16_Redo.png"});
    appendMenuSeparator(menu);
    add({kStyleCut, kCmdCut, "Ctrl+X", "16x16_Cut.png"});
    add({kStyleCopy, kCmdCopy, "Ctrl+C", "16x16_Copy.png"});
    add({kStylePaste, kCmdPaste, "Ctrl+V", "16x16_Paste from Clipboard.png"});
    add({kStyleDuplicate, kCmdDuplicate, "Ctrl+D", "16x16_duplicate.png"});
    // Tied to the same styles as the four items above, so that their separator goes when they do.
    if (hasStyle(kStyleCut | kStyleCopy | kStylePaste | kStyleDuplicate))
        appendMenuSeparator(menu);
    add({kStyleDelete, kCmdDelete, "Delete", "16x16_Remove (Delete).png"});
    if (hasStyle(kStyleDelete))
        appendMenuSeparator(menu);
    add({0, kCmdSelectAll, "Ctrl+A", "16x16_SelectAll.png"});
}

// Puts the insert commands straight into the host's menu, without the submenu that the context
// menu uses. It does not look at the selection and has no mirror command, which would need one.
void CEditor::appendInsertMenuItems(wxMenu* menu) {
    if (!hasStyle(kStyleInsert))
        return;
    // The label comes from the command id, so the text is the same wherever the command is shown;
    // an empty accelerator means the item has none.
    auto add = [&](int id, const wxString& accelerator, int elementType) {
        appendMenuItem(menu, id, getCommandLabel(id, accelerator),
                       modifyMenuBitmap(commandBitmap(elementType)));
    };
    add(kCmdAddText, "Ctrl+T", kTypeText);
    add(kCmdAddTextCircle, wxString(), kTypeTextCircle);
    add(kCmdAddImage, wxString(), kTypeImage);
    if (hasStyle(kStyleInsertShape))
        add(kCmdAddShape, wxString(), kTypeShape);
    add(kCmdAddTable, wxString(), kTypeTable);
    if (hasStyle(kStyleInsertAnimation))
        add(kCmdAddAnimation, wxString(), kTypeAnimation);
    if (hasStyle(kStyleAcquire))
        appendAcquireMenu(menu);
    // The same call that extends the Insert submenu of the context menu, so a host's own insert
    // commands turn up in both places.
    if (m_listener)
        m_listener->extendMenu(menu);
}

// Goes by the styles alone and never looks at the selection, so the items are the same whatever is
// selected.
void CEditor::appendElementMenuItems(wxMenu* menu) {
    auto add = [&](int id, const wxString& accelerator, const char* art) {
        appendMenuItem(menu, id, getCommandLabel(id, accelerator), menuBitmap(art));
    };
    if (hasStyle(kStyleEdit))
        add(kCmdEdit, wxString(), "16x16_edit.png");
    // Play and stop both appear, where the context menu picks one by the running state.
    if (hasStyle(kStyleInsertAnimation)) {
        appendMenuSeparator(menu);
        add(kCmdPlay, wxString(), "16x16_play_normal.png");
        add(kCmdStop, wxString(), "16x16_stop_normal.png");
    }
    if (hasStyle(kStyleClear)) {
        appendMenuSeparator(menu);
        add(kCmdClear, wxString(), "16x16_clear_content.png");
    }
    // The combined styles decide whether the block and its separator appear; each command is then
    // tested by itself, since an editor may have only one of them.
    if (hasStyle(kStyleToFront | kStyleToBack)) {
        appendMenuSeparator(menu);
        if (hasStyle(kStyleToFront))
            add(kCmdToFront, "Ctrl+F", "16_16_frontbutton.png");
        if (hasStyle(kStyleToBack))
            add(kCmdToBack, "Ctrl+B", "16x16_backbutton.png");
    }
    if (hasStyle(kStyleRotateLeft | kStyleRotateRight | kStyleFlipVertical |
                 kStyleFlipHorizontal)) {
        appendMenuSeparator(menu);
        if (hasStyle(kStyleRotateLeft))
            add(kCmdRotateLeft, "Ctrl+L", "16x16_RotateLeft.png");
        if (hasStyle(kStyleRotateRight))
            add(kCmdRotateRight, "Ctrl+R", "16x16_RotateRight.png");
        if (hasStyle(kStyleFlipVertical))
            add(kCmdFlipVertical, "Ctrl+Shift+W", "16x16_mirror_x.png");
        if (hasStyle(kStyleFlipHorizontal))
            add(kCmdFlipHorizontal, "Ctrl+W", "16x16_mirror_y.png");
    }
    if (hasStyle(kStyleBackground)) {
        appendMenuSeparator(menu);
        // Clearing is listed whether or not the document has a background, unlike in the context
        // menu.
        add(kCmdLoadBackground, wxString(), "16x16_background.png");
        add(kCmdClearBackground, wxString(), "16x16_clear_background.png");
    }
}

// Apart from the acquire tool, the editor's own tools are added without regard to its styles. The
// tools of the base view go in the middle, between deleting and zooming to the selection.
void CEditor::appendToolBarItems(wxToolBar* toolBar) {
    auto tool = [&](int id, const char* art) {
        addToolBarTool(toolBar, id, getCommandLabel(id, wxString()), toolBitmap(art));
    };
    tool(kCmdUndo, "16x16_Undo.png");
    tool(kCmdRedo, "16x16_Redo.png");
    toolBar->AddSeparator();
    tool(kCmdCut, "16x16_Cut.png");
    tool(kCmdCopy, "16x16_Copy.png");
    tool(kCmdPaste, "16x16_Paste from Clipboard.png");
    tool(kCmdDuplicate, "16x16_duplicate.png");
    toolBar->AddSeparator();
    tool(kCmdDelete, "16x16_Remove (Delete).png");
    toolBar->AddSeparator();
    CView::appendToolBarItems(toolBar);
    tool(kCmdZoomSelection, "16x16_Zoom_Selection.png");
    toolBar->AddSeparator();
    tool(kCmdToFront, "16_16_frontbutton.png");
    tool(kCmdToBack, "16x16_backbutton.png");
    toolBar->AddSeparator();
    tool(kCmdRotateLeft, "16x16_RotateLeft.png");
    tool(kCmdRotateRight, "16x16_RotateRight.png");
    tool(kCmdFlipVertical, "16x16_mirror_x.png");
    tool(kCmdFlipHorizontal, "16x16_mirror_y.png");
    if (hasStyle(kStyleAcquire)) {
        toolBar->AddSeparator();
        // A tool needs a valid bitmap, while a menu item can do without. If the image type has no
        // picture, one of 16 by 16 takes its place.
        wxBitmap picture = commandBitmap(kTypeImage);
        addToolBarTool(toolBar, kCmdAcquireImage, getCommandLabel(kCmdAcquireImage, wxString()),
                       picture.IsOk() ? picture : wxBitmap(16, 16));
    }
}

}  // namespace graphics::components
