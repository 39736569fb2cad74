// med/timeline/slideshow_track_list_box_menu.cpp: the slideshow timeline's context
// menu, its entries per item kind and the commands that go to the window.
#include "med/timeline/slideshow_track_list_box.h"

#include <wx/menu.h>

#include "graphics/i_menu_bar_icon_modifier.h"
#include "graphics/menu_items.h"
#include "graphics/skin_manager.h"
#include "med/core/localize.h"
#include "med/shell/movie_editor_app.h"
#include "med/timeline/i_tracklist_box_menu_listener.h"
#include "med/timeline/tracklist_box_copy_paste.h"
#include "med/timeline_items/track_list_box_blank_item.h"
#include "med/timeline_items/track_list_box_credits_item.h"
#include "med/timeline_items/track_list_box_music_item.h"
#include "med/timeline_items/track_list_box_subtitle_item.h"
#include "med/timeline_items/track_list_box_video_transition_item.h"
#include "med/widgets/skin_manager.h"
#include "med/widgets/skin_manager_bitmap.h"

namespace med {

namespace {

constexpr const char* kAddIcon = "16x16_video_add.png";
constexpr const char* kEditIcon = "16x16_video_beginend.png";
constexpr const char* kTransitionIcon = "16x16_transition_settings.png";
// Comes from the graphics skin manager, while the three icons above are looked up in the editor's
// skin.
constexpr const char* kDeleteIcon = "16x16_Remove (Delete).png";

}  // namespace

// Builds the menu for the item under the mouse. A null item is allowed and gives only the two add
// entries. The kinds are worked out once at the top, and the blocks below add their entries and
// separators from these flags.
void CSlideshowTrackListBox::fillContextMenu(CDynamicRowListBoxRowItem* item, wxMenu& menu,
                                             bool& show) {
    const bool subtitle = toTrackListBoxSubtitleItem(item) != nullptr;
    const bool transition = toTrackListBoxVideoTransitionItem(item) != nullptr;
    const bool credits = toTrackListBoxCreditsItem(item) || toTrackListBoxSubtitleCreditsItem(item);
    const bool blank = toTrackListBoxBlankItem(item) != nullptr;
    const bool music = dynamic_cast<CTrackListBoxMusicItem*>(item) != nullptr;

    const peru::P<graphics::IMenuBarIconModifier> modifier = getApp().getMenuBarIconModifier();
    // Yields an empty bitmap for a missing or invalid one, and the unchanged bitmap when the
    // application has no modifier.
    const auto modified = [&modifier](const wxBitmap* bitmap) {
        if (!bitmap || !bitmap->IsOk())
            return wxNullBitmap;
        return modifier ? modifier->modifyIcon(*bitmap) : *bitmap;
    };
    // The editor skin's icons; a skin without one gives an entry without icon.
    const auto skinIcon = [&](const char* name) {
        CSkinManager& skin = getSkin();
        if (!skin.getResourcePath(name).FileExists())
            return wxNullBitmap;
        const peru::P<CSkinManagerBitmap> bitmap = skin.getBitmap(name);
        return modified(bitmap ? bitmap->getBitmap() : nullptr);
    };
    const auto append = [&menu](int id, const char* key, const char* text, const wxBitmap& icon) {
        graphics::appendMenuItem(&menu, id, localizeToWx(key, text), icon);
    };
    // Reads the item to ask whether the copied one fits it, so it may be called only inside the
    // branch where the item is not null.
    const auto appendCopyPaste = [&](const wxBitmap& icon) {
        append(kCopyCommand, "med.CMovieEditorTracklistBox.copymenuitem", "Copy", icon);
        if (getCopyPaste().canPaste(*item))
            append(kPasteCommand, "med.CMovieEditorTracklistBox.pastemenuitem", "Paste", icon);
    };

    const wxBitmap addIcon = skinIcon(kAddIcon);
    append(kAddCommand, "med.CMovieEditorTracklistBox.addmenuitem", "Add", addIcon);
    append(kAddBlankItemCommand, "id:Add blank item", "Add blank item", addIcon);
    // Set before the menu is used because the copy and paste commands arrive later and carry no
    // item; onCopyPasteCommand reads this one. Passing null also clears the target of an earlier
    // menu.
    setMenuTargetItem(item);
    if (item) {
        if (subtitle) {
            menu.AppendSeparator();
            append(kEditCommand, "med.CMovieEditorTracklistBox.editmenuitem", "Edit",
                   skinIcon(kEditIcon));
        }
        // Transitions get no delete entry. layoutSlides keeps the joins between slides filled and
        // would draw a new one as long as there are plugins to choose from.
        if (transition) {
            const wxBitmap icon = skinIcon(kTransitionIcon);
            menu.AppendSeparator();
            appendCopyPaste(icon);
            menu.AppendSeparator();
            // Has the same text as the other edit entries but its own command id, so a handler can
            // tell a transition from the other kinds.
            append(kEditTransitionCommand, "med.CMovieEditorTracklistBox.editmenuitem", "Edit",
                   icon);
        }
        if (credits || blank) {
            menu.AppendSeparator();
            append(kEditCommand, "med.CMovieEditorTracklistBox.editmenuitem", "Edit",
                   skinIcon(kEditIcon));
        }
        if (!transition) {
            menu.AppendSeparator();
            // Blanks, subtitles and music can be deleted but not copied; pictures, clips and
            // credits get both.
            if (!blank && !subtitle && !music) {
                appendCopyPaste(skinIcon(kTransitionIcon));
                menu.AppendSeparator();
            }
            append(kDeleteCommand, "med.CMovieEditorTracklistBox.deletemenuitem", "Delete",
                   modified(graphics::getSkinManager()->getBitmap(kDeleteIcon)));
        }
    }
    show = true;
}

// Passes the chosen command on to the listener, and does nothing without one. Both add commands
// use the stored context point rather than the mouse's present place, which has moved on to the
// menu entry by then.
void CSlideshowTrackListBox::onMenuCommand(wxCommandEvent& event) {
    ITracklistBoxMenuListener* listener = getMenuListener();
    if (!listener)
        return;
    switch (event.GetId()) {
    case kAddCommand:
        listener->onAddAt(timeAt(m_contextPoint.x, m_contextPoint.y));
        break;
    case kAddBlankItemCommand:
        listener->onAddBlankItemAt(timeAt(m_contextPoint.x, m_contextPoint.y));
        break;
    // Every id other than the two add commands ends here as an edit, so a further command bound to
    // this handler needs a case of its own.
    default:
        listener->onEditItem();
        break;
    }
}

}  // namespace med
