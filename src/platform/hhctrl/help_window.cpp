// platform/hhctrl/help_window.cpp
#include "help_window.h"

#include <map>

#include <wx/app.h>
#include <wx/filename.h>
#include <wx/html/helpctrl.h>
#include <wx/html/helpwnd.h>
#include <wx/html/htmlfilt.h>
#include <wx/html/htmlwin.h>
#include <wx/stream.h>

#include "hhctrl.h"

namespace hhctrl {

namespace {

/// The controller of each book asked for, made at its first page, and the book
/// shown last. Controllers are never deleted: a deleted controller's frame would
/// outlive it until the toolkit's idle time, reading the book data the
/// controller owns, and at the end the toolkit destroys the frames without
/// telling their controllers.
struct SViewer {
    struct SBook {
        wxHtmlHelpController* controller = nullptr;
        bool read = false;
    };
    std::map<std::string, SBook> books;
    std::string shown;
};

SViewer& viewer() {
    static SViewer* state = new SViewer;
    return *state;
}

/// Reads pages that the desktop's MIME table calls XHTML ("application/xhtml+xml" for
/// ".htm" on Debian) as HTML: the toolkit's own filter takes "text/html" only and would
/// show them as plain text, tags and all. The book's pages are UTF-8; other bytes are
/// read as Latin-1.
class CBookPageFilter : public wxHtmlFilter {
public:
    bool CanRead(const wxFSFile& file) const override {
        return file.GetMimeType().Lower().StartsWith("application/xhtml+xml");
    }
    wxString ReadFile(const wxFSFile& file) const override {
        wxInputStream* in = file.GetStream();
        if (!in)
            return wxString();
        std::string bytes;
        char buffer[4096];
        while (in->Read(buffer, sizeof buffer).LastRead() > 0)
            bytes.append(buffer, in->LastRead());
        wxString text = wxString::FromUTF8(bytes.data(), bytes.size());
        if (text.empty() && !bytes.empty())
            text = wxString(bytes.data(), wxConvISO8859_1, bytes.size());
        return text;
    }
};

wxString escapeHtml(const wxString& text) {
    wxString escaped;
    for (wxUniChar c : text) {
        if (c == '&')
            escaped += "&amp;";
        else if (c == '<')
            escaped += "&lt;";
        else if (c == '>')
            escaped += "&gt;";
        else if (c == '"')
            escaped += "&quot;";
        else if (c < 0x20 || c == 0x7F)
            escaped += wxUniChar(0xFFFD);
        else
            escaped += c;
    }
    return escaped;
}

/// Replaces the shown page by a short note, with a link to the book's
/// default page when the book could be read.
void showNote(wxHtmlHelpController& controller, const wxString& heading, const wxString& text) {
    wxHtmlHelpWindow* window = controller.GetHelpWindow();
    if (!window || !window->GetHtmlWindow())
        return;
    wxString link;
    const wxHtmlBookRecArray& books = window->GetData()->GetBookRecArray();
    if (!books.empty() && !books[0].GetStart().empty())
        link = "<p><a href=\"" + escapeHtml(books[0].GetFullPath(books[0].GetStart())) +
               "\">Contents</a></p>";
    window->GetHtmlWindow()->SetPage(
        "<html><head><title>" + escapeHtml(heading) + "</title></head><body><h2>" +
        escapeHtml(heading) + "</h2><p>" + escapeHtml(text) + "</p>" + link + "</body></html>");
}

/// The controller of `book`, made (and the book read) when it is asked for first
/// and read again while it could not be; the window of the book shown before closes.
SViewer::SBook& openBook(SViewer& state, const std::string& book) {
    SViewer::SBook& entry = state.books[book];
    if (state.books.size() == 1 && !entry.controller)
        wxHtmlWindow::AddFilter(new CBookPageFilter);  // the toolkit deletes it at its end
    if (!entry.controller) {
        entry.controller =
            new wxHtmlHelpController(wxHF_TOOLBAR | wxHF_FLAT_TOOLBAR | wxHF_CONTENTS | wxHF_INDEX |
                                     wxHF_SEARCH | wxHF_PRINT);
        entry.controller->SetShouldPreventAppExit(false);
        entry.controller->SetTitleFormat("Help: %s");
    }
    if (!entry.read) {
        wxFileName file(wxString::FromUTF8(book));
        entry.read = file.FileExists() && entry.controller->AddBook(file);
    }
    if (state.shown != book) {
        auto before = state.books.find(state.shown);
        if (before != state.books.end())
            before->second.controller->Quit();
        state.shown = book;
    }
    return entry;
}

}  // namespace

bool isPageFileName(const std::string& name) {
    if (name.empty() || name == "." || name == "..")
        return false;
    for (unsigned char c : name)
        if (c < 0x20 || c == 0x7F || std::string("/\\:*?\"<>|").find(char(c)) != std::string::npos)
            return false;
    return true;
}

int CHelpWindow::display(const std::string& book, const std::string& page) {
    if (!wxTheApp || !wxTheApp->IsGUI())
        return HHCTRL_E_NO_APP;
    SViewer::SBook& entry = openBook(viewer(), book);
    wxHtmlHelpController& controller = *entry.controller;
    if (!entry.read) {
        controller.DisplayContents();
        showNote(controller, "No help",
                 "The help book " + wxString::FromUTF8(book) + " cannot be read.");
        return HHCTRL_E_NO_BOOK;
    }
    if (page.empty()) {
        controller.DisplayContents();
        return HHCTRL_OK;
    }
    size_t hash = page.find('#');
    std::string file = page.substr(0, hash);
    wxFileName folder(wxString::FromUTF8(book));
    if (!isPageFileName(file) ||
        !wxFileName(folder.GetPath(), wxString::FromUTF8(file)).FileExists() ||
        !controller.Display(wxString::FromUTF8(file))) {
        controller.DisplayContents();
        showNote(controller, "No help page",
                 "The help has no page for \"" + wxString::FromUTF8(file) + "\".");
        return HHCTRL_E_NO_PAGE;
    }
    if (hash != std::string::npos && hash + 1 < page.size()) {
        wxHtmlWindow* html = controller.GetHelpWindow()->GetHtmlWindow();
        html->LoadPage(html->GetOpenedPage() + wxString::FromUTF8(page.substr(hash)));
    }
    return HHCTRL_OK;
}

}  // namespace hhctrl
