// quorvane/straight_frames.cpp: the common slideshow frames painted straight into the
// output bytes, sparing the layers' memory traffic: one full-frame picture, clip or blank, or
// two of them in a transition (or credits on a colour), with nothing drawn of what they hide,
// under titles, subtitles, fades and pictures placed in part of the frame. Every other
// frame is composed in layers (video_renderer.cpp), which these frames match to within a
// level.
#include <algorithm>
#include <cstring>

#include "platform/moviedisc/core/compositing.h"
#include "platform/moviedisc/core/frame_parts.h"
#include "platform/moviedisc/core/frame_tracks.h"
#include "platform/moviedisc/core/image.h"
#include "platform/moviedisc/core/paths.h"
#include "platform/moviedisc/core/picture_painter.h"
#include "platform/moviedisc/core/plugins.h"
#include "platform/moviedisc/core/slices.h"
#include "platform/moviedisc/core/time_counters.h"
#include "platform/moviedisc/core/transitions.h"
#include "platform/moviedisc/core/video_renderer.h"

namespace quorvane {

namespace {

/// A track that fills its place opaquely by itself: a picture, a clip's frame, a blank or a
/// black frame.
struct OpaqueItem {
    bool picture = false;
    PictureLook look;
    std::string uri;
    double maxZoom = 0;
    const Item* clip = nullptr;  // a clip of a file, its frame clipLocal seconds into the track
    double clipLocal = 0;
    float rgb[3] = {0, 0, 0};
    bool gradient = false;
};

bool opaqueItemOf(const Track& track, double t, OpaqueItem& frame) {
    const Item& item = *track.item;
    OpaqueItem found;
    if (pictureOf(item, track, t - track.start, found.look, found.uri, found.maxZoom)) {
        found.picture = true;
    } else if (item.kind == Item::Kind::Video && item.infileId.empty()) {
        // Shown as the layers show it: upright or turned, on black, without a window.
        found.picture = true;
        found.clip = &item;
        found.clipLocal = t - track.start;
        found.look.rotation = item.rotation;
    } else {
        if (item.kind != Item::Kind::Filter && item.kind != Item::Kind::Effect)
            return false;
        const PluginKind kind = pluginKindOf(item.src);
        if (kind == PluginKind::Blank) {
            item.parameters.color("color", found.rgb);
            found.gradient = item.parameters.text("backgroundType") == "bt_gradient";
        } else if (kind != PluginKind::BlackFrame) {
            return false;
        }
    }
    frame = found;
    return true;
}

/// Whether the track fills the whole frame opaquely by itself.
bool wholeFrameOf(const Track& track, double t, OpaqueItem& frame) {
    return !placed(track) && opaqueItemOf(track, t, frame);
}

bool isTransitionTrack(const Track& track) {
    const Item& item = *track.item;
    return (item.kind == Item::Kind::Filter || item.kind == Item::Kind::Effect) &&
           isTransition(pluginKindOf(item.src));
}

double progressAt(const Track& track, double t) {
    return track.duration > 0 ? std::clamp((t - track.start) / track.duration, 0.0, 1.0) : 0;
}

bool sameLook(const PictureLook& a, const PictureLook& b) {
    return a.rotation == b.rotation && a.shadow == b.shadow && a.window.x == b.window.x &&
           a.window.y == b.window.y && a.window.z == b.window.z &&
           std::equal(a.background, a.background + 3, b.background);
}

}  // namespace

bool VideoRenderer::renderStraight(double t, uint8_t* bgrx) {
    const std::vector<const Track*> active = activeTracks(m_description.video, t);
    // At the bottom: the topmost track that hides everything below it, credits on a colour
    // or a whole-frame picture (not one of the two a transition above it takes), or two of
    // those and the transition between them.
    OpaqueItem frames[2];
    size_t base = active.size();
    bool credits = false;
    for (size_t i = active.size(); i-- > 0;) {
        const Track& track = *active[i];
        if (!placed(track) && track.item->kind == Item::Kind::Filter &&
            m_documents.coversFrame(*track.item)) {
            base = i, credits = true;
            break;
        }
        const bool taken = i + 1 < active.size() && isTransitionTrack(*active[i + 1]);
        if (!taken && wholeFrameOf(track, t, frames[0])) {
            base = i;
            break;
        }
    }
    if (base == active.size())
        return false;
    const Track* transition = nullptr;
    size_t above = base + 1;
    if (!credits && base + 2 < active.size() && isTransitionTrack(*active[base + 2]) &&
        wholeFrameOf(*active[base + 1], t, frames[1])) {
        transition = active[base + 2];
        above = base + 3;
        // What shows through the transition is drawn in layers.
        const Item& blend = *transition->item;
        if (base > 0 && !transitionIsOpaque(pluginKindOf(blend.src), blend.parameters))
            return false;
    }
    const Viewport full{0, 0, double(m_settings.width), double(m_settings.height)};
    // Above it: documents that keep their transparency, the alpha fades of the document
    // just below them, fades of the whole frame, pictures and blanks placed in part of the
    // frame, and filters that draw nothing.
    struct Step {
        enum class Kind { Document, Fade, Placed } kind;
        const Track* track;
        float factor;
        OpaqueItem placed;
    };
    std::vector<Step> steps;
    for (size_t i = above; i < active.size(); ++i) {
        const Track& track = *active[i];
        const Item& item = *track.item;
        OpaqueItem opaque;
        if (opaqueItemOf(track, t, opaque)) {
            steps.push_back({Step::Kind::Placed, &track, 1.f, opaque});
            continue;
        }
        if (item.kind != Item::Kind::Filter)
            return false;
        const PluginKind kind = pluginKindOf(item.src);
        if (kind == PluginKind::Nothing)
            continue;
        if (m_documents.drawsOver(item, kind)) {
            steps.push_back({Step::Kind::Document, &track, 1.f, {}});
            continue;
        }
        if (kind != PluginKind::Fade)
            return false;
        const double p = progressAt(track, t);
        const float factor = float(item.parameters.flag("fadein", true) ? p : 1 - p);
        if (!item.parameters.flag("alphafade", false))
            steps.push_back({Step::Kind::Fade, &track, factor, {}});
        else if (!steps.empty() && steps.back().kind == Step::Kind::Document)
            steps.back().factor *= factor;
        else
            return false;
    }
    const int W = m_settings.width, H = m_settings.height;
    auto pictureFor = [&](const OpaqueItem& item, const Viewport& view) {
        std::shared_ptr<Image> img;
        if (item.clip)
            img = clipFrame(*item.clip, item.clipLocal);
        else if (item.picture && !item.uri.empty())
            img = image(resolvePath(item.uri, m_settings.baseUri),
                        pictureNeed(view, item.maxZoom, item.look));
        return img;
    };
    // The pictures hidden below stay decoded for when they show again; a clip decodes on
    // when it shows.
    for (size_t i = 0; i < base; ++i) {
        OpaqueItem hidden;
        if (opaqueItemOf(*active[i], t, hidden) && !hidden.clip)
            pictureFor(hidden, placeIn(*active[i], full));
    }
    auto paint = [&](const OpaqueItem& item, const Viewport& view, uint8_t* into, bool once,
                     const FrameParts* parts = nullptr, const LinesPainted* painted = nullptr) {
        if (!item.picture) {
            CountedTime counted(TimeCounter::Pictures);
            return fillColorBgrx(into, W, H, view, item.rgb, item.gradient);
        }
        std::shared_ptr<Image> img = pictureFor(item, view);
        if (once)
            return paintPictureOnce(into, std::move(img), item.look, painted);
        CountedTime counted(TimeCounter::Pictures);
        paintPictureOverBgrx(into, W, H, view, img.get(), item.look, parts);
    };
    if (credits) {
        CountedTime counted(TimeCounter::Documents);
        const Track& bottom = *active[base];
        m_documents.drawFrame(*bottom.item, bottom, t - bottom.start, bgrx, W, H);
    } else if (transition) {
        // The one that ends first goes out.
        const Track &a = *active[base], &b = *active[base + 1];
        const bool aGoes = a.start + a.duration <= b.start + b.duration;
        const OpaqueItem& outgoing = aGoes ? frames[0] : frames[1];
        const OpaqueItem& incoming = aGoes ? frames[1] : frames[0];
        const PluginKind kind = pluginKindOf(transition->item->src);
        const double p = progressAt(*transition, t);
        if (kind == PluginKind::Cut) {
            paint(p < 0.5 ? outgoing : incoming, full, bgrx, false);
        } else {
            const size_t bytes = size_t(W) * size_t(H) * 4;
            for (auto& buffer : m_transitionPictures)
                buffer.resize(bytes);
            // Each picture is painted only where the transition shows it.
            FrameParts parts[2];
            transitionParts(kind, transition->item->parameters, p, W, H, parts[0], parts[1]);
            paint(outgoing, full, m_transitionPictures[0].data(), false, &parts[0]);
            paint(incoming, full, m_transitionPictures[1].data(), false, &parts[1]);
            CountedTime counted(TimeCounter::Transitions);
            m_told = drawTransitionBgrx(kind, transition->item->parameters, p,
                                        m_transitionPictures[0].data(),
                                        m_transitionPictures[1].data(), bgrx, W, H,
                                        steps.empty() ? m_painted : nullptr);
        }
    } else {
        // With nothing drawn over it, a picture's lines are final as they are painted.
        paint(frames[0], full, bgrx, true, nullptr, steps.empty() ? m_painted : nullptr);
        m_plainPicture = steps.empty() && frames[0].picture;
    }
    for (const Step& step : steps) {
        switch (step.kind) {
        case Step::Kind::Placed:
            paint(step.placed, placeIn(*step.track, full), bgrx, false);
            break;
        case Step::Kind::Document: {
            CountedTime counted(TimeCounter::Documents);
            m_documents.drawOver(*step.track->item, *step.track, placeIn(*step.track, full), bgrx,
                                 W, H, step.factor);
            break;
        }
        case Step::Kind::Fade:
            forEachSlice(H, [&](int first, int end) {
                for (uint8_t *p = bgrx + size_t(first) * W * 4, *stop = bgrx + size_t(end) * W * 4;
                     p < stop; ++p)
                    *p = uint8_t(*p * step.factor + 0.5f);
            });
            break;
        }
    }
    return true;
}

void VideoRenderer::paintPictureOnce(uint8_t* bgrx, std::shared_ptr<Image> img,
                                     const PictureLook& look, const LinesPainted* painted) {
    // A picture that stands still (no pan, no zoom) is painted twice and then copied: the
    // second frame like the first tells it stands still, and a moving picture's frames are
    // not copied aside for nothing.
    const size_t bytes = size_t(m_settings.width) * m_settings.height * 4;
    PaintedPicture& last = m_lastPainted;
    const bool still = last.image == img && sameLook(last.look, look);
    if (still && !last.bytes.empty()) {
        // Over the last frame, where the same picture stood alone, the bytes are there.
        if (!m_overPlainPicture)
            std::memcpy(bgrx, last.bytes.data(), bytes);
        m_copiedPicture = true;
        return;
    }
    {
        CountedTime counted(TimeCounter::Pictures);
        // Lines told of are painted beside the frame, not into it; a picture that stands
        // still is kept from the frame itself, so that one is painted there.
        const LinesPainted* told = still ? nullptr : painted;
        paintPictureBgrx(bgrx, m_settings.width, m_settings.height, img.get(), look, told);
        m_told = told != nullptr;
    }
    last.image = std::move(img);
    last.look = look;
    if (still)
        last.bytes.assign(bgrx, bgrx + bytes);
    else
        std::vector<uint8_t>().swap(last.bytes);
}

}  // namespace quorvane
