// peru/i_help_manager.h: makes help objects for help files.
#pragma once

#include "peru/i_help.h"
#include "peru/i_uri.h"
#include "peru/p.h"

namespace peru {

class PERU_EXPORT IHelpManager : public virtual IBase {
public:
    /// The help object of a help file, or null for a kind it does not know.
    virtual P<IHelp> createHelp(const IURI* helpFile) = 0;
};

}  // namespace peru
