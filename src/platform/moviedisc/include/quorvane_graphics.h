/* quorvane_graphics.h: the contract between the movie engine libquorvane.so and its
 * graphic-document bridge libquorvane_graphics.so. The engine keeps no link to the
 * toolkit: on the first graphic-document filter it loads the bridge with dlopen by
 * absolute path from its own folder and looks up the one entry QUORVANE_GRAPHICS_ENTRY.
 * The bridge draws the documents with the system's graphic documents on the toolkit's
 * main thread and hands back premultiplied pictures. Compiles as C and C++.
 *
 * Threads: the entry may be called from any thread. It draws on the calling thread when
 * that is the process's main thread; otherwise it posts the drawing to the main thread's
 * work loop and waits for it, so the main thread must keep its loop running meanwhile. */
#pragma once

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define QUORVANE_GRAPHICS_MODULE "libquorvane_graphics.so"
#define QUORVANE_GRAPHICS_ENTRY "quorvane_graphics_rasterise"

/** How the documents of a request map onto pixels. */
enum quorvane_graphics_layout {
    /* One picture of document 0: its content box onto the whole picture, translated to
     * the box's origin and scaled by picture size over box size on each axis. */
    QUORVANE_GRAPHICS_CONTENT_BOX = 0,
    /* One picture per document (fading credit pages): document 0's content box scaled
     * by one factor to fit, anchored at the top left. */
    QUORVANE_GRAPHICS_PAGES = 1,
    /* The tiles of document 0 that scrolling credits show: one column of tiles
     * `width` x `tileHeight` pixels, at `width` / content width pixels per unit, over
     * the content box and one frame above and below it (a frame being width x height). */
    QUORVANE_GRAPHICS_SCROLL_TILES = 2
};

/** How the documents of a request are drawn. */
enum quorvane_graphics_flags {
    /* Content box only: the document is laid over a movie frame, whose ground around its
     * pictures is black, so a text in black gets a light halo and shows over that ground
     * as over the picture (as the slide editor draws it). */
    QUORVANE_GRAPHICS_OVER_FRAME = 1
};

typedef struct quorvane_graphics_request {
    int32_t layout;
    /* Graphic-document XML texts (UTF-8), `documentCount` of them. */
    const char* const* documents;
    int32_t documentCount;
    /* "file" URI of the resource ZIP that the documents' pictures are stored in; null or
     * empty when they are stored inline. */
    const char* attachmentsUri;
    /* Skin state that every skin button draws in ("hover_low"); null or empty: each
     * button's own. */
    const char* state;
    int32_t width;
    int32_t height;
    int32_t tileHeight; /* scroll tiles only */
    int32_t flags;      /* quorvane_graphics_flags */
} quorvane_graphics_request;

/** One picture: premultiplied B,G,R,A rows of width * 4 bytes, top line first. */
typedef struct quorvane_graphics_picture {
    uint8_t* bgra;
    int32_t width;
    int32_t height;
    /* Where its top left lies in the requested picture size: a content-box picture
     * holds only the part where the document draws, the rest being clear. */
    int32_t x, y;
    /* Scroll tiles: the document area the tile shows (units of the document). */
    double areaX, areaY, areaWidth, areaHeight;
} quorvane_graphics_picture;

typedef struct quorvane_graphics_result quorvane_graphics_result;
struct quorvane_graphics_result {
    /* Owned by the result; null when the entry failed. */
    quorvane_graphics_picture* pictures;
    int32_t pictureCount;
    /* Content box of document 0: x, y, width, height. */
    double contentBox[4];
    /* Why the entry failed (UTF-8, zero-terminated). */
    char error[1024];
    /* Frees the pictures; call once for every result the entry filled in, also on failure. */
    void (*release)(quorvane_graphics_result* self);
    /* The opacity of fading credits `t` seconds into a slot of `slot` seconds with fades
     * of `fade` seconds, capped by maxAlpha (0..255). Any thread. */
    uint8_t (*fadeAlpha)(double t, double slot, double fade, int32_t maxAlpha);
};

/* Result codes of the entry. */
#define QUORVANE_GRAPHICS_OK 0
/* No toolkit runs in this process (no display): nothing can be drawn. */
#define QUORVANE_GRAPHICS_UNAVAILABLE (-1)
/* The documents cannot be drawn: one does not read, the attachments are no readable ZIP,
 * a size is beyond the drawing limits, or the main thread did not take up the work;
 * `error` says which. */
#define QUORVANE_GRAPHICS_FAILED (-2)

/** Fills `result` (always, so that its release may be called) and answers a code. */
typedef int (*quorvane_graphics_rasterise_fn)(const quorvane_graphics_request* request,
                                              quorvane_graphics_result* result);

#ifdef __cplusplus
}
#endif
