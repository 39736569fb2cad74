// graphics/components/i_editor.h: what operations and drag controllers need
// of the editor window: its guide lines and its selection.
#pragma once

#include <vector>

#include "peru/p.h"

namespace graphics {
class CGraphicElement;
}

namespace graphics::components {

class CGuideLine;

/// Implemented by the editor window; not reference counted, no destructor
/// of its own (the window belongs to its wx parent). Main thread only.
class IEditor {
public:
    virtual int getGuideLineCount() const = 0;
    /// Appends and repaints.
    virtual void addGuideLine(CGuideLine* guideLine) = 0;
    virtual void removeGuideLine(CGuideLine* guideLine) = 0;
    /// Replaces the selection; `notify` tells the selection's observers.
    virtual void setSelection(const std::vector<peru::P<CGraphicElement>>& selection,
                              bool notify) = 0;
    /// A copy, in selection order.
    virtual std::vector<peru::P<CGraphicElement>> getSelection() const = 0;

protected:
    ~IEditor() = default;
};

}  // namespace graphics::components
