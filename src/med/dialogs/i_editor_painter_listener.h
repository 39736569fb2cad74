// med/dialogs/i_editor_painter_listener.h: a window that draws extra layers into the
// graphic editors it embeds, told through `CEditorPainter`.
#pragma once

namespace graphics {
struct SPaintContext;
}

namespace med {

/// Implemented by the window that owns the editors; not reference counted.
/// Called on the main thread while an editor paints.
class IEditorPainterListener {
public:
    virtual ~IEditorPainterListener() = default;
    /// `identifier` tells the painters of one listener apart; `order` is the
    /// painter's layer id in its editor (above the document when positive).
    virtual void onEditorPaint(int identifier, int order, graphics::SPaintContext& context) = 0;
};

}  // namespace med
