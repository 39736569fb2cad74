// peru/i_help.h: a help file that can show its topics.
#pragma once

#include "peru/i_base.h"
#include "peru/string.h"

namespace peru {

class PERU_EXPORT IHelp : public virtual IBase {
public:
    /// Shows the topic (the null string: the help's start page). Shows nothing
    /// when the help cannot be displayed; never raises for that.
    virtual void showHelp(const String& topic) = 0;
};

}  // namespace peru
