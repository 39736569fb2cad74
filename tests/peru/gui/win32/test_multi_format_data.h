// Multi-format data for the OLE tests: one content type and formats in the
// order added.
#pragma once

#include <vector>

#include "peru/const_array.h"
#include "peru/i_multi_format_data.h"
#include "peru/object.h"

namespace peru::gui::win32::testing {

class CTestMultiFormatData : public CObject, public virtual IMultiFormatData {
public:
    explicit CTestMultiFormatData(const String& contentType) : m_contentType(contentType) {}
    void add(const String& format, IBase* data) {
        m_formats.push_back(format);
        m_data.push_back(P<IBase>(data));
    }
    String getContentType() override { return m_contentType; }
    bool hasFormat(const String& format) override { return bool(getData(format)); }
    P<IConstEnum> getFormats() override {
        P<CConstArray> names = CConstArray::create();
        for (const String& format : m_formats)
            names->add(format.get());
        return names->createConstEnum();
    }
    P<IBase> getData(const String& format) override {
        for (size_t i = 0; i < m_formats.size(); ++i)
            if (m_formats[i] == format)
                return m_data[i];
        return P<IBase>();
    }
    P<IBase> queryData(const IString* format) override {
        return getData(String(const_cast<IString*>(format)));
    }

private:
    String m_contentType;
    std::vector<String> m_formats;
    std::vector<P<IBase>> m_data;
};

}  // namespace peru::gui::win32::testing
