// quorvane/video_renderer.cpp: tracks to layers. Active tracks (enabled, start <= t <
// start + duration) draw in ascending index, ties in document order; a picture, blank or
// clip adds a layer, a fade changes the frame or the layer below, a transition replaces
// the two topmost layers by their blend.
#include "platform/moviedisc/core/video_renderer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "platform/moviedisc/core/clip_source.h"
#include "platform/moviedisc/core/compositing.h"
#include "platform/moviedisc/core/engine_error.h"
#include "platform/moviedisc/core/frame_tracks.h"
#include "platform/moviedisc/core/image.h"
#include "platform/moviedisc/core/merged_line.h"
#include "platform/moviedisc/core/paths.h"
#include "platform/moviedisc/core/picture_painter.h"
#include "platform/moviedisc/core/plugins.h"
#include "platform/moviedisc/core/slices.h"
#include "platform/moviedisc/core/theme.h"
#include "platform/moviedisc/core/time_counters.h"
#include "platform/moviedisc/core/transitions.h"

namespace quorvane {

namespace {

/// Deepest nesting of lists, loops and registered descriptions rendered.
constexpr int kMaxRenderDepth = 32;

/// Throws EngineError naming the first transition of the list (nested lists and loops
/// too) whose plug-in the engine does not know: it would be drawn as nothing it says.
void checkTransitionsKnown(const TrackList& list) {
    for (const Track& track : list.tracks) {
        // Follows the chain of children, so the item inside a loop, or inside a loop of loops, is
        // looked at as well. Disabled tracks are not skipped.
        for (const Item* item = track.item.get(); item; item = item->child.get()) {
            if (item->list)
                checkTransitionsKnown(*item->list);
            const bool filter =
                item->kind == Item::Kind::Filter || item->kind == Item::Kind::Effect;
            // An effect with an unknown plug-in is refused whatever its name; a filter only when
            // its name looks like a transition. Other unknown filters pass here and are logged and
            // left out by renderFilter.
            if (filter && pluginKindOf(item->src) == PluginKind::Unknown &&
                (item->kind == Item::Kind::Effect || looksLikeTransition(item->src)))
                throw EngineError("unknown transition \"" + item->src + "\"");
        }
    }
}

/// Stacks layers bottom-up into merged (the first layer's memory); false when there are none.
/// The layers are used up.
bool mergeAll(std::vector<Layer>& layers, Layer& merged) {
    if (layers.empty())
        return false;
    // The end time is not worked out here: callers that need a certain end, such as the nested
    // list and the merge filter, set it afterwards.
    merged = std::move(layers[0]);
    for (size_t i = 1; i < layers.size(); ++i)
        over(merged, layers[i]);
    // The first layer has been moved from, so the list must not keep it; callers push the merged
    // layer back if the stack is to go on.
    layers.clear();
    return true;
}

/// Stacks the layers and hands each line of the result to `convert` (premultiplied floats,
/// the line's output bytes, the width), on the render threads; a frame nothing drew on
/// is all zero bytes.
template <class Convert>
void writeMergedLines(std::vector<Layer>& layers, int width, int height, uint8_t* out,
                      const Convert& convert) {
    CountedTime counted(TimeCounter::Merging);
    Layer merged;
    const Layer* result = mergeAll(layers, merged) ? &merged : nullptr;
    forEachSlice(height, [&](int first, int end) {
        for (int y = first; y < end; ++y) {
            uint8_t* line = out + size_t(y) * width * 4;
            if (result)
                convert(result->line(y), line, width);
            else
                std::fill(line, line + size_t(width) * 4, uint8_t(0));
        }
    });
}

// Exact equality, unlike servesNeed: it tells whether a waiting prefetch was started for this very
// request.
bool sameNeed(const PictureNeed& a, const PictureNeed& b) {
    return a.width == b.width && a.height == b.height && a.rotation == b.rotation;
}

}  // namespace

// What has been drawn so far, bottom layer first. Filters work on its upper end, so the order of
// pushes is the order of stacking. When direct is set the layers stay empty and must not be
// written out.
struct VideoRenderer::Stack {
    std::vector<Layer> layers;
    bool direct = false;  // the frame was painted straight into the output
};

// The document filters get callbacks bound to this renderer: they take layers from its pool, log
// through logOnce and share its picture cache. The callbacks hold this, so the object has to stay
// at its address while m_documents lives.
VideoRenderer::VideoRenderer(Description description, VideoSettings settings)
    : m_description(std::move(description)), m_settings(std::move(settings)),
      m_documents({[this](double end) { return newLayer(end); },
                   [this](const std::string& line) { logOnce(line); },
                   [this](const std::string& uri, const Viewport& view) {
                       return image(resolvePath(uri, m_settings.baseUri), neededSize(view, 0));
                   }}) {
    // At the largest size a frame has 16384 x 16384 x 4 = 1073741824 channel values, which still
    // fits a 32-bit int.
    if (m_settings.width <= 0 || m_settings.height <= 0 || m_settings.width > 16384 ||
        m_settings.height > 16384)
        throw EngineError("invalid frame size " + std::to_string(m_settings.width) + "x" +
                          std::to_string(m_settings.height));
    // frameCount divides by the denominator and frameTime by the numerator, so neither may be
    // zero.
    if (m_settings.rateNum <= 0 || m_settings.rateDen <= 0)
        throw EngineError("invalid frame rate");
    // Done once at construction, so that an unknown transition late in the movie stops it before
    // the first frame. Registered descriptions are checked when registeredFrame builds their
    // renderer.
    checkTransitionsKnown(m_description.video);
    // Every frame composed in layers, the general road that the byte roads must match.
    const char* layered = std::getenv("QUORVANE_LAYERED_FRAMES");
    // Unset, empty and "0" leave the switch off; any other text turns it on.
    m_layeredOnly = layered && *layered && std::strcmp(layered, "0") != 0;
}

VideoRenderer::~VideoRenderer() = default;

int64_t VideoRenderer::frameCount() const {
    // Rounded to the nearest frame: 10 seconds at 30000/1001 are 299.7 frames, counted as 300. A
    // negative duration gives 0.
    double frames = std::llround(duration() * m_settings.rateNum / m_settings.rateDen);
    return std::max<int64_t>(0, int64_t(frames));
}

double VideoRenderer::frameTime(int64_t frame) const {
    // Computed from the frame number instead of adding up steps, so rounding does not build up:
    // frame 30 at 30000/1001 is at 1.001 seconds.
    return double(frame) * m_settings.rateDen / m_settings.rateNum;
}

void VideoRenderer::logOnce(const std::string& line) {
    // Lines are compared by their whole text, so the same message about another plug-in or file is
    // still logged. A line is remembered even when no log is set.
    if (std::find(m_logged.begin(), m_logged.end(), line) != m_logged.end())
        return;
    m_logged.push_back(line);
    if (m_settings.log)
        m_settings.log(line);
}

Layer VideoRenderer::newLayer(double end) {
    Layer l;
    l.width = m_settings.width;
    l.height = m_settings.height;
    l.pixels = m_pool.take(size_t(l.width) * l.height * 4);
    // The time at which the layer's track is over. renderFilter compares these ends to decide
    // which of two layers goes out.
    l.end = end;
    return l;
}

std::shared_ptr<Image> VideoRenderer::image(const std::string& path, const PictureNeed& need) {
    // A picture is decoded once for the needs it serves: the same file in two tracks, or
    // seen a little larger in one, shares it.
    const auto kept = m_images.equal_range(path);
    // One path can have several entries, decoded for different needs. The mark keeps the entry
    // through the sweep at the end of render.
    for (auto it = kept.first; it != kept.second; ++it)
        if (servesNeed(*it->second.image, need)) {
            it->second.used = true;
            return it->second.image;
        }
    std::shared_ptr<Image> img;
    // The future is moved out and the path cleared before get(), so the slot is free again even if
    // get() throws. get() waits if the decoding is still under way. A picture prefetched for a
    // need that does not cover this one is dropped and loaded anew below.
    if (m_prefetch.image.valid() && m_prefetch.path == path) {
        auto pending = std::move(m_prefetch.image);
        m_prefetch.path.clear();
        img = pending.get();  // a picture that failed to decode fails here, where it is due
        if (!servesNeed(*img, need))
            img = nullptr;
    }
    if (!img) {
        CountedTime counted(TimeCounter::Decoding);
        img = loadImage(path, need);
    }
    // Entered as already used, otherwise the sweep of the same frame would throw it away.
    m_images.emplace(path, CachedImage{img, true});
    return img;
}

void VideoRenderer::prefetchNextPicture(double t) {
    // The picture of the track of this list that starts next with one; nested lists and
    // clips decode when they come. A decoding under way is left to finish, never waited for.
    if (m_prefetch.image.valid() &&
        m_prefetch.image.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        return;
    const Track* next = nullptr;
    PictureLook look;
    std::string uri;
    double maxZoom = 0;
    for (const Track& track : m_description.video.tracks) {
        // Only a later start counts, and a track starting at the same time as the one found does
        // not replace it, so the first in document order wins. Since next moves on only for
        // pictures, an earlier track of another sort does not hide a picture behind it.
        if (!track.enabled || !track.item || track.start <= t || activeAt(track, t) ||
            (next && track.start >= next->start))
            continue;
        PictureLook trackLook;
        std::string trackUri;
        double trackZoom = 0;
        if (pictureOf(*track.item, track, 0, trackLook, trackUri, trackZoom) && !trackUri.empty())
            next = &track, look = trackLook, uri = trackUri, maxZoom = trackZoom;
    }
    if (!next)
        return;
    const Viewport full{0, 0, double(m_settings.width), double(m_settings.height)};
    const std::string path = resolvePath(uri, m_settings.baseUri);
    const PictureNeed need = pictureNeed(placeIn(*next, full), maxZoom, look);
    // This picture is already decoded and waiting to be fetched by image().
    if (m_prefetch.image.valid() && m_prefetch.path == path && sameNeed(m_prefetch.need, need))
        return;
    const auto kept = m_images.equal_range(path);
    for (auto it = kept.first; it != kept.second; ++it)
        if (servesNeed(*it->second.image, need))
            return;
    m_prefetch.path = path;
    m_prefetch.need = need;
    // Path and need are copied into the task, so the thread touches none of the renderer's
    // members. The old future is empty or ready at this point, which matters because replacing an
    // unfinished std::async future would block. A finished picture that was not fetched is dropped
    // here.
    m_prefetch.image = std::async(std::launch::async, [path, need] {
        CountedTime counted(TimeCounter::Decoding);
        return loadImage(path, need);
    });
}

bool VideoRenderer::renderOver(double t, uint8_t* bgrx, const LinesPainted* painted) {
    // Taken before render, which clears m_plainPicture: it tells this frame whether the frame
    // before it was a plain picture.
    m_overPlainPicture = m_plainPicture;
    m_painted = painted;
    m_told = false;
    try {
        render(t, bgrx);
    } catch (...) {
        // Reset on the way out of a failure too, so that a later direct call of render sees
        // neither the flag nor a listener that may be gone.
        m_overPlainPicture = false;
        m_painted = nullptr;
        throw;
    }
    m_overPlainPicture = false;
    m_painted = nullptr;
    return m_told;
}

void VideoRenderer::render(double t, uint8_t* bgrx) {
    Stack stack;
    // The previous frame's answer has to be saved before the flags are cleared for this one.
    const bool plainBefore = m_plainPicture;
    m_plainPicture = m_copiedPicture = false;
    // The straight road is tried first; when it declines, the frame is composed in layers. The
    // layered-only switch skips the attempt.
    if (m_layeredOnly || !renderStraight(t, bgrx)) {
        Viewport full{0, 0, double(m_settings.width), double(m_settings.height)};
        renderList(m_description.video, t, full, stack, 0);
    } else {
        stack.direct = true;
    }
    // True only when the previous frame and this one were both plain pictures and this one was
    // marked as copied.
    m_repeated = plainBefore && m_plainPicture && m_copiedPicture;
    // Pictures no active track uses any more are let go; the next one is on its way.
    for (auto it = m_images.begin(); it != m_images.end();) {
        // Mark and sweep: image() marks what this frame asked for, unmarked entries go, and the
        // marks of the rest are cleared for the next frame. A picture last asked for in frame 10
        // is erased in frame 11.
        if (!it->second.used)
            it = m_images.erase(it);
        else
            (it++)->second.used = false;
    }
    // The prefetched picture waits outside m_images, so the sweep does not drop it for being
    // unused before its track starts.
    prefetchNextPicture(t);
    // The output is already complete. Going on would merge an empty stack and overwrite it with
    // zeros.
    if (stack.direct)
        return;
    // Over black: the premultiplied colour is the result.
    writeMergedLines(stack.layers, m_settings.width, m_settings.height, bgrx, &writeMergedBgrx);
}

void VideoRenderer::renderRgba(double t, uint8_t* rgba) {
    Stack stack;
    Viewport full{0, 0, double(m_settings.width), double(m_settings.height)};
    // The straight road is not tried here, as this output needs the alpha of the merged layers.
    renderList(m_description.video, t, full, stack, 0);
    writeMergedLines(
        stack.layers, m_settings.width, m_settings.height, rgba,
        [](const float* p, uint8_t* out, int width) {
            for (int x = 0; x < width; ++x) {
                // Turns premultiplied colour back to plain colour: 60 at alpha 127.5 becomes 60 *
                // 255 / 127.5 = 120, and the alpha is written as 128. Colour above its alpha is
                // capped at 255, and alpha 0 gives black instead of a division by zero.
                const float alpha = std::clamp(p[x * 4 + 3], 0.f, 255.f);
                for (int c = 0; c < 3; ++c)
                    out[x * 4 + c] =
                        alpha > 0
                            ? uint8_t(std::clamp(p[x * 4 + c] * 255.f / alpha, 0.f, 255.f) + 0.5f)
                            : 0;
                out[x * 4 + 3] = uint8_t(alpha + 0.5f);
            }
        });
}

void VideoRenderer::renderList(const TrackList& list, double t, const Viewport& view, Stack& stack,
                               int depth) {
    // Nested lists come back here one level deeper, so this bounds the recursion.
    if (depth > kMaxRenderDepth)
        throw EngineError("movie description nests too deeply to render");
    // Items get the time since their own track began: at t = 7 a track starting at 5 is drawn for
    // local time 2. The order matters, as a filter only finds the layers pushed before it.
    for (const Track* track : activeTracks(list, t))
        renderItem(*track->item, *track, t - track->start, placeIn(*track, view), stack, depth);
}

void VideoRenderer::renderItem(const Item& item, const Track& track, double local,
                               const Viewport& view, Stack& stack, int depth) {
    const double end = track.start + track.duration;
    switch (item.kind) {
    case Item::Kind::Picture: {
        PictureLook look;
        std::string uri;
        double maxZoom = 0;
        pictureOf(item, track, local, look, uri, maxZoom);
        renderPicture(uri, look, maxZoom, view, stack, end);
        return;
    }
    case Item::Kind::Filter:
    case Item::Kind::Effect:
        renderFilter(item, track, local, view, stack, item.kind == Item::Kind::Effect);
        return;
    case Item::Kind::Loop:
        if (item.child) {
            double length = item.child->length();
            // Splits the local time into whole passes and the time within the current one. With a
            // track starting at 10, a child of length 4 and local 9.5, t is 1.5 and the inner
            // track runs from 18 for 4 seconds. A child without length is played straight through.
            double t = length > 0 ? std::fmod(local, length) : local;
            Track inner = track;  // the item's own length is one pass of the loop
            if (length > 0)
                inner.duration = length;
            inner.start = track.start + (local - t);
            // renderItem has no depth check of its own, so loops inside loops are bounded here.
            if (depth + 1 > kMaxRenderDepth)
                throw EngineError("movie description nests too deeply to render");
            renderItem(*item.child, inner, t, view, stack, depth + 1);
        }
        return;
    case Item::Kind::Tracklist: {
        // The nested list draws on its own stack, so its fades and transitions cannot reach the
        // layers outside. Its tracks count time from the start of this one, hence local is passed
        // as the time.
        Stack inner;
        renderList(*item.list, local, view, inner, depth + 1);
        Layer merged;
        if (!mergeAll(inner.layers, merged))
            return;
        // The inner layers end in the nested list's time; a later transition compares ends in this
        // list's time. A track starting at 20 and lasting 5 ends at 25, though its inner picture
        // ended at 5.
        merged.end = end;
        stack.layers.push_back(std::move(merged));
        return;
    }
    case Item::Kind::Video:
        renderClip(item, local, view, stack, end, depth);
        return;
    case Item::Kind::Theme:
        renderTheme(item, track, local, view, stack, end);
        return;
    case Item::Kind::Audio:
        return;
    }
}

void VideoRenderer::renderPicture(const std::string& uri, const PictureLook& look, double maxZoom,
                                  const Viewport& view, Stack& stack, double end) {
    std::shared_ptr<Image> img;
    // Without a path img stays null, but a layer is still added, so a transition above finds the
    // two layers it expects.
    if (!uri.empty())
        img = image(resolvePath(uri, m_settings.baseUri), pictureNeed(view, maxZoom, look));
    Layer layer = newLayer(end);
    // Started after the picture was fetched, so decoding is counted under its own counter and not
    // here as well.
    CountedTime counted(TimeCounter::Pictures);
    paintPicture(layer, view, img.get(), look);
    stack.layers.push_back(std::move(layer));
}

void VideoRenderer::renderFilter(const Item& item, const Track& track, double local,
                                 const Viewport& view, Stack& stack, bool isEffect) {
    const Parameters& prm = item.parameters;
    // Progress through the track: 1.5 seconds into a track of 2 gives 0.75. A track without
    // duration stays at 0.
    const double p = track.duration > 0 ? std::clamp(local / track.duration, 0.0, 1.0) : 0;
    const double end = track.start + track.duration;
    PluginKind kind = pluginKindOf(item.src);
    // Asked before the switch, since its default takes the remaining kinds for transitions. These
    // filters get the whole list of layers to work on.
    if (DocumentFilters::handles(kind)) {
        CountedTime counted(TimeCounter::Documents);
        m_documents.render(item, track, local, view, stack.layers);
        return;
    }
    if (kind == PluginKind::Unknown) {
        if (isEffect || looksLikeTransition(item.src))
            throw EngineError("unknown transition \"" + item.src + "\"");
        // Such a filter leaves the layers beneath it unchanged, and the log names it once instead
        // of at each frame.
        logOnce("unknown plug-in \"" + item.src + "\": left out");
        return;
    }
    switch (kind) {
    case PluginKind::Picture: {
        PictureLook look;
        std::string uri;
        double maxZoom = 0;
        pictureOf(item, track, local, look, uri, maxZoom);
        renderPicture(uri, look, maxZoom, view, stack, end);
        return;
    }
    case PluginKind::Fade: {
        bool fadeIn = prm.flag("fadein", true);
        float factor = float(fadeIn ? p : 1 - p);
        // An alpha fade touches only the topmost layer and lets what lies below show through. The
        // other fade first merges the whole stack, so that the frame darkens as one picture. A
        // quarter of the way, fading in gives factor 0.25 and fading out 0.75.
        if (prm.flag("alphafade", false)) {
            if (!stack.layers.empty())
                scale(stack.layers.back(), factor);
            return;
        }
        Layer merged;
        if (!mergeAll(stack.layers, merged))
            return;
        flattenOnBlack(merged);
        scale(merged, factor);
        // The frame keeps its opacity: faded to black, not to transparent.
        flattenOnBlack(merged);
        stack.layers.push_back(std::move(merged));
        return;
    }
    case PluginKind::Blank: {
        float rgb[3];
        prm.color("color", rgb);
        Layer layer = newLayer(end);
        if (prm.text("backgroundType") == "bt_gradient")
            fillGradient(layer, view, rgb);
        else
            fillColor(layer, view, rgb);
        stack.layers.push_back(std::move(layer));
        return;
    }
    case PluginKind::BlackFrame: {
        const float black[3] = {0, 0, 0};
        Layer layer = newLayer(end);
        fillColor(layer, view, black);
        stack.layers.push_back(std::move(layer));
        return;
    }
    case PluginKind::Merge: {
        // Fades and transitions above take the layers below as one, ending with the last.
        double lastEnd = 0;
        // Has to run before mergeAll, which empties the list. Layers ending at 5, 8 and 6 give a
        // merged layer ending at 8.
        for (const Layer& layer : stack.layers)
            lastEnd = std::max(lastEnd, layer.end);
        Layer merged;
        if (!mergeAll(stack.layers, merged))
            return;
        merged.end = lastEnd;
        stack.layers.push_back(std::move(merged));
        return;
    }
    case PluginKind::Nothing:
    case PluginKind::Unknown:
        return;
    // The kinds not named above are passed to drawTransition, which throws for one that is no
    // transition.
    default:
        break;
    }
    // A transition: the two topmost layers beneath it; the one that ends first goes out.
    if (stack.layers.size() < 2)
        return;
    // The top of the stack is b and the one under it a; both leave the stack and are replaced by
    // the blend.
    Layer b = std::move(stack.layers.back());
    stack.layers.pop_back();
    Layer a = std::move(stack.layers.back());
    stack.layers.pop_back();
    // Stacking order does not decide the direction: with a ending at 12 and b at 8, the upper
    // layer b goes out. On equal ends the lower one does.
    const Layer& outgoing = a.end <= b.end ? a : b;
    const Layer& incoming = a.end <= b.end ? b : a;
    // A third layer is needed because the drawing may not write into either source. It takes the
    // later end, that of the incoming picture, so the next transition up compares against the
    // right time.
    Layer out = newLayer(std::max(a.end, b.end));
    CountedTime counted(TimeCounter::Transitions);
    drawTransition(kind, prm, p, outgoing, incoming, out);
    stack.layers.push_back(std::move(out));
}

void VideoRenderer::renderClip(const Item& item, double local, const Viewport& view, Stack& stack,
                               double end, int depth) {
    // Used by the registered description only; clipFrame gets local and adds the start time
    // itself. A clip starting at 3 shows its second 5 at local time 2.
    const double t = item.startTime + local;
    Layer layer = newLayer(end);
    if (!item.infileId.empty()) {
        // A registered description plays as a clip.
        std::shared_ptr<Image> img = registeredFrame(item.infileId, t);
        // A missing description is an error for a clip, whereas a theme movie only logs it.
        if (!img)
            throw EngineError("movie description \"" + item.infileId + "\" is not registered");
        PictureLook look;
        paintPicture(layer, view, img.get(), look);
        stack.layers.push_back(std::move(layer));
        return;
    }
    PictureLook look;
    look.rotation = item.rotation;
    paintPicture(layer, view, clipFrame(item, local).get(), look);
    stack.layers.push_back(std::move(layer));
}

std::shared_ptr<Image> VideoRenderer::clipFrame(const Item& item, double local) {
    std::string path = resolvePath(item.src, m_settings.baseUri);
    // Clips are kept by resolved path, so items playing the same file share one source. If opening
    // fails, the slot stays empty and the next call tries again.
    auto& clip = m_clips[path];
    if (!clip)
        clip = std::make_unique<ClipSource>(path);
    return clip->frameAt(item.startTime + local, item).image;
}

std::shared_ptr<Image> VideoRenderer::registeredFrame(const std::string& id, double t) {
    auto it = m_nested.find(id);
    // The renderer of a nested description is built on first use and kept, along with its pictures
    // and clips, for the following frames.
    if (it == m_nested.end()) {
        const InfileRegistry* reg = m_settings.infiles.get();
        auto found = reg ? reg->find(id) : InfileRegistry::const_iterator();
        // The null registry is tested first, because the iterator made without one must not be
        // compared.
        if (!reg || found == reg->end())
            return nullptr;
        // Each nested renderer starts counting its list depth from 0, so the nesting travels in
        // the settings instead. It ends a description that plays itself.
        if (m_settings.nesting >= 8)
            throw EngineError("movie description \"" + id + "\" nests too deeply to render");
        VideoSettings s = m_settings;
        ++s.nesting;
        // Reading the description and building the renderer come before the insertion, so a
        // failure leaves no entry behind.
        it =
            m_nested.emplace(id, std::make_unique<VideoRenderer>(readDescription(found->second), s))
                .first;
    }
    // The nested renderer has a copy of these settings, so its frame has this size too.
    std::vector<uint8_t> frame(size_t(m_settings.width) * m_settings.height * 4);
    it->second->render(t, frame.data());
    auto img = std::make_shared<Image>();
    img->width = m_settings.width;
    img->height = m_settings.height;
    img->opaque = true;
    img->rgba.resize(frame.size());
    // Swaps blue and red and sets the alpha: 10, 20, 30, 0 becomes 30, 20, 10, 255. The fourth
    // byte is not copied, because a frame nothing drew on has 0 there.
    for (size_t i = 0; i < frame.size(); i += 4) {
        img->rgba[i] = frame[i + 2], img->rgba[i + 1] = frame[i + 1], img->rgba[i + 2] = frame[i],
        img->rgba[i + 3] = 255;
    }
    return img;
}

double VideoRenderer::themeLength(const Item& item, const Track& track) {
    // The file is read once; without it the movies still play over the item.
    auto known = m_themeLengths.find(item.src);
    if (known == m_themeLengths.end()) {
        double length = 0;
        try {
            length = readThemeLength(resolvePath(item.src, m_settings.themeBaseUri));
        } catch (const EngineError& e) {
            logOnce(std::string(e.what()) + ": the theme's movies play without it");
        }
        // A failed read is stored as length 0, so the file is not tried again at each frame.
        known = m_themeLengths.emplace(item.src, length).first;
    }
    // The item's own duration comes before the theme file's length, and the track's duration is
    // the last resort.
    if (item.duration > 0)
        return item.duration;
    return known->second > 0 ? known->second : track.duration;
}

std::shared_ptr<Image> VideoRenderer::themeMovieFrame(const ThemeMovie& movie, double t) {
    if (!movie.infileId.empty()) {
        std::shared_ptr<Image> img = registeredFrame(movie.infileId, t);
        if (!img)
            logOnce("theme movie \"" + movie.infileId + "\" is not registered: shown as black");
        return img;
    }
    if (movie.src.empty())
        return nullptr;
    const std::string path = resolvePath(movie.src, m_settings.baseUri);
    // Shares the sources with clipFrame: a file played both as a clip and in a theme is opened
    // once.
    auto& clip = m_clips[path];
    if (!clip)
        clip = std::make_unique<ClipSource>(path);
    // A default item is passed, so no settings of the theme item reach the clip; the moment alone
    // picks the frame.
    Item plain;
    plain.kind = Item::Kind::Video;
    return clip->frameAt(t, plain).image;
}

void VideoRenderer::renderTheme(const Item& item, const Track& track, double local,
                                const Viewport& view, Stack& stack, double end) {
    const ThemeMoment m = themeMomentAt(int(item.movies.size()), themeLength(item, track), local);
    const PictureLook onBlack;  // each movie fitted into the frame, black around it
    Layer layer = newLayer(end);
    std::shared_ptr<Image> first;
    // A negative index means that no movie plays, and first stays null.
    if (m.first >= 0)
        first = themeMovieFrame(item.movies[size_t(m.first)], m.firstTime);
    paintPicture(layer, view, first.get(), onBlack);
    // The second movie is fetched only once it shows, so outside an overlap a single clip is read.
    if (m.second >= 0 && m.mix > 0) {
        std::shared_ptr<Image> second =
            themeMovieFrame(item.movies[size_t(m.second)], m.secondTime);
        Layer incoming = newLayer(end);
        paintPicture(incoming, view, second.get(), onBlack);
        Layer blended = newLayer(end);
        // The mix serves as the progress of the crossfade from the first movie to the second. The
        // result needs a layer of its own, which then takes the place of the first.
        drawTransition(PluginKind::Crossfade, Parameters{}, m.mix, layer, incoming, blended);
        layer = std::move(blended);
    }
    stack.layers.push_back(std::move(layer));
}

}  // namespace quorvane
