// common/dialog/wx/file_folders_ctrl_dialog.cpp: the dialog's making,
// configuration, categories, showing and the reports of its controls.
#include "common/dialog/wx/file_folders_ctrl_dialog.h"

#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/panel.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>
#include <wx/tglbtn.h>

#include "common/components/wx/files_folders_list_ctrl.h"
#include "common/components/wx/files_folders_tree_ctrl.h"
#include "common/components/wx/icon_bitmaps.h"
#include "common/components/wx/quick_file_system_navigator_panel.h"
#include "common/dialog/wx/file_folders_ctrl_dialog_preview_thread.h"
#include "common/dialog/wx/preview_view.h"
#include "peru/array.h"
#include "peru/cast.h"
#include "peru/exception.h"
#include "peru/localize.h"
#include "peru/mutex_factory.h"
#include "peru/win32/debug_output.h"
#include "peru/wxutil/owner_centring.h"
#include "peru/wxutil/wx_string.h"

namespace common::dialog::wx {

using common::components::wx::CFilesFoldersListCtrl;
using common::components::wx::CFilesFoldersTreeCtrl;
using common::components::wx::CQuickFileSystemNavigatorPanel;

namespace {

constexpr int32_t kNewFolderIcon = 11;
constexpr int32_t kUpIcon = 12;

}  // namespace

IFileFoldersCtrlDialog* createFileFoldersCtrlDialog(wxWindow* parent, int32_t flags) {
    long listStyle = 0;
    if (!(flags & kFileDialogMultipleSelection) ||
        (flags & (kFileDialogListChecks | kFileDialogTreeChecks)))
        listStyle |= wxLC_SINGLE_SEL;
    try {
        return new CFileFoldersCtrlDialog(parent, flags, listStyle);
    } catch (const std::exception& error) {
        // The caller learns of the failure by the null answer; the trace
        // keeps the reason.
        peru::win32::outputDebugText(peru::String(u"createFileFoldersCtrlDialog failed: ") +
                                     peru::String(error.what()) + peru::String(u"\n"));
        return nullptr;
    }
}

CFileFoldersCtrlDialog::CFileFoldersCtrlDialog(wxWindow* parent, int32_t flags, long listStyle)
    : CFileFoldersCtrlDialogBase(
          parent, wxID_ANY, wxEmptyString, wxDefaultPosition, wxSize(770, 514),
          wxDEFAULT_FRAME_STYLE | wxTAB_TRAVERSAL | (parent ? wxFRAME_FLOAT_ON_PARENT : 0)),
      m_flags(flags) {
    m_previewLock = peru::createMutex();
    peru::newArray(m_expandOnShow);
    peru::newArray(m_chosenURIs);
    m_fileTree =
        new CFilesFoldersTreeCtrl(m_treePanel, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                  wxTR_HAS_BUTTONS | wxBORDER_NONE, wxDefaultValidator, "treeCtrl");
    m_fileList = new CFilesFoldersListCtrl(m_listPanel, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                           listStyle);
    m_navigator = new CQuickFileSystemNavigatorPanel(m_topPanel, wxID_ANY);

    m_fileList->setShowFolders(true);
    m_fileList->addListener(m_fileTree);
    m_navigator->addListener(m_fileTree);
    m_fileTree->addListener(m_fileList);
    m_fileTree->addListener(m_navigator);
    m_fileTree->addListener(this);
    m_fileList->addListener(this);
    m_fileList->addFilter(this);

    m_listChecks = (flags & kFileDialogListChecks) != 0;
    m_treeChecks = (flags & kFileDialogTreeChecks) != 0;
    m_openFolderOnOk = (flags & kFileDialogOpenFolderOnOk) != 0;
    m_fileTree->setCheckBoxes(m_treeChecks);
    m_fileList->setCheckBoxMode(m_listChecks);

    m_treePanel->SetBackgroundColour(m_fileTree->GetBackgroundColour());
    m_treePanel->GetSizer()->Add(m_fileTree, 1, wxEXPAND);
    m_listPanel->GetSizer()->Add(m_fileList, 1, wxEXPAND);
    m_topPanel->GetSizer()->Add(m_navigator, 1, wxEXPAND);

    setStandardIcon(m_newFolderButton, kNewFolderIcon);
    setStandardIcon(m_upButton, kUpIcon);
    connectFocus(true);

    for (const char16_t* extension : {u".jpg", u".jpeg", u".png", u".gif", u".bmp"})
        m_previewExtensions.push_back(peru::String(extension));
    addDefaultCategory();
    m_previewPanel->Hide();
    if (flags & kFileDialogPreview)
        enablePreview();

    Bind(wxEVT_TOGGLEBUTTON, &CFileFoldersCtrlDialog::onCategoryToggle, this, kFirstCategoryId,
         kLastCategoryId);
    Bind(wxEVT_SIZE, &CFileFoldersCtrlDialog::onSize, this);
    Bind(wxEVT_MOVE, &CFileFoldersCtrlDialog::onMove, this);
    Bind(CPreviewPictureEvent::eventType(), &CFileFoldersCtrlDialog::onPreviewPicture, this);
    Layout();
}

CFileFoldersCtrlDialog::~CFileFoldersCtrlDialog() {
    connectFocus(false);
    m_fileList->removeFilter(this);
    m_fileList->removeListener(this);
    m_fileTree->removeListener(this);
    m_fileList->removeListener(m_fileTree);
    m_navigator->removeListener(m_fileTree);
    m_fileTree->removeListener(m_fileList);
    m_fileTree->removeListener(m_navigator);
    // Before the controls go: no preview may report to a dialog in pieces.
    stopAndJoinPreview();
}

void CFileFoldersCtrlDialog::setStandardIcon(wxBitmapButton* button, int32_t icon) {
    peru::P<peru::IIcon> loaded;
    try {
        const peru::P<peru::IIconFactory>& factory = peru::getIconFactory();
        if (peru::P<peru::IURI> uri = factory->getStandardIconURI(icon))
            loaded = factory->loadIcon(uri.get());
    } catch (const peru::CException&) {
        // Without the icon the button stays blank but works.
    }
    button->SetBitmap(common::components::wx::drawIconBitmap(
        button, loaded.get(), 16, common::components::wx::kNoCheckBox,
        wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE)));
}

void CFileFoldersCtrlDialog::connectFocus(bool connect) {
    for (wxWindow* window :
         std::initializer_list<wxWindow*>{m_fileTree, m_fileList, m_okButton, m_fileName,
                                          m_fileType, m_upButton, m_newFolderButton}) {
        if (connect)
            window->Bind(wxEVT_SET_FOCUS, &CFileFoldersCtrlDialog::onFocus, this);
        else
            window->Unbind(wxEVT_SET_FOCUS, &CFileFoldersCtrlDialog::onFocus, this);
    }
}

void CFileFoldersCtrlDialog::onFocus(wxFocusEvent& event) {
    event.Skip();
    const wxObject* control = event.GetEventObject();
    if (control == m_fileTree) {
        m_treeFocusedLast = true;
        m_listFocusedLast = false;
    } else if (control == m_fileList) {
        m_treeFocusedLast = false;
        m_listFocusedLast = true;
    } else if (control == m_okButton) {
        if (m_treeFocusedLast) {
            m_chosenURIs->clear();
            if (peru::P<peru::IURI> folder = m_fileTree->getSelectedURI(false))
                m_chosenURIs->add(folder.get());
        } else if (m_listFocusedLast) {
            m_chosenURIs = m_fileList->getSelectedURIs();
        }
        m_treeFocusedLast = m_listFocusedLast = false;
    } else {
        m_treeFocusedLast = m_listFocusedLast = false;
        m_chosenURIs->clear();
    }
}

void CFileFoldersCtrlDialog::enableUnlessEditing(wxUpdateUIEvent& event) {
    event.Enable(!m_fileList->isEditing());
}

void CFileFoldersCtrlDialog::onSize(wxSizeEvent& event) {
    m_width = event.GetSize().x;
    m_height = event.GetSize().y;
    event.Skip();
}

void CFileFoldersCtrlDialog::onMove(wxMoveEvent& event) {
    const wxPoint at = GetPosition();
    m_x = at.x;
    m_y = at.y;
    event.Skip();
}

// Configuration.

void CFileFoldersCtrlDialog::addFileSystem(const peru::String& name,
                                           const peru::P<peru::IFileSystem>& fileSystem,
                                           const peru::P<peru::IIconFactory>& iconFactory,
                                           bool expand, int32_t category) {
    if (category < 0 || size_t(category) >= m_categories.size())
        return;
    auto entry = peru::newObject<SFileSystem>();
    entry->name = name;
    entry->fileSystem = fileSystem;
    entry->iconFactory = iconFactory;
    m_categories[category].push_back(entry);
    if (category != m_currentCategory)
        return;
    if (expand) {
        if (peru::P<peru::IConstArray> roots = fileSystem->getRootObjects()) {
            for (int32_t i = 0; i < roots->getCount(); ++i)
                m_expandOnShow->add(const_cast<peru::IBase*>(roots->get(i)));
        }
    }
    m_fileTree->addFileSystem(name, fileSystem, iconFactory, false);
    m_fileList->fileSystemChanged(fileSystem.get(), iconFactory.get());
    Layout();
}

void CFileFoldersCtrlDialog::removeFileSystem(peru::IFileSystem* fileSystem,
                                              peru::IIconFactory* iconFactory, int32_t category) {
    if (category < 0 || size_t(category) >= m_categories.size())
        return;
    if (category == m_currentCategory) {
        m_fileTree->removeFileSystem(fileSystem, iconFactory);
        m_fileList->fileSystemChanged(nullptr, nullptr);
    }
    auto& entries = m_categories[category];
    for (auto at = entries.begin(); at != entries.end(); ++at) {
        if ((*at)->fileSystem.get() == fileSystem) {
            entries.erase(at);
            break;
        }
    }
}

void CFileFoldersCtrlDialog::addDefaultCategory() {
    addCategory(peru::localize(
        peru::String(u"common.dialog.wx.CFileFoldersCtrlDialog.CommonFilesystemCategory"),
        peru::String(u"Default")));
}

void CFileFoldersCtrlDialog::removeAllCategories() {
    // The buttons go with their categories, so the new default one is the
    // only button with its id.
    for (wxToggleButton* button : m_categoryButtons)
        button->Destroy();
    m_categoryButtons.clear();
    m_categories.clear();
    addDefaultCategory();
    m_currentCategory = 0;
    m_fileTree->removeAllFileSystems();
    m_fileList->fileSystemChanged(nullptr, nullptr);
}

int32_t CFileFoldersCtrlDialog::addCategory(const peru::String& name) {
    const auto index = int32_t(m_categories.size());
    auto* button =
        new wxToggleButton(m_categoryBar, kFirstCategoryId + index, wxutil::toWxString(name));
    m_categoryBar->GetSizer()->Add(button, 0, wxRIGHT, 2);
    m_categoryButtons.push_back(button);
    m_categories.emplace_back();
    if (m_categoryButtons.size() >= 2)
        m_categoryButtons.front()->SetValue(true);
    m_categoryBar->Layout();
    return index;
}

void CFileFoldersCtrlDialog::onCategoryToggle(wxCommandEvent& event) {
    const int32_t chosen = event.GetId() - kFirstCategoryId;
    if (chosen < 0 || size_t(chosen) >= m_categories.size())
        return;
    for (size_t i = 0; i < m_categoryButtons.size(); ++i)
        m_categoryButtons[i]->SetValue(int32_t(i) == chosen);
    m_fileTree->removeFavoritesFileSystem();
    for (const peru::P<SFileSystem>& entry : m_categories[m_currentCategory])
        m_fileTree->removeFileSystem(entry->fileSystem.get(), entry->iconFactory.get());
    for (const peru::P<SFileSystem>& entry : m_categories[chosen])
        m_fileTree->addFileSystem(entry->name, entry->fileSystem, entry->iconFactory, false);
    if (m_categories[chosen].empty()) {
        m_fileList->fileSystemChanged(nullptr, nullptr);
    } else {
        const peru::P<SFileSystem>& first = m_categories[chosen].front();
        m_fileList->fileSystemChanged(first->fileSystem.get(), first->iconFactory.get());
    }
    if (chosen == 0 && m_favoritesStore)
        m_fileTree->addFavoritesFileSystem(m_favoritesName, m_favoritesStore);
    m_currentCategory = chosen;
}

void CFileFoldersCtrlDialog::setCheckedURIs(peru::IArray* uris) {
    m_fileTree->setCheckedURIs(uris);
}

bool CFileFoldersCtrlDialog::selectFile(const peru::IURI* uri) {
    if (!uri)
        return false;
    // The tree publishes its new folder at once: published later, it would
    // fill the list again and drop the row chosen there in the meantime.
    if (uri->isFolder()) {
        if (!m_fileTree->selectURI(uri))
            return false;
        m_fileTree->publishPendingSelection();
        m_fileList->folderSelected(const_cast<peru::IURI*>(uri));
        return true;
    }
    if (peru::P<peru::IURI> folder = uri->getContainingFolder()) {
        m_fileTree->selectURI(folder.get());
        m_fileTree->publishPendingSelection();
    }
    return m_fileList->selectEntry(uri);
}

void CFileFoldersCtrlDialog::addListener(IFileFoldersCtrlDialogListener* listener, bool owning) {
    if (!listener)
        return;
    m_listeners.push_back({listener, owning ? peru::P<IFileFoldersCtrlDialogListener>(listener)
                                            : peru::P<IFileFoldersCtrlDialogListener>()});
}

bool CFileFoldersCtrlDialog::removeListener(IFileFoldersCtrlDialogListener* listener) {
    for (auto at = m_listeners.begin(); at != m_listeners.end(); ++at) {
        if (at->listener == listener) {
            m_listeners.erase(at);
            return true;
        }
    }
    return false;
}

bool CFileFoldersCtrlDialog::setStartFolder(const peru::IURI* uri) {
    return m_fileTree->selectURI(uri);
}

peru::P<peru::IURI> CFileFoldersCtrlDialog::getCurrentFolder() {
    return m_fileTree->getSelectedURI(true);
}

void CFileFoldersCtrlDialog::setOkLabel(const peru::String& label) {
    m_okButton->SetLabel(wxutil::toWxString(label));
}

void CFileFoldersCtrlDialog::setCancelLabel(const peru::String& label) {
    m_cancelButton->SetLabel(wxutil::toWxString(label));
}

void CFileFoldersCtrlDialog::setFavorites(const peru::String& name,
                                          const peru::P<peru::IValueStore>& store) {
    m_fileTree->addFavoritesFileSystem(name, store);
    m_favoritesName = name;
    m_favoritesStore = store;
}

void CFileFoldersCtrlDialog::setShowFileSystemRoots(bool show) {
    m_fileTree->setShowFileSystemRoots(show);
}

void CFileFoldersCtrlDialog::setPosition(int32_t x, int32_t y) {
    m_x = x;
    m_y = y;
    m_positionGiven = x != 0 || y != 0;
}

void CFileFoldersCtrlDialog::getPosition(int32_t& x, int32_t& y) const {
    x = m_x;
    y = m_y;
}

void CFileFoldersCtrlDialog::setSize(int32_t width, int32_t height) {
    m_width = width;
    m_height = height;
}

void CFileFoldersCtrlDialog::getSize(int32_t& width, int32_t& height) const {
    width = m_width;
    height = m_height;
}

// Showing.

int32_t CFileFoldersCtrlDialog::showModal() {
    m_categoryBar->Show(m_categories.size() >= 2);
    m_leftPanel->Layout();
    if (m_width < 1 || m_height < 1) {
        const wxSize current = GetSize();
        SetSize(current.x - 1, current.y - 1);
    } else {
        SetSize(m_width, m_height);
    }
    const wxSize size = GetSize();
    m_width = size.x;
    m_height = size.y;
    if (GetParent() && !m_positionGiven) {
        // Over its owner, wherever a window manager puts a new window.
        if (!m_centredOnOwner)
            wxutil::centreOnOwnerOnceShown(*this);
        m_centredOnOwner = true;
    } else if (m_x != 0 || m_y != 0) {
        Move(m_x, m_y);
    } else {
        const wxPoint at = GetPosition();
        m_x = at.x;
        m_y = at.y;
    }

    try {
        fillFileTypes();
        for (int32_t i = 0; i < m_expandOnShow->getCount(); ++i)
            m_fileTree->expandToURI(peru::cast<peru::IURI>(m_expandOnShow->get(i)));
        if (m_flags & kFileDialogPreviewForPictureFilters) {
            bool picture = false;
            for (const peru::P<CExtension>& filter : m_filters) {
                for (const peru::String& extension : filter->extensions)
                    picture = picture || isPreviewExtension(extension);
            }
            if (picture)
                enablePreview();
        }
    } catch (const peru::CException& error) {
        // Showing goes on: a dialog without its preparation is still usable.
        peru::win32::outputDebugText(peru::String(u"Dlg ShowModal peru error ") + error.getType() +
                                     peru::String(u" ") + error.getText() + peru::String(u"\n"));
    } catch (const std::exception&) {
        peru::win32::outputDebugText(peru::String(u"Dlg ShowModal error other\n"));
    }

    if (!m_fileTree->GetSelection().IsOk())
        m_fileTree->selectFirstRoot();
    return ShowModal();
}

void CFileFoldersCtrlDialog::onCharHook(wxKeyEvent& event) {
    if (event.GetKeyCode() != WXK_ESCAPE) {
        CFileFoldersCtrlDialogBase::onCharHook(event);
        return;
    }
    if (m_fileList->isEditing()) {
        event.Skip();  // the label editor cancels itself
        return;
    }
    wxCommandEvent cancel(wxEVT_BUTTON, m_cancelButton->GetId());
    onCancelClick(cancel);
}

void CFileFoldersCtrlDialog::onCancelClick(wxCommandEvent&) { EndModal(kEndCancel); }

void CFileFoldersCtrlDialog::onUpClick(wxCommandEvent&) { m_fileList->goUp(); }

void CFileFoldersCtrlDialog::onNewFolderClick(wxCommandEvent&) {
    m_fileList->startNewFolder(wxString());
}

// The controls' reports.

void CFileFoldersCtrlDialog::fileSystemChanged(peru::IFileSystem*, peru::IIconFactory*) {
    stopPreview();
}

void CFileFoldersCtrlDialog::folderSelected(peru::IURI*) {
    m_fileName->ChangeValue(wxEmptyString);
    stopPreview();
}

void CFileFoldersCtrlDialog::folderEntered(peru::IURI*) { stopPreview(); }

void CFileFoldersCtrlDialog::entrySelected(int32_t, peru::IURI* uri) {
    stopPreview();
    if (!uri)
        return;
    if (uri->isFolder()) {
        m_fileName->ChangeValue(m_listChecks ? wxutil::toWxString(uri->getPath()) : wxString());
        return;
    }
    if (!m_listChecks)
        m_fileName->ChangeValue(wxutil::toWxString(uri->getFileName()));
    if (m_previewView && m_fileList->GetSelectedItemCount() == 1 &&
        isPreviewExtension(uri->getExtension()))
        startPreview(uri, m_fileList->getFileSystem());
}

void CFileFoldersCtrlDialog::fileOpened(peru::IURI* uri) {
    m_chosenURIs->clear();
    m_chosenURIs->add(uri);
    wxCommandEvent ok(wxEVT_BUTTON, m_okButton->GetId());
    onOkClick(ok);
}

}  // namespace common::dialog::wx
