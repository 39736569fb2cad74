// moviedisc/handler/i_error.h: the movie engine's error object as the system sees it
// (namespace moviedisc, as every user of the engine names it).
#pragma once

#include "moviedisc_handler_export.h"

#include "peru/i_base.h"
#include "peru/string.h"

namespace moviedisc {

/// An error the engine made (MovieDisc_getLastError), wrapped by the binding; reference
/// counted; texts are the engine's UTF-8 (code page) texts. Any thread; not shared.
class MOVIEDISC_HANDLER_EXPORT IError : public virtual peru::IBase {
public:
    virtual int getCode() = 0;
    virtual peru::String getString() = 0;
    virtual peru::String getWhat() = 0;
    virtual int getAdditionalCode() = 0;
    virtual peru::String getXML() = 0;
};

}  // namespace moviedisc
