// quorvane/document_filters.cpp: requests to the graphics bridge, and the composition of
// the pictures it drew. Credits follow the graphic documents' own credit frames: scrolling
// shows the tiles that meet a window moving from just above the content to just below
// it, each at its whole-pixel offset; fading shows one page per equal slot, its opacity
// capped by the documents' fade curve.
#include "platform/moviedisc/core/document_filters.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <strings.h>

#include "platform/moviedisc/core/compositing.h"
#include "platform/moviedisc/core/engine_error.h"
#include "platform/moviedisc/core/graphics_bridge.h"
#include "platform/moviedisc/core/picture_painter.h"
#include "platform/moviedisc/core/slices.h"

namespace quorvane {

/// One picture of the bridge with the box of its pixels that are not clear.
struct DocumentFilters::DrawnPicture {
    // Four bytes a pixel in the order B, G, R, A, rows packed without padding, so pixel (x, y)
    // starts at (y * width + x) * 4.
    std::vector<uint8_t> bgra;  // premultiplied
    int width = 0, height = 0;
    int x = 0, y = 0;               // its place within the filter's view
    double area[4] = {0, 0, 0, 0};  // scroll tiles: the document area
    // Half-open, so x1 and y1 lie one past the last inked pixel. findInk sets the box and the
    // laying functions loop over nothing outside it.
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

/// What a credits or title filter draws beneath its document. Outside the anonymous
/// namespace, as DocumentFilters::Drawn keeps one.
enum class DocumentBackground { None, Color, Gradient, Picture };

namespace {

/// Height of the tiles scrolling credits are drawn in.
constexpr int kCreditTileHeight = 256;

using DrawnPicture = DocumentFilters::DrawnPicture;
using Background = DocumentBackground;

// Builds the name that log lines and errors use. With id "t1" and a start of 12.5 it gives: filter
// "t1" (, then the plugin's file name, then: at 12.5 s). An item without an id loses only the
// quoted part.
std::string filterName(const Item& item, const Track& track) {
    char start[32];
    std::snprintf(start, sizeof(start), "%g", track.start);
    std::string name = "filter ";
    if (!item.id.empty())
        name += "\"" + item.id + "\" ";
    return name + "(" + pluginFileName(item.src) + " at " + start + " s)";
}

/// The credit pages "plugindata_0", "plugindata_1", ... in the order of their numbers.
std::vector<std::string> creditPages(const Parameters& parameters) {
    std::vector<std::pair<long, std::string>> numbered;
    const std::string prefix = "plugindata_";
    for (const Parameter& p : parameters.list) {
        // Skips the bare prefix as well, since strtol would read its empty rest as number 0.
        if (p.name.compare(0, prefix.size(), prefix) != 0 || p.name.size() == prefix.size())
            continue;
        char* end = nullptr;
        const long number = std::strtol(p.name.c_str() + prefix.size(), &end, 10);
        // The whole rest of the name must be the number: "plugindata_2x" stops at the x and is
        // dropped, as are negative numbers.
        if (*end == 0 && number >= 0)
            numbered.emplace_back(number, p.value);
    }
    // Sorting by value puts page 2 before page 10, which a sort by name would not. Stability keeps
    // pages with equal numbers, such as "plugindata_1" and "plugindata_01", in document order.
    std::stable_sort(numbered.begin(), numbered.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::string> pages;
    for (auto& page : numbered)
        pages.push_back(std::move(page.second));
    return pages;
}

bool isDiscMenuPage(const Item& item) {
    return strcasecmp(pluginFileName(item.src).c_str(), "filter_authoring.filter") == 0;
}

void findInk(DrawnPicture& picture) {
    // The box starts inside out. A picture with no inked pixel keeps it that way, so the y0 >= y1
    // test in the laying functions drops it without a special case.
    picture.x0 = picture.width, picture.y0 = picture.height, picture.x1 = 0, picture.y1 = 0;
    for (int y = 0; y < picture.height; ++y) {
        const uint8_t* line = picture.bgra.data() + size_t(y) * picture.width * 4;
        for (int x = 0; x < picture.width; ++x) {
            if (line[x * 4 + 3] == 0)
                continue;
            picture.x0 = std::min(picture.x0, x), picture.x1 = std::max(picture.x1, x + 1);
            picture.y0 = std::min(picture.y0, y), picture.y1 = std::max(picture.y1, y + 1);
        }
    }
}

/// Lays `picture` over `layer` with its top left at (ox, oy), its alpha capped by `cap`.
void layOver(Layer& layer, const DrawnPicture& picture, int ox, int oy, int cap = 255) {
    ox += picture.x, oy += picture.y;
    // Clips in the picture's own coordinates, where picture row y lands on layer row y + oy. With
    // oy = -50 the first row read is 50 at the earliest; with oy = 1000 on a layer 1080 high, the
    // last is row 79.
    const int y0 = std::max(picture.y0, -oy), y1 = std::min(picture.y1, layer.height - oy);
    const int x0 = std::max(picture.x0, -ox), x1 = std::min(picture.x1, layer.width - ox);
    if (y0 >= y1 || x0 >= x1)
        return;
    forEachSlice(y1 - y0, [&](int first, int end) {
        for (int y = y0 + first; y < y0 + end; ++y) {
            const uint8_t* s = picture.bgra.data() + (size_t(y) * picture.width + x0) * 4;
            float* d = layer.line(y + oy) + size_t(x0 + ox) * 4;
            for (int x = x0; x < x1; ++x, s += 4, d += 4) {
                const int a = s[3];
                if (a == 0)
                    continue;
                // A capped alpha keeps the colour: the premultiplied values shrink with it.
                const int capped = std::min(a, cap);
                // With a = 200 and cap = 100 the colour is halved and keep is 1 - 100/255, about
                // 0.61. A cap of 0 gives scale 0 and keep 1, which leaves the layer as it was.
                const float scale = capped == a ? 1.f : float(capped) / float(a);
                const float keep = 1.f - float(capped) / 255.f;
                // The indices cross because the picture holds B, G, R, A while the layer holds R,
                // G, B, A as floats. The layer's alpha runs from 0 to 255 too.
                d[0] = s[2] * scale + d[0] * keep;
                d[1] = s[1] * scale + d[1] * keep;
                d[2] = s[0] * scale + d[2] * keep;
                d[3] = float(capped) + d[3] * keep;
            }
        }
    });
}

/// Lays `picture` over B,G,R,X bytes as layOver does, its opacity also multiplied by
/// `factor`.
void layOverBytes(uint8_t* bgrx, int width, int height, const DrawnPicture& picture, int ox,
                  int oy, int cap, float factor) {
    ox += picture.x, oy += picture.y;
    const int y0 = std::max(picture.y0, -oy), y1 = std::min(picture.y1, height - oy);
    const int x0 = std::max(picture.x0, -ox), x1 = std::min(picture.x1, width - ox);
    // Written as a negation so that a NaN factor returns here along with zero and negative ones.
    if (y0 >= y1 || x0 >= x1 || !(factor > 0))
        return;
    const float f = std::min(factor, 1.f);
    forEachSlice(y1 - y0, [&](int first, int end) {
        for (int y = y0 + first; y < y0 + end; ++y) {
            const uint8_t* s = picture.bgra.data() + (size_t(y) * picture.width + x0) * 4;
            uint8_t* o = bgrx + (size_t(y + oy) * width + x0 + ox) * 4;
            for (int x = x0; x < x1; ++x, s += 4, o += 4) {
                const int a = s[3];
                if (a == 0)
                    continue;
                const int capped = std::min(a, cap);
                // The factor scales colour and coverage alike, as premultiplied pixels need. With
                // a = 200, cap = 100 and f = 0.5, scale is 0.25 and keep is 1 - 50/255, about
                // 0.80.
                const float scale = (capped == a ? 1.f : float(capped) / float(a)) * f;
                const float keep = 1.f - float(capped) * f / 255.f;
                // Both sides are in B, G, R order, so no swap is needed; the fourth byte of the
                // frame stays untouched. Adding 0.5 after the clamp rounds, and 255.5 still
                // truncates to 255.
                for (int k = 0; k < 3; ++k)
                    o[k] = uint8_t(std::clamp(s[k] * scale + o[k] * keep, 0.f, 255.f) + 0.5f);
            }
        }
    });
}

// The match is exact and case-sensitive; a missing or unknown type counts as no background.
Background backgroundOf(const Parameters& prm) {
    const std::string type = prm.text("backgroundtype");
    return type == "bt_image"         ? Background::Picture
           : type == "bt_singlecolor" ? Background::Color
           : type == "bt_gradient"    ? Background::Gradient
                                      : Background::None;
}

}  // namespace

struct DocumentFilters::Drawn {
    enum class Look { Document, Scrolling, Fading } look = Look::Document;
    std::vector<DrawnPicture> pictures;  // none when the bridge could not draw
    // Left, top, width and height of the content in document units, the units of the tiles' areas.
    double content[4] = {0, 0, 0, 0};
    uint8_t (*fadeAlpha)(double, double, double, int32_t) = nullptr;
    bool noAlpha = false;
    bool topToBottom = false;
    Background background = Background::None;
    float color[3] = {0, 0, 0};
    std::string picture;  // background picture URI
};

DocumentFilters::DocumentFilters(DocumentFilterHost host) : m_host(std::move(host)) {}

DocumentFilters::~DocumentFilters() = default;

// Returns the item's pictures for this view size, asking the bridge only the first time. A result
// without pictures is cached too, so it is not tried again; a failed drawing throws before the
// cache is filled, so the next call repeats the request.
DocumentFilters::Drawn& DocumentFilters::drawn(const Item& item, const Track& track,
                                               const Viewport& view) {
    const int width = int(std::lround(view.width));
    const int height = int(std::lround(view.height));
    // The key holds the item's address, not its content: an item must stay in place and keep its
    // parameters while its entry is in use. The view's position is left out, because callers add
    // it when laying the pictures.
    auto key = std::make_tuple(&item, width, height);
    auto found = m_drawn.find(key);
    if (found != m_drawn.end())
        return *found->second;

    const Parameters& prm = item.parameters;
    auto d = std::make_unique<Drawn>();
    std::vector<std::string> documents;
    quorvane_graphics_request request{};
    request.width = width;
    request.height = height;
    const std::string attachments = prm.text("attachments");
    const std::string state = prm.text("state");
    if (pluginKindOf(item.src) == PluginKind::Credits) {
        documents = creditPages(prm);
        d->look = prm.text("type") == "ct_fading" ? Drawn::Look::Fading : Drawn::Look::Scrolling;
        d->topToBottom = prm.text("direction") == "cd_topToBottom";
        d->background = backgroundOf(prm);
        prm.color("color", d->color);
        d->picture = prm.text("imagepath");
        request.layout = d->look == Drawn::Look::Fading ? QUORVANE_GRAPHICS_PAGES
                                                        : QUORVANE_GRAPHICS_SCROLL_TILES;
        request.tileHeight = kCreditTileHeight;
    } else {
        std::string text = prm.text("plugindata");
        if (text.empty())
            text = prm.text("graphicdocument");
        if (!text.empty())
            documents.push_back(std::move(text));
        d->noAlpha = prm.flag("noalpha", false);
        request.layout = QUORVANE_GRAPHICS_CONTENT_BOX;
        // Titles and subtitles lie over the frame, pictures and black bars beside them
        // alike; a disc-menu page is a whole picture of its own.
        if (!isDiscMenuPage(item))
            request.flags = QUORVANE_GRAPHICS_OVER_FRAME;
    }
    // The request holds bare pointers into documents, texts, attachments and state. These must
    // stay alive and unchanged until rasteriseGraphics returns, so the list is built only once
    // documents is complete.
    std::vector<const char*> texts;
    for (const std::string& text : documents)
        texts.push_back(text.c_str());
    request.documents = texts.data();
    request.documentCount = int32_t(texts.size());
    request.attachmentsUri = attachments.c_str();
    request.state = state.c_str();

    if (documents.empty()) {
        m_host.logOnce(filterName(item, track) + " carries no graphic document");
    } else if (width >= 1 && height >= 1) {
        GraphicsResult result;
        rasteriseGraphics(request, result);
        // A failed drawing stops with an error, while other codes short of OK are only logged and
        // leave the filter without pictures.
        if (result.code == QUORVANE_GRAPHICS_FAILED)
            throw EngineError(filterName(item, track) + ": " + result.raw.error);
        if (result.code != QUORVANE_GRAPHICS_OK) {
            m_host.logOnce("graphic documents are not drawn: " + std::string(result.raw.error));
        } else {
            std::copy(result.raw.contentBox, result.raw.contentBox + 4, d->content);
            // Kept for later frames, so the function must remain callable for as long as the
            // cached entry is used.
            d->fadeAlpha = result.raw.fadeAlpha;
            for (int32_t i = 0; i < result.raw.pictureCount; ++i) {
                const quorvane_graphics_picture& p = result.raw.pictures[i];
                DrawnPicture picture;
                picture.width = p.width, picture.height = p.height;
                picture.x = p.x, picture.y = p.y;
                // The pixels are copied because result ends with this block while the cache entry
                // lives on.
                picture.bgra.assign(p.bgra, p.bgra + size_t(p.width) * p.height * 4);
                picture.area[0] = p.areaX, picture.area[1] = p.areaY;
                picture.area[2] = p.areaWidth, picture.area[3] = p.areaHeight;
                findInk(picture);
                d->pictures.push_back(std::move(picture));
            }
        }
    }
    return *m_drawn.emplace(key, std::move(d)).first->second;
}

// Works out which credit pictures show at `local` seconds into the track and passes each to `lay`
// with its pixel offset and alpha cap. render and drawFrame share it, so both place credits alike
// and differ only in how they blend.
void DocumentFilters::forEachCreditPicture(
    const Drawn& d, double duration, double local, const Viewport& view,
    const std::function<void(const DrawnPicture&, int x, int y, int cap)>& lay) {
    if (d.pictures.empty() || !(duration > 0))
        return;
    if (d.look == Drawn::Look::Fading) {
        const auto n = double(d.pictures.size());
        // Bounds the subtraction loop below: a time more than one slot past the end, or a NaN,
        // returns at once.
        if (!d.fadeAlpha || !(local / (duration / n) <= n + 1))
            return;
        const double slot = duration / n;
        // The fade lasts a tenth of a slot. Four pages over 20 s give slots of 5 s and fades of
        // 0.5 s.
        const double fade = slot / 5 * 0.5;
        double t = local;
        size_t page = 0;
        // With 5 s slots, 12 s becomes page 2 at 2 s. A time exactly on a boundary stays with the
        // earlier page, so the last page still shows at the very end.
        while (t > slot) {
            t -= slot;
            ++page;
        }
        // A time just past the track's end leaves page equal to the page count, and nothing is
        // laid.
        if (page < d.pictures.size())
            lay(d.pictures[page], 0, 0, d.fadeAlpha(t, slot, fade, 255));
        return;
    }
    // The window is the frame in document units, as wide as the content.
    const double* c = d.content;
    // Scrolling the other way is the same path with time reversed.
    const double position = d.topToBottom ? duration - local : local;
    const double windowY = c[2] * view.height / view.width;
    const double viewX = c[0];
    // With content 2000 high from 0 and a window 1080 high, the window's top runs from -1080 to
    // 2000, so the content is out of sight at both ends. Halfway it is at 460.
    const double viewY = (c[3] + windowY) * (position / duration) + c[1] - windowY;
    // Pixels per document unit, taken from the first tile and applied to all, so the tiles must
    // share one scale.
    const double scale = d.pictures[0].width / d.pictures[0].area[2];
    // In the order the tile cache would have drawn them while scrolling.
    const size_t n = d.pictures.size();
    for (size_t k = 0; k < n; ++k) {
        const DrawnPicture& tile = d.pictures[d.topToBottom ? n - 1 - k : k];
        const double* a = tile.area;
        // Strict comparisons leave out tiles that only touch the window's edge. At viewY 460 and
        // scale 1, a tile at 512 is laid 52 pixels down.
        if (std::min(a[0] + a[2], viewX + c[2]) - std::max(a[0], viewX) > 0 &&
            std::min(a[1] + a[3], viewY + windowY) - std::max(a[1], viewY) > 0)
            lay(tile, int((a[0] - viewX) * scale), int((a[1] - viewY) * scale), 255);
    }
}

void DocumentFilters::render(const Item& item, const Track& track, double local,
                             const Viewport& view, std::vector<Layer>& layers) {
    const Drawn& d = drawn(item, track, view);
    const double end = track.start + track.duration;
    const int ox = int(std::lround(view.x));
    const int oy = int(std::lround(view.y));
    if (d.look == Drawn::Look::Document) {
        // A document without pictures adds no layer, whereas credits without pictures still add
        // theirs for the background.
        if (d.pictures.empty())
            return;
        Layer layer = m_host.newLayer(end);
        if (d.noAlpha) {
            const float black[3] = {0, 0, 0};
            fillColor(layer, view, black);
        } else {
            clear(layer);
        }
        layOver(layer, d.pictures[0], ox, oy);
        layers.push_back(std::move(layer));
        return;
    }

    Layer layer = m_host.newLayer(end);
    switch (d.background) {
    case Background::Color:
        fillColor(layer, view, d.color);
        break;
    case Background::Gradient:
        fillGradient(layer, view, d.color);
        break;
    case Background::Picture: {
        // An empty URI skips the host and hands paintPicture a null image.
        std::shared_ptr<Image> picture = d.picture.empty() ? nullptr : m_host.picture(d.picture, view);
        paintPicture(layer, view, picture.get(), PictureLook());
        break;
    }
    case Background::None:
        clear(layer);
        break;
    }
    forEachCreditPicture(d, track.duration, local, view,
                         [&](const DrawnPicture& picture, int x, int y, int cap) {
                             layOver(layer, picture, ox + x, oy + y, cap);
                         });
    layers.push_back(std::move(layer));
}

// With "noalpha", render fills the view with black beneath the document, which blending straight
// onto the frame would not do, so such items are refused here.
bool DocumentFilters::drawsOver(const Item& item, PluginKind kind) const {
    return kind == PluginKind::Document && !item.parameters.flag("noalpha", false);
}

void DocumentFilters::drawOver(const Item& item, const Track& track, const Viewport& view,
                               uint8_t* bgrx, int width, int height, float factor) {
    const Drawn& d = drawn(item, track, view);
    if (!d.pictures.empty())
        layOverBytes(bgrx, width, height, d.pictures[0], int(std::lround(view.x)),
                     int(std::lround(view.y)), 255, factor);
}

// True only for backgrounds that drawFrame can paint by itself from the colour; a background
// picture or none does not count.
bool DocumentFilters::coversFrame(const Item& item) const {
    const Background background = backgroundOf(item.parameters);
    return pluginKindOf(item.src) == PluginKind::Credits &&
           (background == Background::Color || background == Background::Gradient);
}

// Overwrites the whole frame, then lays the credits on it. Meant for items that coversFrame
// accepts: a background other than a gradient is painted here as the plain colour.
void DocumentFilters::drawFrame(const Item& item, const Track& track, double local,
                                uint8_t* bgrx, int width, int height) {
    const Viewport full{0, 0, double(width), double(height)};
    const Drawn& d = drawn(item, track, full);
    // The background as fillColor and fillGradient make it, rounded as frames are.
    forEachSlice(height, [&](int first, int end) {
        for (int y = first; y < end; ++y) {
            // Samples at the row's centre, fading from full colour towards a quarter of it. At
            // height 4 the first row gets 0.906 and the last 0.344, so a channel of 200 becomes
            // 181 and 69.
            const float shade = d.background == Background::Gradient
                                    ? float(1.0 - 0.75 * std::clamp((y + 0.5) / height, 0.0, 1.0))
                                    : 1.f;
            uint8_t pixel[4] = {0, 0, 0, 0};
            for (int k = 0; k < 3; ++k)
                pixel[2 - k] = uint8_t(std::clamp(d.color[k] * shade, 0.f, 255.f) + 0.5f);
            uint8_t* out = bgrx + size_t(y) * width * 4;
            for (int x = 0; x < width; ++x)
                std::copy(pixel, pixel + 4, out + x * 4);
        }
    });
    forEachCreditPicture(d, track.duration, local, full,
                         [&](const DrawnPicture& picture, int x, int y, int cap) {
                             layOverBytes(bgrx, width, height, picture, x, y, cap, 1.f);
                         });
}

}  // namespace quorvane
