// peru/gui/win32/multi_format_data_to_data_object.h: the toolkit's
// multi-format data offered as an OLE data object: CF_HDROP for file URIs,
// "UniformResourceLocatorW" for one URI, and the in-process object format
// for every source format. The reverse adapter lives beside it.
#pragma once

#include <cstdint>
#include <vector>

#include "peru/i_multi_format_data.h"
#include "peru/object.h"
#include "peru/p.h"
#include "peru/string.h"
#include "peru_gui_win32_export.h"
#include "win32ui_ole.h"

namespace peru::gui::win32 {

/// Fixes its offer when made (later changes of the source are not seen) and
/// holds the source for its whole life. Made with `newObject`; COM's AddRef
/// and Release act on the same count as `IBase`. GUI thread.
class PERU_GUI_WIN32_EXPORT CMultiFormatDataToDataObject : public CObject,
                                                           public win32ui::IDataObject {
public:
    /// Walks the offered formats; holds its data object.
    class PERU_GUI_WIN32_EXPORT CFormatEnum : public CObject, public win32ui::IEnumFORMATETC {
    public:
        CFormatEnum(CMultiFormatDataToDataObject* data, size_t position);
        ~CFormatEnum() override;

        win32ui::HRESULT QueryInterface(win32ui::REFIID iid, void** object) override;
        win32ui::ULONG AddRef() override;
        win32ui::ULONG Release() override;
        win32ui::HRESULT Next(win32ui::ULONG count, win32ui::FORMATETC* formats,
                              win32ui::ULONG* fetched) override;
        win32ui::HRESULT Skip(win32ui::ULONG count) override;
        win32ui::HRESULT Reset() override;
        win32ui::HRESULT Clone(win32ui::IEnumFORMATETC** copy) override;

    private:
        P<CMultiFormatDataToDataObject> m_data;
        size_t m_position;
    };

    explicit CMultiFormatDataToDataObject(IMultiFormatData* source);
    ~CMultiFormatDataToDataObject() override;

    win32ui::HRESULT QueryInterface(win32ui::REFIID iid, void** object) override;
    win32ui::ULONG AddRef() override;
    win32ui::ULONG Release() override;
    win32ui::HRESULT GetData(win32ui::FORMATETC* format, win32ui::STGMEDIUM* medium) override;
    win32ui::HRESULT GetDataHere(win32ui::FORMATETC* format, win32ui::STGMEDIUM* medium) override;
    win32ui::HRESULT QueryGetData(win32ui::FORMATETC* format) override;
    win32ui::HRESULT GetCanonicalFormatEtc(win32ui::FORMATETC* in,
                                           win32ui::FORMATETC* out) override;
    win32ui::HRESULT SetData(win32ui::FORMATETC* format, win32ui::STGMEDIUM* medium,
                             win32ui::BOOL release) override;
    win32ui::HRESULT EnumFormatEtc(win32ui::DWORD direction,
                                   win32ui::IEnumFORMATETC** formats) override;
    win32ui::HRESULT DAdvise(win32ui::FORMATETC* format, win32ui::DWORD flags,
                             win32ui::IAdviseSink* sink, win32ui::DWORD* connection) override;
    win32ui::HRESULT DUnadvise(win32ui::DWORD connection) override;
    win32ui::HRESULT EnumDAdvise(win32ui::IEnumSTATDATA** advises) override;

    /// One offered (Windows format, source format) pair.
    struct FormatAssoc {
        String contentType;
        String format;
        size_t formatIndex = 0;  // into the offered formats
        int kind = 0;            // 0: rendered (files or URL), 1: in-process object
        uint64_t token = 0;      // kind 1: the transferred object's token
    };

private:
    void offer(win32ui::UINT clipboardFormat, const String& format, int kind);
    /// The rendered bytes of the last association that matches, or an HRESULT.
    win32ui::HRESULT render(const win32ui::FORMATETC& request, std::vector<uint8_t>& bytes);
    win32ui::HRESULT renderForm(const FormatAssoc& assoc, win32ui::UINT clipboardFormat,
                                std::vector<uint8_t>& bytes);

    P<IMultiFormatData> m_source;
    String m_contentType;
    std::vector<win32ui::FORMATETC> m_formats;  // ptd always null: offered formats have none
    std::vector<FormatAssoc> m_associations;
};

/// Equal formats: cfFormat, dwAspect, lindex, tymed and the same target
/// device (both null, or equal sizes and bytes).
PERU_GUI_WIN32_EXPORT bool equalFormats(const win32ui::FORMATETC& a, const win32ui::FORMATETC& b);

/// The registered id of "UniformResourceLocatorW".
PERU_GUI_WIN32_EXPORT win32ui::UINT urlClipboardFormat();
/// The prefix of the in-process object format names.
constexpr char kObjectFormatPrefix[] = "peru.objectPtr:";

}  // namespace peru::gui::win32
