// quorvane/video_renderer.h: renders the video track list of a description into frames.
#pragma once

#include <cstdint>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/moviedisc/core/buffer_pool.h"
#include "platform/moviedisc/core/description.h"
#include "platform/moviedisc/core/document_filters.h"
#include "platform/moviedisc/core/layer.h"
#include "platform/moviedisc/core/page_allocator.h"
#include "platform/moviedisc/core/picture_painter.h"

namespace quorvane {

struct Image;
struct PictureNeed;
class ClipSource;

/// Registered sub-descriptions by id ("infile-id"), shared with a context.
using InfileRegistry = std::map<std::string, std::string>;

struct VideoSettings {
    int width = 0;
    int height = 0;
    int rateNum = 25;
    int rateDen = 1;
    std::string baseUri;       // base of relative picture and clip paths
    std::string themeBaseUri;  // base of relative theme files
    std::shared_ptr<const InfileRegistry> infiles;
    std::function<void(const std::string&)> log;  // one line per call
    int nesting = 0;                              // registered descriptions this one is played in
};

/// Renders frame after frame (or at any time). Confined to one thread at a time; it
/// uses the render threads for the pixel work. Throws EngineError for a picture or clip
/// that cannot be read, naming the file.
class VideoRenderer {
public:
    VideoRenderer(Description description, VideoSettings settings);
    ~VideoRenderer();

    int64_t frameCount() const;
    double frameTime(int64_t frame) const;
    double duration() const { return m_description.video.duration; }
    /// Starts decoding the picture of the first track that has one, on its own thread, so a
    /// production's first frame need not wait for it (the graph is still being prepared, or
    /// measuring the sound's loudness, meanwhile).
    void decodeFirstPictureAhead() { prefetchNextPicture(-1); }
    /// The frame at time t as B,G,R,X bytes, top line first, stride width * 4.
    void render(double t, uint8_t* bgrx);
    /// As render, into the frame this renderer's last render was given, untouched since: a
    /// still picture that stands alone as it did there is left as it is instead of copied
    /// again. Where nothing is drawn over a picture, a mask or a push, painted (when given) is
    /// told of the lines as they are done, so they can be taken on while still in the cache:
    /// true when it was told of every line (none of them then is in bgrx), false when of none.
    bool renderOver(double t, uint8_t* bgrx, const LinesPainted* painted = nullptr);
    /// The frame at time t as straight (not premultiplied) R,G,B,A bytes, top line first,
    /// stride width * 4: what no track covers stays transparent.
    void renderRgba(double t, uint8_t* rgba);
    /// True when the last render gave the same bytes as the one before (a picture that
    /// stands still, alone).
    bool repeatsPrevious() const { return m_repeated; }

private:
    struct Stack;
    /// Paints the frame straight into bgrx when it is one the byte road draws (see
    /// straight_frames.cpp); false, with bgrx untouched, for the others.
    bool renderStraight(double t, uint8_t* bgrx);
    void paintPictureOnce(uint8_t* bgrx, std::shared_ptr<Image> img, const PictureLook& look,
                          const LinesPainted* painted);
    void renderList(const TrackList& list, double t, const Viewport& view, Stack& stack, int depth);
    void renderItem(const Item& item, const Track& track, double local, const Viewport& view,
                    Stack& stack, int depth);
    void renderFilter(const Item& item, const Track& track, double local, const Viewport& view,
                      Stack& stack, bool isEffect);
    void renderPicture(const std::string& uri, const struct PictureLook& look, double maxZoom,
                       const Viewport& view, Stack& stack, double end);
    void renderClip(const Item& item, double local, const Viewport& view, Stack& stack, double end,
                    int depth);
    /// The picture a clip item (of a file, not a registered description) shows at local
    /// seconds into its track, decoded by the item's file's one source.
    std::shared_ptr<Image> clipFrame(const Item& item, double local);
    void renderTheme(const Item& item, const Track& track, double local, const Viewport& view,
                     Stack& stack, double end);
    std::shared_ptr<Image> themeMovieFrame(const ThemeMovie& movie, double t);
    double themeLength(const Item& item, const Track& track);
    /// The frame at t of a registered description as a picture; null when none has the id.
    std::shared_ptr<Image> registeredFrame(const std::string& id, double t);
    Layer newLayer(double end);
    std::shared_ptr<Image> image(const std::string& path, const PictureNeed& need);
    void prefetchNextPicture(double t);
    void logOnce(const std::string& line);

    Description m_description;
    VideoSettings m_settings;
    BufferPool m_pool;
    struct CachedImage {
        std::shared_ptr<Image> image;
        bool used = false;
    };
    std::multimap<std::string, CachedImage> m_images;  // by path; only those in use stay
    /// The picture of the next track to start, decoded on its own thread meanwhile.
    struct Prefetch {
        std::string path;
        PictureNeed need;
        std::future<std::shared_ptr<Image>> image;
    } m_prefetch;
    std::map<std::string, std::unique_ptr<ClipSource>> m_clips;
    std::map<std::string, std::unique_ptr<VideoRenderer>> m_nested;  // registered descriptions
    std::map<std::string, double> m_themeLengths;  // by theme file path; 0 when unreadable
    std::vector<std::string> m_logged;
    DocumentFilters m_documents;  // titles, subtitles, credits and disc-menu pages
    /// The whole-frame picture painted last, kept while the next frame may show it unchanged.
    struct PaintedPicture {
        std::shared_ptr<Image> image;
        PictureLook look;
        std::vector<uint8_t> bytes;
    } m_lastPainted;
    /// The two pictures of a transition painted straight into bytes, kept for the next frame.
    std::vector<uint8_t, PageAllocator<uint8_t>> m_transitionPictures[2];
    bool m_copiedPicture = false;  // this render copied m_lastPainted
    bool m_plainPicture = false;   // this render gave m_lastPainted's bytes, unchanged after
    bool m_repeated = false;
    bool m_overPlainPicture = false;  // this render writes over the last, a plain picture
    const LinesPainted* m_painted = nullptr;  // renderOver's listener, while it renders
    bool m_told = false;                      // this render told m_painted of every line
    bool m_layeredOnly = false;  // QUORVANE_LAYERED_FRAMES: no frame painted straight into bytes
};

}  // namespace quorvane
