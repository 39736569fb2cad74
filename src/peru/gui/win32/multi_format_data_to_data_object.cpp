// peru/gui/win32/multi_format_data_to_data_object.cpp: building the offer
// and rendering file lists, URLs and object tokens into Global memory.
#include "peru/gui/win32/multi_format_data_to_data_object.h"

#include <cstring>

#include "peru/exception.h"
#include "peru/gui/win32/transferred_objects.h"
#include "peru/gui/win32/utf16_units.h"
#include "peru/i_const_enum.h"
#include "peru/i_string.h"
#include "peru/system.h"
#include "peru/uri.h"

namespace peru::gui::win32 {

using namespace win32ui;

namespace {

std::wstring wideOf(const String& text) {
    std::u16string units = utf16UnitsOf(text);
    return std::wstring(units.begin(), units.end());  // names here are ASCII
}

FORMATETC hglobalFormat(UINT clipboardFormat) {
    FORMATETC format;
    format.cfFormat = CLIPFORMAT(clipboardFormat);
    return format;
}

String textOf(const IBase* data) {
    auto* text = dynamic_cast<const IString*>(data);
    return text ? String(const_cast<IString*>(text)) : String();
}

bool isFileURI(const String& text) {
    try {
        return makeURI(text)->isScheme("file");
    } catch (const CError&) {
        return false;  // not a URI: no file to offer
    }
}

/// The local path of a URI text; false when it has none.
bool localPathOf(const String& text, std::u16string& path) {
    try {
        P<IURI> uri = makeURI(text);
        if (!uri->isScheme("file"))
            return false;
        path = utf16UnitsOf(getSystem()->uriToPath(uri.get(), false));
        return !path.empty();
    } catch (const CError&) {
        return false;  // skipped, as a list element without a local path
    }
}

std::vector<uint8_t> urlBlock(const String& text) {
    std::u16string units = utf16UnitsOf(text);
    std::vector<uint8_t> bytes((units.size() + 1) * 2, 0);
    std::memcpy(bytes.data(), units.data(), units.size() * 2);
    return bytes;
}

/// The URI texts of an enumerator, from its start.
std::vector<String> textsOf(IConstEnum* elements) {
    std::vector<String> texts;
    if (!elements)
        return texts;
    elements->reset();
    while (elements->hasNext()) {
        PC<IBase> element;
        elements->next(element);
        texts.push_back(textOf(element.get()));
    }
    return texts;
}

}  // namespace

UINT urlClipboardFormat() { return RegisterClipboardFormatW(L"UniformResourceLocatorW"); }

bool equalFormats(const FORMATETC& a, const FORMATETC& b) {
    if (a.cfFormat != b.cfFormat || a.dwAspect != b.dwAspect || a.lindex != b.lindex ||
        a.tymed != b.tymed)
        return false;
    if (a.ptd == b.ptd)
        return true;
    return a.ptd && b.ptd && a.ptd->tdSize == b.ptd->tdSize &&
           std::memcmp(a.ptd, b.ptd, a.ptd->tdSize) == 0;
}

CMultiFormatDataToDataObject::CMultiFormatDataToDataObject(IMultiFormatData* source)
    : m_source(source), m_contentType(source->getContentType()) {
    P<IConstEnum> formats = source->getFormats();
    for (const String& format : textsOf(formats.get())) {
        if (format == String("string") && m_contentType == String("uri")) {
            if (isFileURI(textOf(source->getData(format).get())))
                offer(CF_HDROP, format, 0);
            offer(urlClipboardFormat(), format, 0);
        } else if (format == String("stringEnum") && m_contentType == String("multipleURIs")) {
            P<IBase> data = source->getData(format);
            auto* elements = dynamic_cast<IConstEnum*>(data.get());
            std::vector<String> texts = textsOf(elements);
            bool allFiles = true;
            for (const String& text : texts)
                if (!isFileURI(text)) {
                    allFiles = false;
                    break;
                }
            if (allFiles)
                offer(CF_HDROP, format, 0);
            if (texts.size() == 1)
                offer(urlClipboardFormat(), format, 0);
        }
        String name =
            String(kObjectFormatPrefix) + "contentType=" + m_contentType + "&format=" + format;
        offer(RegisterClipboardFormatW(wideOf(name).c_str()), format, 1);
    }
}

CMultiFormatDataToDataObject::~CMultiFormatDataToDataObject() {
    for (const FormatAssoc& assoc : m_associations)
        if (assoc.kind == 1)
            withdrawTransferredObject(assoc.token);
}

void CMultiFormatDataToDataObject::offer(UINT clipboardFormat, const String& format, int kind) {
    FORMATETC wanted = hglobalFormat(clipboardFormat);
    size_t index = m_formats.size();
    for (size_t i = m_formats.size(); i-- > 0;)
        if (equalFormats(m_formats[i], wanted)) {
            index = i;
            break;
        }
    if (index == m_formats.size())
        m_formats.push_back(wanted);
    FormatAssoc assoc;
    assoc.contentType = m_contentType;
    assoc.format = format;
    assoc.formatIndex = index;
    assoc.kind = kind;
    if (kind == 1)
        assoc.token = offerTransferredObject(m_source->getData(format).get());
    m_associations.push_back(assoc);
}

HRESULT CMultiFormatDataToDataObject::render(const FORMATETC& request,
                                             std::vector<uint8_t>& bytes) {
    for (size_t i = m_associations.size(); i-- > 0;) {
        const FormatAssoc& assoc = m_associations[i];
        if (!equalFormats(m_formats[assoc.formatIndex], request))
            continue;
        if (assoc.kind == 1) {
            bytes.assign(kTransferredObjectPayloadSize, 0);
            writeTransferredObjectPayload({getSystem()->getProcessId(), assoc.token}, bytes.data());
            return S_OK;
        }
        return renderForm(assoc, request.cfFormat, bytes);
    }
    return DV_E_FORMATETC;
}

HRESULT CMultiFormatDataToDataObject::renderForm(const FormatAssoc& assoc, UINT clipboardFormat,
                                                 std::vector<uint8_t>& bytes) {
    P<IBase> data = m_source->getData(assoc.format);
    if (assoc.contentType == String("uri") && assoc.format == String("string")) {
        String text = textOf(data.get());
        if (clipboardFormat == urlClipboardFormat()) {
            bytes = urlBlock(text);
            return S_OK;
        }
        std::u16string path;
        if (clipboardFormat != CF_HDROP || !localPathOf(text, path))
            return DV_E_FORMATETC;
        bytes = writeDropFilePaths({path});
        return S_OK;
    }
    if (assoc.contentType == String("multipleURIs") && assoc.format == String("stringEnum")) {
        std::vector<String> texts = textsOf(dynamic_cast<IConstEnum*>(data.get()));
        if (clipboardFormat == CF_HDROP) {
            std::vector<std::u16string> paths;
            for (const String& text : texts) {
                std::u16string path;
                if (localPathOf(text, path))
                    paths.push_back(path);
            }
            bytes = writeDropFilePaths(paths);
            return S_OK;
        }
        if (clipboardFormat == urlClipboardFormat() && texts.size() == 1) {
            bytes = urlBlock(texts[0]);
            return S_OK;
        }
    }
    return DV_E_FORMATETC;
}

HRESULT CMultiFormatDataToDataObject::QueryInterface(REFIID iid, void** object) {
    if (!object)
        return E_POINTER;
    if (iid == IID_IUnknown || iid == IID_IDataObject) {
        *object = static_cast<IDataObject*>(this);
        AddRef();
        return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
}

ULONG CMultiFormatDataToDataObject::AddRef() {
    addRef();
    return 1;
}

ULONG CMultiFormatDataToDataObject::Release() {
    release();
    return 1;
}

HRESULT CMultiFormatDataToDataObject::GetData(FORMATETC* format, STGMEDIUM* medium) {
    if (!format || !medium)
        return E_INVALIDARG;
    if (!(format->tymed & TYMED_HGLOBAL))
        return DV_E_TYMED;
    *medium = STGMEDIUM{};
    medium->tymed = TYMED_HGLOBAL;
    std::vector<uint8_t> bytes;
    HRESULT result = render(*format, bytes);
    if (FAILED(result))
        return result;
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes.size());
    if (!memory)
        return E_OUTOFMEMORY;
    std::memcpy(GlobalLock(memory), bytes.data(), bytes.size());
    GlobalUnlock(memory);
    medium->hGlobal = memory;
    return S_OK;
}

HRESULT CMultiFormatDataToDataObject::GetDataHere(FORMATETC* format, STGMEDIUM* medium) {
    if (!format || !medium)
        return E_INVALIDARG;
    if (format->tymed != TYMED_HGLOBAL)
        return DV_E_TYMED;
    medium->tymed = TYMED_HGLOBAL;
    medium->pUnkForRelease = nullptr;
    std::vector<uint8_t> bytes;
    HRESULT result = render(*format, bytes);
    if (FAILED(result))
        return result;
    if (!medium->hGlobal) {
        medium->hGlobal = GlobalAlloc(GMEM_MOVEABLE, bytes.size());
        if (!medium->hGlobal)
            return E_OUTOFMEMORY;
    } else if (GlobalSize(medium->hGlobal) < bytes.size()) {
        return STG_E_MEDIUMFULL;
    }
    std::memcpy(GlobalLock(medium->hGlobal), bytes.data(), bytes.size());
    GlobalUnlock(medium->hGlobal);
    return S_OK;
}

HRESULT CMultiFormatDataToDataObject::QueryGetData(FORMATETC* format) {
    if (!format)
        return E_INVALIDARG;
    if (!(format->tymed & TYMED_HGLOBAL))
        return DV_E_TYMED;
    for (const FormatAssoc& assoc : m_associations)
        if (equalFormats(m_formats[assoc.formatIndex], *format))
            return S_OK;
    return DV_E_FORMATETC;
}

HRESULT CMultiFormatDataToDataObject::GetCanonicalFormatEtc(FORMATETC* in, FORMATETC* out) {
    if (!in || !out)
        return E_INVALIDARG;
    *out = *in;
    out->ptd = nullptr;
    return DATA_S_SAMEFORMATETC;
}

HRESULT CMultiFormatDataToDataObject::SetData(FORMATETC*, STGMEDIUM*, BOOL) { return E_NOTIMPL; }

HRESULT CMultiFormatDataToDataObject::EnumFormatEtc(DWORD direction, IEnumFORMATETC** formats) {
    if (!formats)
        return E_INVALIDARG;
    if (direction == DATADIR_SET) {
        *formats = nullptr;
        return E_NOTIMPL;
    }
    *formats = new CFormatEnum(this, 0);  // the caller's reference
    return S_OK;
}

HRESULT CMultiFormatDataToDataObject::DAdvise(FORMATETC*, DWORD, IAdviseSink*, DWORD*) {
    return OLE_E_ADVISENOTSUPPORTED;
}

HRESULT CMultiFormatDataToDataObject::DUnadvise(DWORD) { return OLE_E_ADVISENOTSUPPORTED; }

HRESULT CMultiFormatDataToDataObject::EnumDAdvise(IEnumSTATDATA**) {
    return OLE_E_ADVISENOTSUPPORTED;
}

CMultiFormatDataToDataObject::CFormatEnum::CFormatEnum(CMultiFormatDataToDataObject* data,
                                                       size_t position)
    : m_data(data), m_position(position) {}

CMultiFormatDataToDataObject::CFormatEnum::~CFormatEnum() = default;

HRESULT CMultiFormatDataToDataObject::CFormatEnum::QueryInterface(REFIID iid, void** object) {
    if (!object)
        return E_POINTER;
    if (iid == IID_IUnknown || iid == IID_IEnumFORMATETC) {
        *object = static_cast<IEnumFORMATETC*>(this);
        AddRef();
        return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
}

ULONG CMultiFormatDataToDataObject::CFormatEnum::AddRef() {
    addRef();
    return 1;
}

ULONG CMultiFormatDataToDataObject::CFormatEnum::Release() {
    release();
    return 1;
}

HRESULT CMultiFormatDataToDataObject::CFormatEnum::Next(ULONG count, FORMATETC* formats,
                                                        ULONG* fetched) {
    const std::vector<FORMATETC>& offered = m_data->m_formats;
    ULONG copied = 0;
    while (copied < count && m_position < offered.size() && formats)
        formats[copied++] = offered[m_position++];
    if (fetched)
        *fetched = copied;
    return copied == count ? S_OK : S_FALSE;
}

HRESULT CMultiFormatDataToDataObject::CFormatEnum::Skip(ULONG count) {
    size_t left = m_data->m_formats.size() - m_position;
    if (left < count) {
        m_position = m_data->m_formats.size();
        return S_FALSE;
    }
    m_position += count;
    return S_OK;
}

HRESULT CMultiFormatDataToDataObject::CFormatEnum::Reset() {
    m_position = 0;
    return S_OK;
}

HRESULT CMultiFormatDataToDataObject::CFormatEnum::Clone(IEnumFORMATETC** copy) {
    if (!copy)
        return E_INVALIDARG;
    *copy = new CFormatEnum(m_data.get(), m_position);
    return S_OK;
}

}  // namespace peru::gui::win32
