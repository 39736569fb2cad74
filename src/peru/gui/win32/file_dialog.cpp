// peru/gui/win32/file_dialog.cpp: the Open and Save As dialogs: the request
// built from the dialog's state, the answer parsed back from the buffer.
#include "peru/gui/win32/file_dialog.h"

#include <string>
#include <vector>

#include "peru/cast.h"
#include "peru/gui/win32/wide_text.h"
#include "peru/i_string.h"
#include "peru/log_manager.h"
#include "peru/uri_to_path.h"
#include "win32ui_dialogs.h"

namespace peru::gui::win32 {

using namespace win32ui;

namespace {

constexpr int32_t kFlagNoOverwritePrompt = 1;
constexpr int32_t kFlagMultiple = 2;
constexpr int32_t kModeSave = 1;

/// Description, NUL, patterns joined by ";", NUL for each filter, then one
/// more NUL.
std::wstring filterText(CArray* filters) {
    std::wstring text;
    for (int32_t i = 0; i < filters->getCount(); ++i) {
        IFileDialogFilter* filter = query<IFileDialogFilter>(filters->get(i));
        if (!filter)
            continue;
        text += toWide(filter->getDescription());
        text.push_back(L'\0');
        P<IConstEnum> patterns = filter->getPatterns();
        bool first = true;
        while (patterns && patterns->hasNext()) {
            PC<IBase> element;
            patterns->next(element);
            const IString* pattern = query<IString>(const_cast<IBase*>(element.get()));
            if (!pattern)
                continue;
            if (!first)
                text.push_back(L';');
            text += toWide(String(const_cast<IString*>(pattern)));
            first = false;
        }
        text.push_back(L'\0');
    }
    text.push_back(L'\0');
    return text;
}

bool hasDot(const std::wstring& name) { return name.find(L'.') != std::wstring::npos; }

}  // namespace

CFileDialog::CFileDialog(int32_t mode, int32_t flags, const IURI* file,
                         const String& defaultExtension, const IURI* folder)
    : m_mode(mode), m_flags(flags), m_filters(newObject<CArray>()),
      m_folder(newObject<CURI>()), m_file(newObject<CURI>()), m_files(newObject<CArray>()) {
    m_file->assignFrom(file);
    m_folder->assignFrom(folder);
    if (!defaultExtension->isNull() && !defaultExtension->isEmpty())
        m_defaultExtension = defaultExtension;
}

void CFileDialog::addFilter(IFileDialogFilter* filter) { m_filters->add(filter); }

void CFileDialog::insertFilter(int32_t index, IFileDialogFilter* filter) {
    if (index == -1)
        m_filters->add(filter);
    else
        m_filters->insert(index, filter);
}

bool CFileDialog::removeFilter(IFileDialogFilter* filter) { return m_filters->remove(filter); }

void CFileDialog::removeFilterAt(int32_t index) { m_filters->removeAt(index); }

void CFileDialog::removeAllFilters() { m_filters->clear(); }

int32_t CFileDialog::getFilterCount() { return m_filters->getCount(); }

P<IFileDialogFilter> CFileDialog::getFilter(int32_t index) {
    return P<IFileDialogFilter>(query<IFileDialogFilter>(m_filters->get(index)));
}

P<IConstEnum> CFileDialog::getFilterEnum() { return m_filters->createConstEnum(); }

P<IConstEnum> CFileDialog::getFileEnum() { return m_files->createConstEnum(); }

bool CFileDialog::show() {
    OPENFILENAMEW request;
    request.hwndOwner = m_parent.ownerHandle();
    std::wstring filter;
    if (m_filters->getCount() > 0) {
        filter = filterText(m_filters.get());
        request.lpstrFilter = filter.c_str();
        request.nFilterIndex = DWORD(m_filterIndex + 1);
    }

    std::vector<wchar_t> buffer(size_t(kBufferLength), L'\0');
    request.lpstrFile = buffer.data();
    request.nMaxFile = DWORD(kBufferLength - 2);
    std::wstring startFile = toWide(uriToPathViaSystem(m_file.get(), 0));
    if (startFile.size() + 1 < size_t(kBufferLength)) {
        startFile.copy(buffer.data(), startFile.size());
    } else {
        // It would not fit the buffer: the dialog starts without a name.
        logError(String("peru.gui.win32.CFileDialog"),
                 String("start file path too long (") + String::fromInt(int32_t(startFile.size())) +
                     String(" characters), not passed to the dialog"));
    }
    std::wstring startFolder = toWide(uriToPathViaSystem(m_folder.get(), 0));
    if (!startFolder.empty())
        request.lpstrInitialDir = startFolder.c_str();

    request.Flags = OFN_EXPLORER | OFN_HIDEREADONLY;
    if (m_flags & kFlagMultiple)
        request.Flags |= OFN_ALLOWMULTISELECT;
    if (!(m_flags & kFlagNoOverwritePrompt))
        request.Flags |= OFN_OVERWRITEPROMPT;

    // The dialog appends the extension itself, so that its question before
    // replacing a file names the file that is written. It takes the text
    // after the dot; an extension without a dot is only appended below.
    std::wstring extension = m_defaultExtension->isNull() ? std::wstring()
                                                           : toWide(m_defaultExtension);
    if (m_mode == kModeSave && extension.size() > 1 && extension[0] == L'.')
        request.lpstrDefExt = extension.c_str() + 1;

    BOOL chosen = m_mode == kModeSave ? GetSaveFileNameW(&request) : GetOpenFileNameW(&request);
    if (!chosen)
        return false;
    size_t offset = request.nFileOffset;
    if (offset == 0 || offset >= size_t(request.nMaxFile))
        return false;

    m_filterIndex = int32_t(request.nFilterIndex) - 1;
    size_t folderLength = buffer[offset - 1] == L'\0' ? offset - 1 : offset;
    std::wstring folder(buffer.data(), folderLength);
    if (folder.empty() || (folder.back() != L'\\' && folder.back() != L'/'))
        folder.push_back(L'/');
    m_folder->assignFrom(pathToURIViaSystem(fromWide(folder)).get());

    m_files->clear();
    // Left for a dialog that did not append it; a no-op after the stand-in.
    const bool appendExtension =
        m_mode == kModeSave && !m_defaultExtension->isNull() && !m_defaultExtension->isEmpty();
    for (size_t at = offset; at < size_t(request.nMaxFile);) {
        std::wstring name(buffer.data() + at);
        if (name.empty())
            break;
        at += name.size() + 1;
        if (appendExtension && !hasDot(name))
            name += toWide(m_defaultExtension);
        m_files->add(pathToURIViaSystem(fromWide(folder + name)).get());
        if (!(m_flags & kFlagMultiple))
            break;
    }
    m_file->assignFrom(m_files->getCount() > 0 ? query<IURI>(m_files->get(0)) : nullptr);
    return true;
}

P<IFileDialog> createFileDialog(int32_t mode, int32_t flags, const IURI* file,
                                const String& defaultExtension, const IURI* folder) {
    return newObject<CFileDialog>(mode, flags, file, defaultExtension, folder);
}

}  // namespace peru::gui::win32
