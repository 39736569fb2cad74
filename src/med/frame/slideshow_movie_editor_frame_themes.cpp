// med/frame/slideshow_movie_editor_frame_themes.cpp: the main window's editor-theme commands:
// the library category choice, applying a theme to the slide in the clip editor as one undo
// step, and saving and deleting the user's own themes. Each command that reads or writes an
// archive catches what fails, shows it in an error box and leaves the lists as they were.
#include "med/frame/slideshow_movie_editor_frame.h"

#include <algorithm>

#include <wx/choice.h>
#include <wx/msgdlg.h>
#include <wx/notebook.h>
#include <wx/richtext/richtextbuffer.h>
#include <wx/sizer.h>
#include <wx/utils.h>

#include "graphics/components/editor.h"
#include "graphics/components/operation_element_list.h"
#include "graphics/graphic_container.h"
#include "graphics/graphic_element_text_replacer.h"
#include "graphics/graphic_text.h"
#include "med/clip_editor/slideshow_video_editor_panel_editor.h"
#include "med/core/current_error_text.h"
#include "med/core/error.h"
#include "med/core/localize.h"
#include "med/dialogs/edit_title_dialog.h"
#include "med/main_window/notebook_page_change.h"
#include "med/main_window/theme_list.h"
#include "med/main_window/theme_manager.h"
#include "med/main_window/theme_operation_stack.h"
#include "med/music/music_effect_list.h"
#include "med/shell/movie_editor_app.h"
#include "med/stills/title_placeholders.h"
#include "med/theme/theme.h"
#include "med/theme/theme_names.h"
#include "med/theme/thumbnail_creator.h"
#include "med/timeline/slideshow_track_list_box.h"
#include "med/timeline/track_list_box.h"
#include "med/widgets/movie_editor_button.h"
#include "med/widgets/skin_manager.h"
#include "med/widgets/skin_manager_bitmap.h"
#include "peru/i_system.h"
#include "peru/i_uri.h"
#include "peru/pathes.h"
#include "peru/system.h"
#include "peru/wxutil/wx_string.h"

namespace med {

namespace {

/// Every element a theme brought onto a slide carries it.
constexpr const char* kAppliedThemeTag = "med.theme";
// One number with three uses that must agree: the row in the category choice, the category passed
// to the lists' fill, and the category written into a saved theme.
constexpr int kUserThemesCategory = 1;
/// The theme lists that a save or a delete refills with the user's themes.
constexpr size_t kRefilledThemeLists = 3;
/// The fade of a theme saved from a slide, in seconds.
constexpr double kUserThemeFadeDuration = 2.0;

/// Unlocks a locked theme when the command ends, however it ends.
class CThemeUse {
public:
    // Locks at once, so the theme's content may be used for as long as this object lives. Copying
    // is deleted because a second object would unlock the same theme twice.
    explicit CThemeUse(theme::CTheme& theme) : m_theme(theme) { m_theme.lock(); }
    ~CThemeUse() { m_theme.unlock(); }
    CThemeUse(const CThemeUse&) = delete;
    CThemeUse& operator=(const CThemeUse&) = delete;

private:
    // A reference, so the theme must outlive this object. In applyTheme the copy is declared first
    // and is therefore released last.
    theme::CTheme& m_theme;
};

/// The format named for the aspect setting (1: 16:9, 2: 4:3), the last of that name; null
/// for none.
peru::P<theme::CThemeFormat> formatForAspect(const theme::CTheme& theme, int aspect) {
    // Any other aspect value gives an empty name, which keeps the loop below from running and
    // makes the result null.
    const wxString name = aspect == 1   ? theme::formatName169()
                          : aspect == 2 ? theme::formatName43()
                                        : wxString();
    peru::P<theme::CThemeFormat> found;
    // The search goes on after a match: if formats 0 and 3 both carry the name, format 3 is
    // returned.
    for (int index = 0; !name.empty() && index < theme.getFormatCount(); ++index)
        if (theme.getFormatAt(index)->getDisplayName() == name)
            found = theme.getFormatAt(index);
    return found;
}

/// Each text takes the style of its first character as the basic style of its buffer.
void takeFirstCharacterStyles(graphics::CGraphicContainer& document) {
    for (int index = 0; index < document.getCount(); ++index) {
        peru::P<graphics::CGraphicText> text =
            graphics::toGraphicText(document.getElement(index).get());
        // Elements that are not texts, and texts without a buffer, are skipped.
        wxRichTextBuffer* buffer = text ? text->getRichTextBuffer() : nullptr;
        if (!buffer)
            continue;
        wxRichTextAttr style;
        // When the buffer has no style to give at position 0, its basic style is left as it is.
        if (buffer->GetStyle(0, style))
            buffer->SetBasicStyle(style);
    }
}

/// The user's collection read again and the first theme lists showing the user's themes.
void refreshOwnThemes(CMovieEditorApp& app, const std::vector<CThemeList*>& lists) {
    // The collection is read before the lists are filled, since they would otherwise show its
    // former state. Without a manager the lists are still refilled.
    if (CThemeManager* userThemes = app.getUserThemeManager())
        userThemes->refresh();
    // Bounded by both limits: two lists mean two refills, five lists mean only the first three.
    for (size_t index = 0; index < lists.size() && index < kRefilledThemeLists; ++index)
        lists[index]->fill(kUserThemesCategory, int(index));
}

}  // namespace

// The library category.

void CSlideshowMovieEditorFrame::onLibraryCategoryChanged(wxCommandEvent&) {
    if (!m_categoryChoice || !m_notebook)
        return;
    // A choice with nothing selected reports -1, which is taken as the first category, 0.
    const int selection = std::max(0, m_categoryChoice->GetSelection());
    // One choice control serves two kinds of pages, so the open page decides whether the selection
    // is a music effect category or a theme category. Each is remembered in its own field.
    if (m_notebook->GetSelection() == kMusicEffectPage) {
        m_musicEffectCategory = selection;
        for (CMusicEffectList* list : m_musicEffectLists)
            list->refresh(m_musicEffectCategory);
    } else {
        m_themeMainCategory = selection;
        fillThemeLists(m_themeMainCategory);
        const bool ownThemes = m_themeMainCategory == kUserThemesCategory;
        if (ownThemes)
            m_notebook->SetSelection(kFirstThemePage);
        // The delete buttons appear only for the user's own themes. Showing or hiding a window
        // does not rearrange its neighbours, so each parent is laid out again.
        for (CMovieEditorButton* button : m_deleteThemeButtons) {
            button->Show(ownThemes);
            if (wxWindow* parent = button->GetParent()) {
                if (parent->GetSizer())
                    parent->GetSizer()->Layout();
                parent->Layout();
            }
        }
    }
    m_notebook->Layout();
    Refresh();
}

void CSlideshowMovieEditorFrame::fillThemeLists(int category) {
    // The position of a list in m_themeLists is also the number passed to fill, so the order of
    // the lists matters.
    for (size_t index = 0; index < m_themeLists.size(); ++index)
        m_themeLists[index]->fill(category, int(index));
}

// Applying a theme.

void CSlideshowMovieEditorFrame::onThemeActivated(wxListEvent& event) {
    stopPreviewIfPlaying();
    // Checked before the row is read: with an empty timeline the user gets an explanation instead
    // of a command that does nothing.
    if (!m_timeline || !m_timeline->hasContent()) {
        wxString title, message;
        getThemeNoItemsMessage(title, message);
        wxMessageBox(message, title, wxOK | wxICON_INFORMATION, this);
        return;
    }
    auto* list = dynamic_cast<CThemeList*>(event.GetEventObject());
    if (!list)
        return;
    const long row = list->GetFirstSelected();
    if (row < 0)
        return;
    try {
        // Whatever applyTheme throws is turned into an error box here, so no exception leaves the
        // event handler.
        applyTheme(*list, row);
    } catch (...) {
        showThemeError(localizeToWx("med.CSlideshowMovieEditorFrame.themeerror.apply",
                                    "The theme could not be applied."));
    }
}

// Gathers the slide's old theme elements for removal and the new theme's elements for insertion,
// then runs both as one operation. It returns quietly when the theme, the editor, the slide or a
// format for the current aspect is missing.
void CSlideshowMovieEditorFrame::applyTheme(CThemeList& list, long row) {
    peru::P<theme::CTheme> selected = list.getTheme(int(row));
    graphics::components::CEditor* editor = m_clipEditor ? m_clipEditor->getEditor() : nullptr;
    if (!selected || !editor)
        return;
    // The key limits the exchange to one kind of element. An empty key stands for the whole theme:
    // every earlier theme element goes and every new one comes.
    const wxString key = theme::categoryKey(list.getListIndex());
    // A copy read afresh: the listed theme keeps only its settings and thumbnails.
    peru::P<theme::CTheme> copy = selected->createSettingsCopy();
    // The lock must be taken before the format's document is fetched below. It is given back on
    // the early return and on an exception too.
    CThemeUse use(*copy);
    wxBusyCursor busy;
    peru::P<theme::CThemeFormat> format = formatForAspect(*copy, m_application->getAspectRatio());
    peru::P<graphics::CGraphicContainer> slide = editor->getDocument();
    if (!format || !slide)
        return;
    // Elements are changed and handed to the slide further down, so they come from a clone and the
    // theme's own document stays untouched.
    peru::P<graphics::CGraphicDocument> clone = format->getDocument()->clone();
    takeFirstCharacterStyles(*clone);

    using namespace graphics::components;
    // The step also receives the theme copy, besides the removal and insertion added to it below.
    auto step = peru::newObject<CThemeOperationStack>(
        localizeToWx("med.CSlideshowMovieEditorFrame.themeundo", "change theme"), copy);
    auto removal = peru::newObject<COperationDeleteElement>(slide.get(), step->getName());
    for (int index = 0; index < slide->getCount(); ++index) {
        peru::P<graphics::CGraphicElement> element = slide->getElement(index);
        // Elements without the theme tag are the user's own and stay. With a key, theme elements
        // of other kinds stay as well, so a background theme, for example, would not displace a
        // differently keyed one.
        if (element->hasTag(kAppliedThemeTag) && (key.empty() || element->hasTag(key)))
            removal->addElement(element);
    }
    // A slide that had no matching theme elements gets no removal in its step.
    if (removal->getElementCount() > 0)
        step->add(removal);
    auto insertion = peru::newObject<COperationNewElement>(slide.get(), step->getName());
    peru::P<graphics::CGraphicElementTextReplacer> titles =
        peru::newObject<graphics::CGraphicElementTextReplacer>();
    addTitlePlaceholders(*titles);
    for (int index = 0; index < clone->getCount(); ++index) {
        peru::P<graphics::CGraphicElement> element = clone->getElement(index);
        if (!key.empty() && !element->hasTag(key))
            continue;
        // Placeholders are replaced in the clone's elements before they are put on the slide.
        titles->replace(element.get());
        // This tag is what lets the next applied theme recognise and remove the element; without
        // it, themes would pile up on the slide.
        element->addTag(kAppliedThemeTag);
        insertion->addElement(element);
    }
    // Added after the removal, so the old elements are listed in the step ahead of their
    // replacements.
    step->add(insertion);

    // The selection may hold elements that the step is about to remove, so it is cleared first.
    m_clipEditor->clearSelection();
    editor->executeOperation(step);
    showSaveThemeButton();
}

// The user's own themes.

wxFileName CSlideshowMovieEditorFrame::userThemeFile(const wxFileName& folder,
                                                     const wxString& name) {
    // The typed name passes through checkFileName before it becomes part of a path.
    const wxString clean = wxutil::toWxString(
        peru::getSystem()->checkFileName(wxutil::fromWxString(name), peru::String(u"_")));
    wxFileName file(folder.GetPath(), wxString::Format("%s.medtheme", clean));
    // An existing theme is never chosen as the target: if "Sea.medtheme" is there, "Sea
    // (1).medtheme" is tried, then "Sea (2).medtheme", until a name is free. Only the directory
    // part of the folder argument is used.
    for (int number = 1; file.Exists(); ++number)
        file = wxFileName(folder.GetPath(), wxString::Format("%s (%d).medtheme", clean, number));
    return file;
}

void CSlideshowMovieEditorFrame::onSaveUserTheme(wxCommandEvent& event) {
    graphics::components::CEditor* editor = m_clipEditor ? m_clipEditor->getEditor() : nullptr;
    peru::P<graphics::CGraphicContainer> slide = editor ? editor->getDocument() : nullptr;
    if (!slide)
        return;
    {
        // The extra block destroys the dialog before the library is switched and laid out again
        // below.
        CEditTitleDialog dialog(
            this, localizeToWx("med.CSlideshowMovieEditorFrame.usercontent.title", "Edit name"),
            localizeToWx("med.CSlideshowMovieEditorFrame.usercontent.toplabel",
                         "Please enter a name for your custom theme."));
        wxString name;
        if (dialog.edit(name)) {
            try {
                saveUserTheme(*slide, name);
            } catch (...) {
                showThemeError(localizeToWx("med.CSlideshowMovieEditorFrame.themeerror.save",
                                            "The theme could not be saved."));
                // After a failed save the category choice and the lists stay as they were.
                return;
            }
            // Setting the selection from code sends no event in wxWidgets, which is why the
            // category handler is called by hand below. After a cancelled dialog that call just
            // applies the current selection again.
            if (m_categoryChoice)
                m_categoryChoice->SetSelection(kUserThemesCategory);
        }
    }
    onLibraryCategoryChanged(event);
}

// Builds a theme from a clone of the slide, renders its thumbnails and writes it to a new file.
// The steps that can fail come before the refresh, so an exception leaves the lists alone and is
// reported by onSaveUserTheme.
void CSlideshowMovieEditorFrame::saveUserTheme(graphics::CGraphicContainer& slide,
                                               const wxString& name) {
    auto* document = dynamic_cast<graphics::CGraphicDocument*>(&slide);
    if (!document)
        return;
    peru::P<graphics::CGraphicDocument> clone = document->clone();
    // Runs backwards because removing an element shifts the ones after it: taking out index 2 of 0
    // to 4 moves only 3 and 4, which have already been checked.
    for (int index = clone->getCount() - 1; index >= 0; --index) {
        peru::P<graphics::CGraphicElement> element = clone->getElement(index);
        // Elements with this tag belong to the slide's picture information and are not carried
        // into the theme. The slide itself keeps them, as only the clone is changed.
        if (element->hasTag(CTrackListBox::kPictureInformationTag))
            clone->removeElement(element.get());
    }
    peru::P<theme::CTheme> theme = peru::newObject<theme::CTheme>();
    theme->setFadeDuration(kUserThemeFadeDuration);
    theme->setCategory(kUserThemesCategory);
    // Only the format matching the current aspect setting receives the slide's document.
    theme->getFormatAt(themeFormatIndexOfAspect(m_application->getAspectRatio()))
        ->setDocument(clone);
    const wxFileName file = userThemeFile(m_application->getUserThemesFolder(), name);

    const wxBitmap* background =
        getSkinManager()->getBitmap("theme_thumb_background.png")->getBitmap();
    const wxBitmap ground = background ? *background : wxBitmap();
    // The thumbnail takes the size of the background bitmap, or 160 by 120 when that bitmap cannot
    // be used.
    auto thumbnails = peru::newObject<theme::CThumbnailCreator>(
        ground.IsOk() ? wxRect(ground.GetSize()) : wxRect(0, 0, 160, 120), ground);
    // Rendered before saving, so that the theme already has its thumbnails when it is written.
    thumbnails->render(*theme);
    theme->save(file);

    refreshOwnThemes(*m_application, m_themeLists);
}

void CSlideshowMovieEditorFrame::onDeleteUserTheme(wxCommandEvent& event) {
    // The button ids are consecutive, one for each theme list: kDeleteThemeButtonId + 2 belongs to
    // list 2. An id outside the lists is ignored.
    const int index = event.GetId() - kDeleteThemeButtonId;
    if (index < 0 || index >= int(m_themeLists.size()))
        return;
    CThemeList& list = *m_themeLists[size_t(index)];
    const long row = list.GetFirstSelected();
    // The reference keeps the theme alive while the question is open, so its file can still be
    // asked for afterwards.
    peru::P<theme::CTheme> theme = row < 0 ? nullptr : list.getTheme(int(row));
    if (!theme)
        return;
    const int answer = wxMessageBox(
        localizeToWx("med.CSlideshowMovieEditorFrame.DeleteTheme.Message",
                     "Do you really want to delete the selected theme?"),
        localizeToWx("med.CSlideshowMovieEditorFrame.DeleteTheme.Caption", "Delete theme?"),
        wxYES_NO | wxICON_QUESTION, this);
    if (answer != wxYES)
        return;
    try {
        // A failed deletion arrives here as an exception, thrown before the lists are refreshed.
        deleteUserTheme(theme->getFile());
    } catch (...) {
        showThemeError(localizeToWx("med.CSlideshowMovieEditorFrame.themeerror.delete",
                                    "The theme could not be deleted."));
    }
}

void CSlideshowMovieEditorFrame::deleteUserTheme(const wxFileName& file) {
    peru::P<peru::IURI> uri = peru::pathToURI(wxutil::fromWxString(file.GetFullPath()));
    const peru::P<peru::ISystem>& system = peru::getSystem();
    if (!system->exists(uri.get()))
        return;
    // A file that stays would still be listed: the command says so instead of refreshing.
    if (!system->deleteFile(uri.get()))
        throw CError(kInternalError,
                     wxString::Format("Error deleting the file '%s'.", file.GetFullPath()));
    // Reached only after the file has really been deleted, so the lists are read from the folder's
    // new state.
    refreshOwnThemes(*m_application, m_themeLists);
}

// Called from catch blocks only, because the reason comes from the exception being handled there.
// A new caller has to keep to that.
void CSlideshowMovieEditorFrame::showThemeError(const wxString& what) {
    const wxString reason = currentErrorText();
    // Logged before the box opens, so the entry is made without waiting for the user.
    m_application->logError(what + " " + reason);
    wxMessageBox(what + "\n\n" + reason,
                 localizeToWx("med.CSlideshowMovieEditorFrame.themeerror.title", "Theme"),
                 wxOK | wxICON_ERROR, this);
}

}  // namespace med
