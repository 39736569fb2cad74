// peru/gui/win32/data_object_to_multi_format_data.h: an OLE data object that
// arrives at a drop target, read once into the toolkit's multi-format data:
// CF_HDROP as "multipleURIs", "UniformResourceLocatorW" as "uri", and this
// process's own transferred objects.
#pragma once

#include <map>
#include <string>

#include "peru/const_array.h"
#include "peru/i_multi_format_data.h"
#include "peru/object.h"
#include "peru_gui_win32_export.h"
#include "win32ui_ole.h"

namespace peru::gui::win32 {

/// Reads the data object in the constructor and never changes afterwards;
/// holds a COM reference to it. Made with `newObject`. Unreadable formats,
/// corrupt file lists and object payloads that are not this process's live
/// tokens are skipped. GUI thread.
class PERU_GUI_WIN32_EXPORT CDataObjectToMultiFormatData : public CObject,
                                                           public virtual IMultiFormatData {
public:
    explicit CDataObjectToMultiFormatData(win32ui::IDataObject* data);
    ~CDataObjectToMultiFormatData() override;

    String getContentType() override;
    bool hasFormat(const String& format) override;
    P<IConstEnum> getFormats() override;
    P<IBase> getData(const String& format) override;
    P<IBase> queryData(const IString* format) override;

    /// Refused when another content type was accepted first; a format
    /// already present keeps its first data.
    void addFormat(const String& contentType, const String& format, IBase* data);

private:
    void readFormat(const win32ui::FORMATETC& format);

    win32ui::IDataObject* m_dataObject;
    String m_contentType;
    std::map<std::u16string, P<IBase>> m_table;
    P<CConstArray> m_names;
};

}  // namespace peru::gui::win32
