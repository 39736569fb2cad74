// graphics/components/guide_line.h: the editor's alignment lines pulled
// out of the rulers. A vertical-ruler line (kind 0) marks a y position and
// is drawn across; a horizontal-ruler line (kind 1) marks an x position and
// is drawn down. The controller that places them lives with the drags.
#pragma once

#include <wx/brush.h>
#include <wx/pen.h>

#include "graphics/point.h"
#include "graphics_components_export.h"
#include "peru/object.h"
#include "peru/p.h"

namespace graphics {
struct SPaintContext;
}

namespace graphics::components {

/// Drawing states of `CGuideLine::paint`.
enum EGuideLineState : int {
    kGuideLineNormal = 0,
    /// About to be removed by a click.
    kGuideLineSelected = 1,
    /// Of the kind being placed, or the line being placed.
    kGuideLineHighlighted = 2,
};

/// Reference counted (`create`); main thread only; throws nothing. The
/// position is in document units; only the coordinate of the kind counts.
class GRAPHICS_COMPONENTS_EXPORT CGuideLine : public peru::CObject {
public:
    /// Kind 0 vertical ruler, 1 horizontal ruler; null for other kinds.
    static peru::P<CGuideLine> create(int kind);

    /// 0 marks a y position, 1 an x position.
    virtual int getKind() const = 0;
    /// The marker at the ruler's edge of the context's target rectangle and
    /// the line from there across it.
    virtual void paint(SPaintContext& context, int state) = 0;
    /// The same kind at the same position.
    virtual peru::P<CGuideLine> clone() const = 0;

    SPoint getPosition() const { return m_position; }
    void setPosition(const SPoint& position) { m_position = position; }

    static wxBrush getBrush(int state);
    /// The marker circle's pen, or with `forLine` the line's.
    static wxPen getPen(int state, bool forLine);

private:
    SPoint m_position;
};

/// Made from the vertical ruler: marks a y position.
class GRAPHICS_COMPONENTS_EXPORT CGuideLineVertical : public CGuideLine {
public:
    int getKind() const override { return 0; }
    void paint(SPaintContext& context, int state) override;
    peru::P<CGuideLine> clone() const override;
};

/// Made from the horizontal ruler: marks an x position.
class GRAPHICS_COMPONENTS_EXPORT CGuideLineHorizontal : public CGuideLine {
public:
    int getKind() const override { return 1; }
    void paint(SPaintContext& context, int state) override;
    peru::P<CGuideLine> clone() const override;
};

}  // namespace graphics::components
