/*
 * Switches between a strip of folder buttons and a text box for typing a path, only one of them
 * being visible at a time. The folder tree's reports are passed on to the strip as a new path. A
 * click beside the buttons comes back as editRequested, which fills and shows the box; Enter
 * resolves the text and sends navigate to the listeners, while Escape or loss of focus just brings
 * the strip back.
 */
#include "common/components/wx/quick_file_system_navigator_panel.h"

#include <algorithm>

#include <wx/sizer.h>
#include <wx/textctrl.h>

#include "common/components/wx/quick_file_system_navigator_window.h"
#include "peru/array.h"
#include "peru/cast.h"
#include "peru/exception.h"
#include "peru/system.h"
#include "peru/uri.h"
#include "peru/uri_to_path.h"
#include "peru/wxutil/wx_string.h"

namespace common::components::wx {

using peru::P;

namespace {

bool namesExistingEntry(const peru::IURI* uri) {
    const P<peru::ISystem>& system = peru::getSystem();
    return system->exists(uri) || system->isFolder(uri);
}

}  // namespace

CQuickFileSystemNavigatorPanel::CQuickFileSystemNavigatorPanel(wxWindow* parent, wxWindowID id)
    : wxPanel(parent, id, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxBORDER_NONE) {
    auto* sizer = new wxBoxSizer(wxHORIZONTAL);
    m_window = new CQuickFileSystemNavigatorWindow(this, wxID_ANY);
    sizer->Add(m_window, 1, wxEXPAND);
    // The panel is the strip's first listener, so it hears editRequested before listeners added
    // later through addListener.
    m_window->addListener(this);
    m_pathText = new wxTextCtrl(this, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize,
                                wxTE_PROCESS_ENTER);
    m_pathText->Hide();
    sizer->Add(m_pathText, 1, wxEXPAND);
    SetSizer(sizer);
    m_pathText->Bind(wxEVT_KILL_FOCUS, &CQuickFileSystemNavigatorPanel::onPathKillFocus, this);
    m_pathText->Bind(wxEVT_TEXT_ENTER, &CQuickFileSystemNavigatorPanel::onPathEnter, this);
    m_pathText->Bind(wxEVT_KEY_DOWN, &CQuickFileSystemNavigatorPanel::onPathKeyDown, this);
}

// The base class destroys the text box only after this destructor has run. Without unbinding, a
// focus event during that teardown would reach a handler of a panel already partly destroyed.
CQuickFileSystemNavigatorPanel::~CQuickFileSystemNavigatorPanel() {
    m_pathText->Unbind(wxEVT_KILL_FOCUS, &CQuickFileSystemNavigatorPanel::onPathKillFocus, this);
    m_pathText->Unbind(wxEVT_TEXT_ENTER, &CQuickFileSystemNavigatorPanel::onPathEnter, this);
    m_pathText->Unbind(wxEVT_KEY_DOWN, &CQuickFileSystemNavigatorPanel::onPathKeyDown, this);
}

void CQuickFileSystemNavigatorPanel::addListener(IQuickFileSystemNavigatorPanelListener* listener) {
    // Two lists are needed: the strip calls its listeners itself for button and menu choices, and
    // the panel calls its own for typed paths. Add and remove must keep both in step.
    m_window->addListener(listener);
    m_listeners.push_back(listener);
}

void CQuickFileSystemNavigatorPanel::removeListener(
    IQuickFileSystemNavigatorPanelListener* listener) {
    m_window->removeListener(listener);
    auto found = std::find(m_listeners.begin(), m_listeners.end(), listener);
    if (found != m_listeners.end())
        m_listeners.erase(found);
}

void CQuickFileSystemNavigatorPanel::fileSystemChanged(peru::IFileSystem*, peru::IIconFactory*) {
    // Empties the strip, so no button of the previous file system stays clickable until the next
    // path arrives.
    P<peru::IArray> none;
    peru::newArray(none);
    m_window->setPath(none.get());
}

void CQuickFileSystemNavigatorPanel::navigatorPathChanged(peru::IArray* path) {
    m_window->setPath(path);
}

void CQuickFileSystemNavigatorPanel::editRequested() {
    peru::IArray* elements = m_window->getElements();
    if (elements->getCount() == 0)
        return;
    // The last element is the current folder; the strip puts its icon at the front, so the icon
    // does not disturb this.
    auto* current = peru::cast<CQuickFileSystemNavigatorWindow::IMeasuredItem>(
        elements->get(elements->getCount() - 1));
    P<peru::IURI> uri = current ? current->getURI() : nullptr;
    if (!uri)
        return;
    const wxString path = wxutil::toWxString(peru::uriToPathViaSystem(uri.get(), 0));
    if (path.empty())
        return;
    // The strip is hidden only after the path is known to be non-empty, so the earlier returns
    // leave the panel unchanged.
    m_window->Hide();
    m_pathText->Show();
    // ChangeValue sets the text without sending a text event.
    m_pathText->ChangeValue(path);
    m_pathText->SelectAll();
    m_pathText->SetFocus();
    Layout();
}

void CQuickFileSystemNavigatorPanel::leaveEditMode() {
    // Makes a second call harmless, such as the focus loss that can follow Enter or Escape.
    if (!m_pathText->IsShown())
        return;
    m_pathText->Hide();
    m_window->Show();
    Layout();
}

P<peru::IURI> CQuickFileSystemNavigatorPanel::resolveTypedPath(const wxString& text) {
    if (text.empty())
        return nullptr;
    try {
        const peru::String typed = wxutil::fromWxString(text);
        P<peru::IURI> uri = peru::makeURI(typed);
        for (const char16_t* scheme : {u"file", u"wia", u"wpd", u"wmd"}) {
            if (uri && uri->hasScheme() && uri->getScheme() == peru::String(scheme) &&
                namesExistingEntry(uri.get()))
                return uri->clone();
        }
        // A relative path would name an entry of the program's current
        // folder, which the user cannot see: only absolute paths count.
        if (!text.StartsWith("/"))
            return nullptr;
        P<peru::IURI> local = peru::pathToURIViaSystem(typed);
        if (local && !local->isRelative() && namesExistingEntry(local.get()))
            return local;
    } catch (const peru::CException&) {
        // A text that is no URI and no path names nothing.
    }
    return nullptr;
}

void CQuickFileSystemNavigatorPanel::onPathEnter(wxCommandEvent&) {
    P<peru::IURI> uri = resolveTypedPath(m_pathText->GetValue());
    if (!uri) {
        // The box stays open with the text selected, so typing replaces it.
        m_pathText->SelectAll();
        return;
    }
    // Iterates over a copy, because a listener may add or remove listeners while it is being
    // called.
    for (IQuickFileSystemNavigatorPanelListener* listener : std::vector(m_listeners))
        listener->navigate(nullptr, nullptr, uri.get());
    leaveEditMode();
}

void CQuickFileSystemNavigatorPanel::onPathKeyDown(wxKeyEvent& event) {
    if (event.GetKeyCode() == WXK_ESCAPE) {
        // Escape is consumed here; all other keys are skipped on to the control, which needs them
        // for editing.
        leaveEditMode();
        return;
    }
    event.Skip();
}

void CQuickFileSystemNavigatorPanel::onPathKillFocus(wxFocusEvent& event) {
    // Skipping lets the native control finish its own focus handling.
    event.Skip();
    leaveEditMode();
}

}  // namespace common::components::wx
