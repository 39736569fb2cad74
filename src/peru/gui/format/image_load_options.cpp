// peru/gui/format/image_load_options.cpp: reading a switch from the options.
#include "peru/gui/format/image_load_options.h"

#include "peru/string.h"

namespace peru::gui {

bool SImageLoadOptions::getBool(const char* name) const {
    return values ? values->getBool(String(name), false) : false;
}

}  // namespace peru::gui
