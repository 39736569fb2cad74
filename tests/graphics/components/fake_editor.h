// A stand-in for the editor window: a document, a selection and guide
// lines, behind the editor interface the operations and drags use.
#pragma once

#include <algorithm>
#include <vector>

#include "graphics/components/guide_line.h"
#include "graphics/components/i_editor.h"
#include "graphics/graphic_container.h"

namespace graphics::components::test {

class CFakeEditor : public IEditor {
public:
    int getGuideLineCount() const override { return static_cast<int>(guideLines.size()); }
    void addGuideLine(CGuideLine* guideLine) override { guideLines.emplace_back(guideLine); }
    void removeGuideLine(CGuideLine* guideLine) override {
        guideLines.erase(std::remove(guideLines.begin(), guideLines.end(), guideLine),
                         guideLines.end());
    }
    void setSelection(const std::vector<peru::P<CGraphicElement>>& elements, bool) override {
        selection = elements;
    }
    std::vector<peru::P<CGraphicElement>> getSelection() const override { return selection; }

    peru::P<CGraphicDocument> document = CGraphicDocument::create();
    std::vector<peru::P<CGraphicElement>> selection;
    std::vector<peru::P<CGuideLine>> guideLines;
};

}  // namespace graphics::components::test
