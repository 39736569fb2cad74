#include "graphics/components/guide_line_drag_controller.h"

#include <cmath>

#include "graphics/components/operation_guide_line.h"
#include "peru/wxutil/wx_string.h"

namespace graphics::components {

namespace {
/// What a line of each kind snaps to: its axis' element edges and centres
/// and lines of its kind.
int32_t guideSnapMask(int kind) {
    if (kind == 0)
        return kSnapGuideLineY | kSnapElementCentreY | kSnapElementEdgeY;
    if (kind == 1)
        return kSnapGuideLineX | kSnapElementCentreX | kSnapElementEdgeX;
    return 0;
}

/// A line of the same kind already marks the position (a second click
/// before the pointer moved on).
bool hasLineAt(const CDragInfos& infos, const CGuideLine& line) {
    const SPoint at = line.getPosition();
    for (const auto& other : infos.getGuideLines()) {
        const SPoint p = other->getPosition();
        if (other->getKind() == line.getKind() &&
            std::fabs(line.getKind() == 0 ? p.y - at.y : p.x - at.x) < 1e-4)
            return true;
    }
    return false;
}
}  // namespace

CGuideLineDragController::CGuideLineDragController(CGraphicBase* graphic, CDragInfos* infos, int x,
                                                   int y, const SMatrix& view, int kind)
    : CDragController(graphic, infos, x, y, view), m_kind(kind),
      m_newLine(CGuideLine::create(kind)) {
    if (m_newLine)
        m_newLine->setPosition(getStartPoint());
    if (infos)
        infos->setIncludeSelected(true);
    setBackgroundCacheMode(2);
}

CGuideLineDragController::~CGuideLineDragController() = default;

bool CGuideLineDragController::onMove(int x, int y, const SMatrix& view) {
    recordPointer(x, y);
    const SPoint p = toDocument(view, x, y);
    m_selectedLine = nullptr;
    peru::P<CDragInfos> infos = getTarget();
    const int32_t mask = guideSnapMask(m_kind);
    if (!m_newLine || !infos || !mask) {
        m_results.clear();
        return true;
    }
    double dx = 0, dy = 0;
    if (!infos->snapRect(mask, SRect(p.x, p.y, 0, 0), snapThreshold(view), dx, dy, m_results)) {
        m_newLine->setPosition(p);
        return true;
    }
    m_newLine->setPosition(SPoint(p.x + dx, p.y + dy));
    for (const auto& result : m_results)
        if (peru::P<CGuideLine> line = result->getGuideLine()) {
            m_selectedLine = line;
            m_newLine->setPosition(line->getPosition());
            break;
        }
    return true;
}

void CGuideLineDragController::onClick(peru::P<COperation>& op, int, int, bool& end) {
    end = false;
    op = nullptr;
    peru::P<CDragInfos> infos = getTarget();
    if (m_selectedLine) {
        op = peru::newObject<COperationRemoveGuideline>(
            wxutil::localizeWx("graphics.CGuideLineDragController.RemoveGuideLine",
                               "Remove Guideline"),
            m_selectedLine);
        if (infos)
            infos->removeGuideLine(m_selectedLine);
        m_selectedLine = nullptr;
        m_results.clear();
    } else if (m_newLine && !(infos && hasLineAt(*infos, *m_newLine))) {
        peru::P<CGuideLine> added = m_newLine->clone();
        op = peru::newObject<COperationAddGuideline>(
            wxutil::localizeWx("graphics.CGuideLineDragController.AddGuideLine", "Add Guideline"),
            added);
        if (infos)
            infos->addGuideLine(added);
    }
}

wxString CGuideLineDragController::getToolTip() {
    if (m_selectedLine)
        return wxutil::localizeWx("graphics.CGuideLineDragController.ClickToRemoveGuideLine",
                                  "Click to remove selected guideline");
    return wxutil::localizeWx("graphics.CGuideLineDragController.ClickToAddGuideLine",
                              "Click to add guideline");
}

void CGuideLineDragController::paint(SPaintContext& context) {
    if (peru::P<CDragInfos> infos = getTarget())
        for (const auto& line : infos->getGuideLines())
            if (line->getKind() == m_kind && line != m_selectedLine && line != m_newLine)
                line->paint(context, kGuideLineHighlighted);
    if (m_selectedLine)
        m_selectedLine->paint(context, kGuideLineSelected);
    else if (m_newLine)
        m_newLine->paint(context, kGuideLineHighlighted);
    outlineSnappedElements(context, m_results);
}

}  // namespace graphics::components
