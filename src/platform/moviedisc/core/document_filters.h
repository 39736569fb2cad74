// quorvane/document_filters.h: the filters that carry graphic documents: the graphic
// document filter (special use 101) and the subtitle preset, the disc-menu authoring
// filter, and credits (scrolling or fading pages over a background). Each document is
// drawn once per filter and frame size by the graphics bridge; every frame is composed
// here from those pictures, in any thread.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "platform/moviedisc/core/description.h"
#include "platform/moviedisc/core/image.h"
#include "platform/moviedisc/core/layer.h"
#include "platform/moviedisc/core/plugins.h"

namespace quorvane {

/// What the filters need of the renderer they draw for.
struct DocumentFilterHost {
    std::function<Layer(double end)> newLayer;
    std::function<void(const std::string&)> logOnce;
    /// The picture at a "file" URI or path, sized for a viewport.
    std::function<std::shared_ptr<Image>(const std::string& uri, const Viewport& view)> picture;
};

/// Confined to its renderer's thread (the slices aside). Throws EngineError naming the
/// filter when a document does not read or is too large to draw; without the bridge or
/// a display it logs one line and draws nothing.
class DocumentFilters {
public:
    explicit DocumentFilters(DocumentFilterHost host);
    ~DocumentFilters();

    static bool handles(PluginKind kind) {
        return kind == PluginKind::Document || kind == PluginKind::Credits;
    }

    /// Adds the filter's layer at local time (none when it draws nothing).
    void render(const Item& item, const Track& track, double local, const Viewport& view,
                std::vector<Layer>& layers);
    /// Whether the filter may be drawn straight over a finished frame: a document that
    /// keeps its transparency.
    bool drawsOver(const Item& item, PluginKind kind) const;
    /// Draws such a filter over B,G,R,X bytes, its opacity multiplied by `factor`.
    void drawOver(const Item& item, const Track& track, const Viewport& view, uint8_t* bgrx,
                  int width, int height, float factor);
    /// Whether the filter, drawn over the whole frame, hides everything below it and
    /// may be drawn straight into B,G,R,X bytes: credits on a colour or a gradient.
    bool coversFrame(const Item& item) const;
    /// Draws such a filter at local time as the whole frame.
    void drawFrame(const Item& item, const Track& track, double local, uint8_t* bgrx, int width,
                   int height);

    struct Drawn;
    struct DrawnPicture;

private:
    Drawn& drawn(const Item& item, const Track& track, const Viewport& view);
    /// Calls lay(picture, x, y, alpha cap) for each credit picture the frame at local
    /// time shows, (x, y) its top left within the view.
    static void forEachCreditPicture(
        const Drawn& d, double duration, double local, const Viewport& view,
        const std::function<void(const DrawnPicture&, int x, int y, int cap)>& lay);

    DocumentFilterHost m_host;
    std::map<std::tuple<const Item*, int, int>, std::unique_ptr<Drawn>> m_drawn;
};

}  // namespace quorvane
