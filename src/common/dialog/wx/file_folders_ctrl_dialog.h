// common/dialog/wx/file_folders_ctrl_dialog.h: the system's own file and
// folder dialog. Wildcards and filtering are in
// file_folders_ctrl_dialog_filters.cpp, OK and the result in
// file_folders_ctrl_dialog_result.cpp, the preview pane in
// file_folders_ctrl_dialog_preview.cpp and its thread in
// file_folders_ctrl_dialog_preview_thread.h.
#pragma once

#include <cstdint>
#include <vector>

#include <wx/bitmap.h>

#include "common/components/wx/i_files_folders_filter.h"
#include "common/components/wx/i_files_folders_list_ctrl_listener.h"
#include "common/components/wx/i_files_folders_tree_ctrl_listener.h"
#include "common/dialog/wx/file_folders_ctrl_dialog_base.h"
#include "common/dialog/wx/i_file_folders_ctrl_dialog.h"
#include "common/dialog/wx/i_file_folders_ctrl_dialog_listener.h"
#include "common_dialog_wx_export.h"
#include "peru/i_mutex.h"
#include "peru/object.h"

class wxFocusEvent;
class wxToggleButton;

namespace common::components::wx {
class CFilesFoldersListCtrl;
class CFilesFoldersTreeCtrl;
class CQuickFileSystemNavigatorPanel;
}  // namespace common::components::wx

namespace common::dialog::wx {

class CPreviewView;
class CPreviewPictureEvent;

/// The dialog behind `IFileFoldersCtrlDialog`: joins the folder tree, the
/// file list and the quick navigator through their listener interfaces,
/// filters the list by the chosen file type, and previews pictures read
/// off the GUI thread. Made by `createFileFoldersCtrlDialog`; deleting it
/// (through the interface) stops and waits for a running preview first.
/// GUI thread only, except the preview thread's report, which takes
/// `m_previewLock` and posts the picture.
class COMMON_DIALOG_WX_EXPORT CFileFoldersCtrlDialog
    : public CFileFoldersCtrlDialogBase,
      public IFileFoldersCtrlDialog,
      public common::components::wx::IFilesFoldersListCtrlListener,
      public common::components::wx::IFilesFoldersTreeCtrlListener,
      public common::components::wx::IFilesFoldersFilter {
public:
    class CPreviewThread;

    /// One file system of a category.
    class SFileSystem : public peru::CObject {
    public:
        peru::String name;
        peru::P<peru::IFileSystem> fileSystem;
        peru::P<peru::IIconFactory> iconFactory;
    };

    /// One file type: a description and extensions with their dot (".jpg";
    /// ".*" means every file).
    class CExtension : public peru::CObject {
    public:
        peru::String description;
        std::vector<peru::String> extensions;
    };

    /// The first category button's id; buttons up to 8154 answer.
    static constexpr int kFirstCategoryId = 8144;
    static constexpr int kLastCategoryId = 8154;
    static constexpr int32_t kEndOk = 5100;
    static constexpr int32_t kEndCancel = 5101;
    /// Files of this size or more are not previewed.
    static constexpr int64_t kMaxPreviewBytes = 10485760;

    /// `listStyle` is the file list's window style.
    CFileFoldersCtrlDialog(wxWindow* parent, int32_t flags, long listStyle);
    ~CFileFoldersCtrlDialog() override;

    // IFileFoldersCtrlDialog.
    void addFileSystem(const peru::String& name, const peru::P<peru::IFileSystem>& fileSystem,
                       const peru::P<peru::IIconFactory>& iconFactory, bool expand,
                       int32_t category) override;
    void removeFileSystem(peru::IFileSystem* fileSystem, peru::IIconFactory* iconFactory,
                          int32_t category) override;
    void removeAllCategories() override;
    int32_t addCategory(const peru::String& name) override;
    void setCheckedURIs(peru::IArray* uris) override;
    bool selectFile(const peru::IURI* uri) override;
    peru::P<peru::IArray> getSelectedURIs() override;
    void addFilter(const std::vector<peru::String>& extensions,
                   const peru::String& description) override;
    void setWildcard(const peru::String& wildcard) override;
    void clearFilters() override;
    void addListener(IFileFoldersCtrlDialogListener* listener, bool owning) override;
    bool removeListener(IFileFoldersCtrlDialogListener* listener) override;
    bool setStartFolder(const peru::IURI* uri) override;
    peru::P<peru::IURI> getCurrentFolder() override;
    void setOkLabel(const peru::String& label) override;
    void setCancelLabel(const peru::String& label) override;
    int32_t showModal() override;
    void setFavorites(const peru::String& name, const peru::P<peru::IValueStore>& store) override;
    void setShowFileSystemRoots(bool show) override;
    void setPosition(int32_t x, int32_t y) override;
    void getPosition(int32_t& x, int32_t& y) const override;
    void setSize(int32_t width, int32_t height) override;
    void getSize(int32_t& width, int32_t& height) const override;

    /// A copy becomes the preview's background fill.
    virtual void setPreviewBackground(const wxBitmap& bitmap);

    // The folder tree's reports.
    void fileSystemChanged(peru::IFileSystem* fileSystem, peru::IIconFactory* iconFactory) override;
    void folderSelected(peru::IURI* uri) override;
    void selectionStatesChanged(peru::IArray*) override {}
    void navigatorPathChanged(peru::IArray*) override {}
    bool allowContextMenu(int32_t, int32_t, peru::IURI*) override { return true; }
    // The file list's reports.
    void folderEntered(peru::IURI* uri) override;
    void entrySelected(int32_t state, peru::IURI* uri) override;
    void folderCreated(peru::IURI*) override {}
    void entryRenamed(peru::IURI*, peru::IURI*) override {}
    void fileOpened(peru::IURI* uri) override;
    bool allowContextMenu(int32_t, int32_t, peru::IArray*) override { return true; }
    /// Folders always; files whose extension the file type in force names.
    bool accept(peru::IFileObject* entry) override;

    common::components::wx::CFilesFoldersTreeCtrl* getTree() const { return m_fileTree; }
    common::components::wx::CFilesFoldersListCtrl* getList() const { return m_fileList; }
    common::components::wx::CQuickFileSystemNavigatorPanel* getNavigator() const {
        return m_navigator;
    }
    const std::vector<peru::P<CExtension>>& getFilters() const { return m_filters; }
    /// The preview's view; null until the preview is enabled.
    CPreviewView* getPreviewView() const { return m_previewView; }
    /// Whether a preview runs (its thread has not reported).
    bool isPreviewRunning();
    /// How many preview reports reached the pane.
    int32_t getPicturesShownForTesting() const { return m_picturesShown; }

    // The controls, for tests that drive the dialog as a person would.
    wxTextCtrl* getFileNameFieldForTesting() const { return m_fileName; }
    wxComboBox* getFileTypeForTesting() const { return m_fileType; }
    wxButton* getOkButtonForTesting() const { return m_okButton; }
    wxButton* getCancelButtonForTesting() const { return m_cancelButton; }
    wxBitmapButton* getUpButtonForTesting() const { return m_upButton; }
    wxBitmapButton* getNewFolderButtonForTesting() const { return m_newFolderButton; }
    wxPanel* getCategoryBarForTesting() const { return m_categoryBar; }
    wxPanel* getPreviewPanelForTesting() const { return m_previewPanel; }
    const std::vector<wxToggleButton*>& getCategoryButtonsForTesting() const {
        return m_categoryButtons;
    }
    bool hasListChecks() const { return m_listChecks; }
    bool hasTreeChecks() const { return m_treeChecks; }

protected:
    void onUpClick(wxCommandEvent& event) override;
    void onUpUpdateUI(wxUpdateUIEvent& event) override { enableUnlessEditing(event); }
    void onNewFolderClick(wxCommandEvent& event) override;
    void onNewFolderUpdateUI(wxUpdateUIEvent& event) override { enableUnlessEditing(event); }
    void onFileNameEnter(wxCommandEvent& event) override;
    void onFileNameUpdateUI(wxUpdateUIEvent& event) override { enableUnlessEditing(event); }
    void onFileTypeSelected(wxCommandEvent& event) override;
    void onFileTypeUpdateUI(wxUpdateUIEvent& event) override { enableUnlessEditing(event); }
    void onOkClick(wxCommandEvent& event) override;
    void onOkUpdateUI(wxUpdateUIEvent& event) override { enableUnlessEditing(event); }
    void onCancelClick(wxCommandEvent& event) override;
    void onCancelUpdateUI(wxUpdateUIEvent& event) override { enableUnlessEditing(event); }
    void onCharHook(wxKeyEvent& event) override;

private:
    struct SListener {
        IFileFoldersCtrlDialogListener* listener;
        peru::P<IFileFoldersCtrlDialogListener> owned;  // null unless owning
    };

    void enableUnlessEditing(wxUpdateUIEvent& event);
    void onFocus(wxFocusEvent& event);
    void onCategoryToggle(wxCommandEvent& event);
    void onSize(wxSizeEvent& event);
    void onMove(wxMoveEvent& event);
    void connectFocus(bool connect);
    void setStandardIcon(wxBitmapButton* button, int32_t icon);
    void addDefaultCategory();

    // Filters.
    /// The file type in force: the typed one, else the combo's, else the
    /// first; null without any.
    CExtension* filterInForce();
    /// Whether the list shows the file under the filter in force.
    bool isListed(peru::IURI* file);
    void fillFileTypes();
    /// The existing entry a typed path or URI names, in folder form for a
    /// folder; null for none.
    peru::P<peru::IURI> resolveTypedEntry(const wxString& text);
    /// Typed text: a "*." pattern filters, a path or URI is selected.
    void typedText(const wxString& text);

    // OK and the result.
    /// Collector expansion of `uris` (flags 64 and 128).
    peru::P<peru::IArray> expand(peru::IArray* uris);
    /// "shellid" URIs replaced by "file" URIs; those that cannot be are dropped.
    void resolveShellURIs(peru::IArray* uris);

    // Preview.
    void enablePreview();
    void startPreview(const peru::IURI* uri, const peru::P<peru::IFileSystem>& fileSystem);
    void stopPreview();
    /// Waits for a running preview to end (destruction).
    void stopAndJoinPreview();
    void onPreviewPicture(CPreviewPictureEvent& event);
    void showPreviewTitle(bool loading);
    bool isPreviewExtension(const peru::String& extension) const;

    friend class CPreviewThread;
    /// The preview thread's report: posts the picture (null: none) when
    /// `thread` is still the current preview, and forgets it.
    void previewLoaded(CPreviewThread* thread, CPreviewPictureEvent* picture);

    common::components::wx::CFilesFoldersTreeCtrl* m_fileTree;
    common::components::wx::CFilesFoldersListCtrl* m_fileList;
    common::components::wx::CQuickFileSystemNavigatorPanel* m_navigator;
    peru::P<peru::IArray> m_expandOnShow;
    std::vector<peru::P<CExtension>> m_filters;
    peru::P<CExtension> m_explicitFilter;
    wxBitmap m_previewBackground;
    bool m_listChecks = false;
    bool m_treeChecks = false;
    bool m_openFolderOnOk = false;
    std::vector<SListener> m_listeners;
    std::vector<peru::String> m_previewExtensions;
    peru::P<peru::IMutex> m_previewLock;      // guards m_previewThread
    peru::P<CPreviewThread> m_previewThread;  // guarded by m_previewLock
    /// Stopped previews, joined when the dialog goes. GUI thread.
    std::vector<peru::P<CPreviewThread>> m_abandonedPreviews;
    /// Pictures (or their absence) that reached the pane. GUI thread.
    int32_t m_picturesShown = 0;
    /// Counts previews started and stopped; a posted picture of an older
    /// count is dropped. GUI thread.
    int64_t m_previewGeneration = 0;
    bool m_treeFocusedLast = false;
    bool m_listFocusedLast = false;
    peru::P<peru::IArray> m_chosenURIs;
    // The file typed by name that the last OK took; the answer while nothing else is chosen.
    peru::P<peru::IURI> m_typedFile;
    int32_t m_x = 0, m_y = 0;
    /// Whether the caller placed the frame; a frame with an owner is otherwise
    /// centred on it (once, by the helper that follows the owner).
    bool m_positionGiven = false;
    bool m_centredOnOwner = false;
    int32_t m_width = -1, m_height = -1;
    std::vector<std::vector<peru::P<SFileSystem>>> m_categories;
    std::vector<wxToggleButton*> m_categoryButtons;
    int32_t m_currentCategory = 0;
    peru::P<peru::IValueStore> m_favoritesStore;
    peru::String m_favoritesName;
    int32_t m_flags;
    CPreviewView* m_previewView = nullptr;
};

}  // namespace common::dialog::wx
