// peru/gui/format/image_load_options.h: the options record loaders and savers take.
#pragma once

#include "peru/i_value_list.h"
#include "peru/p_frail.h"

namespace peru::gui {

/// Named typed values for a load or save, passed by value; an empty record
/// (no list) stands for no options. The only option read is the boolean
/// "<loader class>.ignoreExtension".
struct SImageLoadOptions {
    PFrail<IValueList> values;

    /// The boolean option `name`; false without a list.
    bool getBool(const char* name) const;
};

}  // namespace peru::gui
