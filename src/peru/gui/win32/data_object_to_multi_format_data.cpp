// peru/gui/win32/data_object_to_multi_format_data.cpp: reading each offered
// HGLOBAL format once, every read bounded by the block's size.
#include "peru/gui/win32/data_object_to_multi_format_data.h"

#include <cstring>
#include <vector>

#include "peru/exception.h"
#include "peru/gui/win32/multi_format_data_to_data_object.h"
#include "peru/gui/win32/transferred_objects.h"
#include "peru/gui/win32/utf16_units.h"
#include "peru/gui/win32/wide_text.h"
#include "peru/i_uri.h"
#include "peru/system.h"

namespace peru::gui::win32 {

using namespace win32ui;

namespace {

/// The registered name of a format, grown until it fits; empty for a
/// system format.
std::wstring registeredNameOf(UINT format) {
    std::vector<wchar_t> name(1000);
    int length = GetClipboardFormatNameW(format, name.data(), int(name.size()));
    // The call cuts a long name to fit and returns the length without the terminator, so a result
    // of 999 in a buffer of 1000 may be a cut name. The buffer is doubled to 2000 and the name
    // read again.
    while (length > 0 && size_t(length) == name.size() - 1) {
        name.resize(name.size() * 2);
        length = GetClipboardFormatNameW(format, name.data(), int(name.size()));
    }
    return std::wstring(name.data(), size_t(length > 0 ? length : 0));
}

}  // namespace

// Takes its reference first, so the destructor's Release is matched even when the enumeration
// fails and the object stays empty. Only formats offered purely as TYMED_HGLOBAL are read; one
// offering TYMED_HGLOBAL and TYMED_ISTREAM together (1 | 4 = 5) is passed over.
CDataObjectToMultiFormatData::CDataObjectToMultiFormatData(IDataObject* data)
    : m_dataObject(data), m_names(CConstArray::create()) {
    m_dataObject->AddRef();
    IEnumFORMATETC* formats = nullptr;
    if (FAILED(m_dataObject->EnumFormatEtc(DATADIR_GET, &formats)) || !formats)
        return;
    FORMATETC format;
    ULONG fetched = 0;
    while (formats->Next(1, &format, &fetched) == S_OK && fetched == 1)
        if (format.tymed == TYMED_HGLOBAL)
            readFormat(format);
    formats->Release();
}

CDataObjectToMultiFormatData::~CDataObjectToMultiFormatData() { m_dataObject->Release(); }

// Copies the format's bytes, then decides by its registered name how to read them: a name with the
// object prefix holds a transferred object, and of the others only file lists and URLs are used.
void CDataObjectToMultiFormatData::readFormat(const FORMATETC& wanted) {
    std::wstring name = registeredNameOf(wanted.cfFormat);
    FORMATETC request = wanted;
    STGMEDIUM medium;
    if (FAILED(m_dataObject->GetData(&request, &medium)))
        return;
    std::vector<uint8_t> content;
    // The medium that came back is checked again, since it is the source that fills it in. On a
    // failed lock the content stays empty.
    if (medium.tymed == TYMED_HGLOBAL && medium.hGlobal) {
        size_t size = GlobalSize(medium.hGlobal);
        if (const void* bytes = GlobalLock(medium.hGlobal)) {
            content.assign(static_cast<const uint8_t*>(bytes),
                           static_cast<const uint8_t*>(bytes) + size);
            GlobalUnlock(medium.hGlobal);
        }
    }
    // The parsing below works on the copy, so the medium is released here once for all the returns
    // that follow.
    ReleaseStgMedium(&medium);

    // Widens the narrow prefix character by character; the -1 leaves out its terminating zero.
    const std::wstring prefix(kObjectFormatPrefix,
                              kObjectFormatPrefix + sizeof kObjectFormatPrefix - 1);
    if (name.compare(0, prefix.size(), prefix) != 0) {
        if (wanted.cfFormat == CF_HDROP) {
            P<CConstArray> uris = CConstArray::create();
            for (const std::u16string& path : readDropFilePaths(content.data(), content.size())) {
                try {
                    String text = getSystem()
                                      ->pathToURI(String::fromUTF16(path.data(), int(path.size())))
                                      ->toEscapedString();
                    uris->add(text.get());
                } catch (const CError&) {
                    // A path that is no URI is left out of the list.
                }
            }
            addFormat("multipleURIs", "stringEnum", uris->createConstEnum().get());
            // A single file is offered as a plain string as well, read back from the list, so a
            // path that was left out above does not count.
            if (uris->getCount() == 1) {
                P<IConstEnum> only = uris->createConstEnum();
                PC<IBase> element;
                only->next(element);
                addFormat("multipleURIs", "string", const_cast<IBase*>(element.get()));
            }
        } else if (wanted.cfFormat == urlClipboardFormat()) {
            std::u16string text;
            // Reads up to the first zero unit or the end of the block, whichever comes first. An
            // odd last byte is ignored: 7 bytes give at most 3 units. memcpy avoids reading a
            // char16_t through a byte pointer.
            for (size_t at = 0; at + 2 <= content.size(); at += 2) {
                char16_t unit;
                std::memcpy(&unit, content.data() + at, 2);
                if (!unit)
                    break;
                text.push_back(unit);
            }
            addFormat("uri", "string", String::fromUTF16(text.data(), int(text.size())).get());
        }
        return;
    }
    // "contentType=" type "&format=" format; anything else is ignored.
    std::wstring rest = name.substr(prefix.size());
    const std::wstring typeKey = L"contentType=";
    const std::wstring formatKey = L"&format=";
    if (rest.compare(0, typeKey.size(), typeKey) != 0)
        return;
    size_t ampersand = rest.find(L'&', typeKey.size());
    if (ampersand == std::wstring::npos ||
        rest.compare(ampersand, formatKey.size(), formatKey) != 0)
        return;
    std::wstring contentType = rest.substr(typeKey.size(), ampersand - typeKey.size());
    size_t formatStart = ampersand + formatKey.size();
    // For "contentType=a&format=b" the ampersand is at 13 and the format starts at 21, giving "b".
    // When no further '&' follows, find returns npos, and the still huge count makes substr take
    // the rest.
    std::wstring format = rest.substr(formatStart, rest.find(L'&', formatStart) - formatStart);
    // A payload that yields no object adds nothing, not even its format name.
    P<IBase> object = readTransferredObjectPayload(content.data(), content.size());
    if (object)
        addFormat(fromWide(contentType), fromWide(format), object.get());
}

// The first accepted format fixes the content type, so the order in which the source lists its
// formats decides: after a file list, a URL is refused.
void CDataObjectToMultiFormatData::addFormat(const String& contentType, const String& format,
                                             IBase* data) {
    if (!utf16UnitsOf(m_contentType).empty() && !(m_contentType == contentType))
        return;
    m_contentType = contentType;
    // emplace leaves an existing entry alone. The name is listed only on a real insertion, so
    // m_names has each format once, in order of arrival, and matches the table's keys.
    auto [entry, added] = m_table.emplace(utf16UnitsOf(format), P<IBase>(data));
    if (added)
        m_names->add(format.get());
}

String CDataObjectToMultiFormatData::getContentType() { return m_contentType; }

bool CDataObjectToMultiFormatData::hasFormat(const String& format) {
    return m_table.count(utf16UnitsOf(format)) != 0;
}

P<IConstEnum> CDataObjectToMultiFormatData::getFormats() { return m_names->createConstEnum(); }

// An unknown format gives an empty pointer, not an error.
P<IBase> CDataObjectToMultiFormatData::getData(const String& format) {
    auto found = m_table.find(utf16UnitsOf(format));
    return found == m_table.end() ? P<IBase>() : found->second;
}

P<IBase> CDataObjectToMultiFormatData::queryData(const IString* format) {
    return format ? getData(String(const_cast<IString*>(format))) : P<IBase>();
}

}  // namespace peru::gui::win32
