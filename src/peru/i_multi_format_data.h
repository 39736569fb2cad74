// peru/i_multi_format_data.h: transferable data (drag and drop, clipboard)
// offering one content in several named formats. The adapters to and from
// the platform's data objects live with the toolkit's platform half.
#pragma once

#include "peru/i_base.h"
#include "peru/i_const_enum.h"
#include "peru/i_string.h"
#include "peru/p.h"
#include "peru/string.h"

namespace peru {

/// One piece of data with one content type ("uri": format "string" holds an
/// `IString`; "multipleURIs": format "stringEnum" holds an `IConstEnum` of
/// `IString`s, and "string" the only one when there is exactly one) and a
/// data object per format. Used on the GUI thread.
class PERU_EXPORT IMultiFormatData : public virtual IBase {
public:
    /// Empty when nothing was added.
    virtual String getContentType() = 0;
    virtual bool hasFormat(const String& format) = 0;
    /// The format names (`IString`s) in the order they were added.
    virtual P<IConstEnum> getFormats() = 0;
    /// The data object of `format`, or null.
    virtual P<IBase> getData(const String& format) = 0;
    /// The same lookup with the format as a string object.
    virtual P<IBase> queryData(const IString* format) = 0;
};

}  // namespace peru
