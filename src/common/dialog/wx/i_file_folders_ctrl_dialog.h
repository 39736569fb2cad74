// common/dialog/wx/i_file_folders_ctrl_dialog.h: the file and folder dialog
// as its callers see it, and the function that makes it.
#pragma once

#include <cstdint>
#include <vector>

#include "common_dialog_wx_export.h"
#include "peru/i_array.h"
#include "peru/i_file_system.h"
#include "peru/i_icon_factory.h"
#include "peru/i_uri.h"
#include "peru/i_value_store.h"
#include "peru/p.h"
#include "peru/string.h"

class wxWindow;

namespace common::dialog::wx {

class IFileFoldersCtrlDialogListener;

/// The system's own dialog for choosing files and folders: folder tree,
/// file list and quick navigator, a file-name field, file types, optional
/// category buttons and picture preview. Made hidden by
/// `createFileFoldersCtrlDialog`, configured, shown once with `showModal`
/// and read; deleting the interface deletes the dialog. GUI thread only.
/// `getSelectedURIs` raises the file collector's errors; the rest raises
/// nothing of its own.
class COMMON_DIALOG_WX_EXPORT IFileFoldersCtrlDialog {
public:
    virtual ~IFileFoldersCtrlDialog() = default;

    /// Adds a file system to category `category`; when that category is
    /// shown the tree takes it at once (its roots expanded at showing with
    /// `expand`).
    virtual void addFileSystem(const peru::String& name,
                               const peru::P<peru::IFileSystem>& fileSystem,
                               const peru::P<peru::IIconFactory>& iconFactory, bool expand,
                               int32_t category) = 0;
    virtual void removeFileSystem(peru::IFileSystem* fileSystem, peru::IIconFactory* iconFactory,
                                  int32_t category) = 0;
    /// Leaves only the default category, empty, with one button.
    virtual void removeAllCategories() = 0;
    /// Adds a category with a button labelled `name`; answers its index.
    virtual int32_t addCategory(const peru::String& name) = 0;
    /// Checks the folders of `uris` (`IURI`) in the tree.
    virtual void setCheckedURIs(peru::IArray* uris) = 0;
    /// Shows the file's folder and selects the file; false when it is absent.
    virtual bool selectFile(const peru::IURI* uri) = 0;
    /// The chosen files and folders (`IURI`), folders expanded into their
    /// files with the flags 64 and 128.
    virtual peru::P<peru::IArray> getSelectedURIs() = 0;
    /// A file type: extensions with their dot (".*" for every file).
    virtual void addFilter(const std::vector<peru::String>& extensions,
                           const peru::String& description) = 0;
    /// File types from "description|patterns|description|patterns...",
    /// patterns separated by ";" ("*.jpg;*.png").
    virtual void setWildcard(const peru::String& wildcard) = 0;
    virtual void clearFilters() = 0;
    /// With `owning` the dialog holds a reference until it goes.
    virtual void addListener(IFileFoldersCtrlDialogListener* listener, bool owning) = 0;
    virtual bool removeListener(IFileFoldersCtrlDialogListener* listener) = 0;
    virtual bool setStartFolder(const peru::IURI* uri) = 0;
    /// The folder selected in the tree, virtual ones included; null for none.
    virtual peru::P<peru::IURI> getCurrentFolder() = 0;
    virtual void setOkLabel(const peru::String& label) = 0;
    virtual void setCancelLabel(const peru::String& label) = 0;
    /// Shows the dialog modally; 5100 after OK, 5101 after Cancel.
    virtual int32_t showModal() = 0;
    virtual void setFavorites(const peru::String& name, const peru::P<peru::IValueStore>& store) = 0;
    virtual void setShowFileSystemRoots(bool show) = 0;
    /// The frame's position, remembered between showings; (0, 0) lets the
    /// frame place itself: centred on its owner when it has one.
    virtual void setPosition(int32_t x, int32_t y) = 0;
    virtual void getPosition(int32_t& x, int32_t& y) const = 0;
    /// The frame's size; a side below 1 keeps the layout's size.
    virtual void setSize(int32_t width, int32_t height) = 0;
    virtual void getSize(int32_t& width, int32_t& height) const = 0;
};

/// Bits of the creation flags.
enum EFileFoldersCtrlDialogFlags : int32_t {
    kFileDialogListChecks = 1,
    kFileDialogTreeChecks = 2,
    kFileDialogOpenFolderOnOk = 4,
    kFileDialogMultipleSelection = 8,
    kFileDialogPreview = 16,
    kFileDialogPreviewForPictureFilters = 32,
    kFileDialogCollectFiles = 64,
    kFileDialogCollectNonFileURIs = 128,
};

/// Makes the dialog hidden over `parent` (may be null) with `flags`; null
/// when it cannot be made.
COMMON_DIALOG_WX_EXPORT IFileFoldersCtrlDialog* createFileFoldersCtrlDialog(wxWindow* parent,
                                                                           int32_t flags);

}  // namespace common::dialog::wx
