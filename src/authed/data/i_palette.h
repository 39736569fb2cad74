// authed/data/i_palette.h: the colours of a DVD sub-picture palette, with
// which menu buttons are highlighted.
#pragma once

#include <cstdint>

#include "peru/i_base.h"
#include "peru/p.h"

class wxXmlNode;

namespace authed::data {

/// Colours hold red in bits 0-7, green in 8-15, blue in 16-23. Held through
/// `peru::P`; main thread.
class IPalette : public virtual peru::IBase {
public:
    /// A new palette with the same colours in the same order.
    virtual peru::P<IPalette> clone() = 0;
    /// Replaces the colours by the four attributes "color_0" to "color_3".
    virtual void readXml(const wxXmlNode* node) = 0;
    virtual void writeXml(wxXmlNode* node) = 0;
    virtual int32_t getCount() = 0;
    /// `index` below the count.
    virtual int32_t getColor(int32_t index) = 0;
    virtual void addColor(int32_t color) = 0;
};

}  // namespace authed::data
