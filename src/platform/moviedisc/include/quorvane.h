/* quorvane.h: C interface of the movie engine libquorvane.so. It renders movie
 * descriptions ("infile" XML) into media graph nodes (pictures and sound) and
 * into picture and sound extractors. Compiles as C and C++.
 *
 * Engine objects are structs led by a pointer to their function table; call
 * them as obj->vtbl->op(obj, ...). Every object returned by an entry point is
 * a new reference that its receiver drops with its release operation.
 *
 * Texts are zero-terminated UTF-8 (the system's code page), owned by the
 * caller when passed in and by the object when returned.
 *
 * Threads: entry points may be called from any thread; one object is used by
 * one thread at a time. The last error is kept per thread. */
#pragma once

#include <stddef.h>
#include <stdint.h>

#include "quorvane_export.h"
#include "tlm_kvr.h"

#ifdef __cplusplus
extern "C" {
#endif

/* ---- records --------------------------------------------------------------- */

/** Where a node is made. */
typedef struct quorvane_node_context {
    void* focusWindow;
    kvr_graph graph;
    struct quorvane_context* context; /* may be null */
} quorvane_node_context;

typedef struct quorvane_animation_node_params {
    int32_t height;
    int32_t width;
    const char* infile;  /* the movie description (video text) */
    const char* baseUri; /* base of relative paths; "C:\" and "file:///C:/" mean none */
    int32_t frameRateNum;
    int32_t frameRateDen;
    const char* filterBaseUri;
    const char* animationBaseUri;
    const char* themeBaseUri;
    int32_t pixelAspectNum;
    int32_t pixelAspectDen;
} quorvane_animation_node_params;

typedef struct quorvane_audio_node_params {
    int32_t sampleRate;
    int32_t bitrate;
    const char* infile; /* the movie description (audio text) */
    const char* baseUri;
} quorvane_audio_node_params;

/** What a sound extractor plays: the sample rate its chunks have, the movie description's
 * audio text and its base; the folders are passed on and not used by this engine. */
typedef struct quorvane_audio_extractor_params {
    int32_t sampleRate;
    int32_t bitrate;
    const char* infile; /* the movie description (audio text) */
    const char* baseUri;
    const char* folder1;
    const char* folder2;
    const char* folder3;
} quorvane_audio_extractor_params;

/* ---- objects ------------------------------------------------------------- */

typedef struct quorvane_error quorvane_error;
typedef struct quorvane_error_vtbl {
    void (*release)(quorvane_error* self);
    int (*getCode)(quorvane_error* self);
    const char* (*getString)(quorvane_error* self);
    const char* (*getWhat)(quorvane_error* self);
    int (*getAdditionalCode)(quorvane_error* self);
    const char* (*getXML)(quorvane_error* self);
    void (*addRef)(quorvane_error* self);
} quorvane_error_vtbl;
struct quorvane_error {
    const quorvane_error_vtbl* vtbl;
};

typedef struct quorvane_node quorvane_node;
typedef struct quorvane_node_vtbl {
    /** The node's output port id in its graph; 0 when the node failed. */
    kvr_id (*getOutputPort)(quorvane_node* self);
    void (*addRef)(quorvane_node* self);
    void (*release)(quorvane_node* self);
} quorvane_node_vtbl;
struct quorvane_node {
    const quorvane_node_vtbl* vtbl;
};

typedef struct quorvane_message quorvane_message;
typedef struct quorvane_message_vtbl {
    void (*addRef)(quorvane_message* self);
    void (*release)(quorvane_message* self);
    int (*getKind)(quorvane_message* self);
} quorvane_message_vtbl;
struct quorvane_message {
    const quorvane_message_vtbl* vtbl;
};

/** Sub-descriptions that "infile-id" references name, and options. */
typedef struct quorvane_context quorvane_context;
typedef struct quorvane_context_vtbl {
    void (*addRef)(quorvane_context* self);
    void (*release)(quorvane_context* self);
    /** Makes a video description known under id ("add nested movie"). */
    int (*registerInfile)(quorvane_context* self, const char* id, const char* videoText);
    int (*registerAudioInfile)(quorvane_context* self, const char* id, const char* audioText);
    void (*setMovieFileFlag)(quorvane_context* self, int flag);
    /** The context as text, owned by the context until its next call. */
    const char* (*serialize)(quorvane_context* self);
    /** Adds what a serialised text holds; 0 when the text does not parse. */
    int (*readSerialized)(quorvane_context* self, const char* text);
    void (*setContextOption)(quorvane_context* self, int option);
} quorvane_context_vtbl;
struct quorvane_context {
    const quorvane_context_vtbl* vtbl;
};

/** Listener of a picture extractor: a buffered extractor reports how many frames are ready of
 * how many it keeps, from its worker thread, and clears and sets "active" around the worker's
 * waits; an unbuffered one reports (1, 1) from the thread that advances. */
typedef struct quorvane_extractor_listener quorvane_extractor_listener;
typedef struct quorvane_extractor_listener_vtbl {
    void (*clearActive)(quorvane_extractor_listener* self, int unused);
    void (*reportBufferState)(quorvane_extractor_listener* self, int unused, int filled,
                              int capacity);
    void (*setActive)(quorvane_extractor_listener* self, int unused);
} quorvane_extractor_listener_vtbl;
struct quorvane_extractor_listener {
    const quorvane_extractor_listener_vtbl* vtbl;
};

/** Pulls pictures of a description: play, then advance for each picture. Seek goes to the
 * first frame at or after a time; timestamps count from the movie's start (getStartTime is
 * 0). A buffered extractor renders ahead on its own thread: advance waits for the next frame
 * when none is ready, seek, rewind and a message of kind 1 drop the frames rendered ahead,
 * setFrameDrop(share) makes it step over that share of frames (evenly spread, at most 0.95;
 * an unbuffered one renders every frame), and release waits for its thread to end. */
typedef struct quorvane_extractor quorvane_extractor;
typedef struct quorvane_extractor_vtbl {
    void (*release)(quorvane_extractor* self);
    void (*play)(quorvane_extractor* self);
    void (*close)(quorvane_extractor* self);
    void (*rewind)(quorvane_extractor* self);
    void (*seek)(quorvane_extractor* self, double seconds, int exact);
    /** Renders the next picture; 0 at the end of the movie or on failure. */
    int (*advance)(quorvane_extractor* self);
    double (*getTimestamp)(quorvane_extractor* self);
    double (*getPictureDuration)(quorvane_extractor* self);
    double (*getDuration)(quorvane_extractor* self);
    void (*postMessage)(quorvane_extractor* self, quorvane_message* message);
    int (*getWidth)(quorvane_extractor* self);
    int (*getHeight)(quorvane_extractor* self);
    void* reserved1;
    void* reserved2;
    int (*getFrameRateNum)(quorvane_extractor* self);
    int (*getFrameRateDen)(quorvane_extractor* self);
    /** Rows of 32-bit pixels B,G,R,X, top line first, valid until unlockFrame. */
    int (*lockFrame)(quorvane_extractor* self, void** pixels, int* strideBytes);
    void (*unlockFrame)(quorvane_extractor* self);
    double (*getStartTime)(quorvane_extractor* self);
    void* reserved3;
    void* reserved4;
    void* reserved5;
    void (*setFrameDrop)(quorvane_extractor* self, double share);
    int (*getInteger)(quorvane_extractor* self, int index);
    void (*addRef)(quorvane_extractor* self);
} quorvane_extractor_vtbl;
struct quorvane_extractor {
    const quorvane_extractor_vtbl* vtbl;
};

/** A 25th of a second of sound: 16-bit signed samples, stereo, interleaved. Owned by its
 * receiver, who releases it; its data stays valid until then. */
typedef struct quorvane_audio_chunk quorvane_audio_chunk;
typedef struct quorvane_audio_chunk_vtbl {
    int (*getChannelCount)(quorvane_audio_chunk* self);
    int (*getBitsPerSample)(quorvane_audio_chunk* self);
    const void* (*getData)(quorvane_audio_chunk* self);
    /** Samples of all channels together. */
    int (*getSampleCount)(quorvane_audio_chunk* self);
    int (*getByteLength)(quorvane_audio_chunk* self);
    void (*release)(quorvane_audio_chunk* self);
} quorvane_audio_chunk_vtbl;
struct quorvane_audio_chunk {
    const quorvane_audio_chunk_vtbl* vtbl;
};

/** Pulls the sound of a description chunk by chunk. Each chunk is mixed on the calling
 * thread when asked for, so nextChunk gives null only once the sound has ended, between
 * stop and start, or when a sound file failed (the calling thread's last error then says
 * why). Its operations may be called from several threads; they take turns. */
typedef struct quorvane_audio_extractor quorvane_audio_extractor;
typedef struct quorvane_audio_extractor_vtbl {
    void (*release)(quorvane_audio_extractor* self);
    void (*start)(quorvane_audio_extractor* self);
    void (*stop)(quorvane_audio_extractor* self);
    int (*hasMore)(quorvane_audio_extractor* self);
    void (*rewind)(quorvane_audio_extractor* self);
    /** Continues at seconds (sample seconds * rate); 0 when outside the sound. */
    int (*seek)(quorvane_audio_extractor* self, double seconds);
    /** Seconds of the sound given out so far (the start of the next chunk). */
    double (*getCurrentTime)(quorvane_audio_extractor* self);
    int (*getSampleRate)(quorvane_audio_extractor* self);
    /** Seconds of the whole sound: its sample count over the rate. */
    double (*getDuration)(quorvane_audio_extractor* self);
    /** The next chunk (a new reference), or null at the end. */
    quorvane_audio_chunk* (*nextChunk)(quorvane_audio_extractor* self);
    void (*sendMessage)(quorvane_audio_extractor* self, quorvane_message* message);
    void (*addRef)(quorvane_audio_extractor* self);
} quorvane_audio_extractor_vtbl;
struct quorvane_audio_extractor {
    const quorvane_audio_extractor_vtbl* vtbl;
};

/* ---- media information -------------------------------------------------------- */

/** Told of each decoder the engine tries on a file (from the calling thread); the third
 * operation answers -1 to stop the reading, 0 to go on. The first two are not called. */
typedef struct quorvane_decoder_progress quorvane_decoder_progress;
typedef struct quorvane_decoder_progress_vtbl {
    void (*reserved1)(quorvane_decoder_progress* self);
    void (*reserved2)(quorvane_decoder_progress* self);
    int (*tryingDecoder)(quorvane_decoder_progress* self, int unused, const char* decoder,
                         const char* port);
} quorvane_decoder_progress_vtbl;
struct quorvane_decoder_progress {
    const quorvane_decoder_progress_vtbl* vtbl;
};

#define QUORVANE_MEDIA_VIDEO 1
#define QUORVANE_MEDIA_AUDIO 2
#define QUORVANE_MEDIA_PICTURE 3

/** What MovieDisc_readMediaInfoEx reads; size is sizeof the struct, unused fields zero. */
typedef struct quorvane_media_info_params {
    int32_t size;
    int32_t reserved1;
    const char* path;               /* UTF-8 */
    int32_t thumbnailWidth;         /* 0: no thumbnail */
    int32_t thumbnailHeight;
    int32_t mediaKind;              /* QUORVANE_MEDIA_VIDEO or QUORVANE_MEDIA_AUDIO */
    double thumbnailTime;           /* seconds */
    quorvane_decoder_progress* progress; /* may be null */
    int32_t reserved2[3];
} quorvane_media_info_params;

/** Rows of 32-bit pixels B,G,R,X, top line first, owned by the object that gave it. */
typedef struct quorvane_picture {
    int32_t width;
    int32_t height;
    int32_t strideBytes;
    const uint8_t* pixels;
} quorvane_picture;

/** The answer of MovieDisc_readMediaInfoEx: the "media-info" XML and the thumbnail. */
typedef struct quorvane_media_info quorvane_media_info;
typedef struct quorvane_media_info_vtbl {
    void (*release)(quorvane_media_info* self);
    void (*addRef)(quorvane_media_info* self);
    /** The thumbnail at the requested size, or null when none was asked or decoded. */
    const quorvane_picture* (*getThumbnail)(quorvane_media_info* self);
    const char* (*getXML)(quorvane_media_info* self);
} quorvane_media_info_vtbl;
struct quorvane_media_info {
    const quorvane_media_info_vtbl* vtbl;
};

/** Picture width, frame rate and display aspect of a display setting. */
typedef struct quorvane_display_info quorvane_display_info;
typedef struct quorvane_display_info_vtbl {
    void (*release)(quorvane_display_info* self);
    int (*getWidth)(quorvane_display_info* self);
    double (*getFrameRate)(quorvane_display_info* self);
    double (*getAspectRatio)(quorvane_display_info* self);
} quorvane_display_info_vtbl;
struct quorvane_display_info {
    const quorvane_display_info_vtbl* vtbl;
};

/** The file types the engine opens: reset, then next until it answers 0. The extension
 * (UTF-16, with its point, zero-terminated) stays valid while the enumerator lives. */
typedef struct quorvane_file_types quorvane_file_types;
typedef struct quorvane_file_types_vtbl {
    void (*release)(quorvane_file_types* self);
    void (*reset)(quorvane_file_types* self);
    int (*next)(quorvane_file_types* self, const uint16_t** extension, int* mediaKind);
} quorvane_file_types_vtbl;
struct quorvane_file_types {
    const quorvane_file_types_vtbl* vtbl;
};

/* ---- DVD encoding ------------------------------------------------------------- */

/** One status of a DVD encoding, handed to the status call-back; valid for that call.
 * type 0: overall progress (progress1 fraction, progress2 remaining seconds); 1: working;
 * 2 and 3: a stream of `mediaKind` ("video" or "audio") started and finished (value1,
 * value2); 4: a preview picture of 32-bit pixels, `pixels` the first line, `lineDelta`
 * bytes to the next one (negative: bottom-up); 5: a stream reached `time` seconds (value1);
 * 6: encoding finished. `name` names the title or menu ("main" the main menu), may be null. */
typedef struct quorvane_status {
    double progress1;
    double time;
    double progress2;
    int32_t type;
    const char* name;
    const char* mediaKind;
    int32_t value1;
    int32_t value2;
    const void* pixels;
    int32_t lineDelta;
    int32_t height;
} quorvane_status;

/** Answers 1 to go on and 0 to stop the encoding; `user` is what MovieDisc_encode got. */
typedef int (*quorvane_status_callback)(void* user, const quorvane_status* status);

/* ---- entry points ----------------------------------------------------------- */

/** A new context; mode 0 (disc creators, preview) or 2 (menu animations). */
QUORVANE_EXPORT quorvane_context* MovieDisc_createContext(void* reserved, int mode);
QUORVANE_EXPORT quorvane_message* MovieDisc_createMessage(int kind);
/** The calling thread's last error (a new reference), or null. */
QUORVANE_EXPORT quorvane_error* MovieDisc_getLastError(void);
QUORVANE_EXPORT int MovieDisc_setFocusWindow(void* window);
QUORVANE_EXPORT int MovieDisc_setGraphicsAdapter(int adapter);
/** Always 0: the engine renders in software. */
QUORVANE_EXPORT int MovieDisc_getCurrentGraphicsAdapter(void);
/** A picture node in nodeContext->graph; null with the last error set on failure. A
    description the engine cannot produce gives a node of port 0 with the last error set: one
    that does not parse, a video list of no length (0 or less), or a list, track or item lasting
    longer than 24 hours (or no finite time); the sound node refuses the same, except that its
    list may be empty. */
QUORVANE_EXPORT quorvane_node*
MovieDisc_getAnimationKVRNode(const quorvane_node_context* nodeContext,
                              const quorvane_animation_node_params* params);
/** A sound node (16-bit interleaved stereo at params->sampleRate). */
QUORVANE_EXPORT quorvane_node* MovieDisc_getAudioKVRNode(const quorvane_node_context* nodeContext,
                                                         const quorvane_audio_node_params* params);
/** A picture extractor over params->infile; null with the last error set. flag1 1: buffered
 * (renders ahead on a thread of its own, reporting to listener); 0: renders on the thread
 * that advances. The listener, when given, must outlive the extractor. */
QUORVANE_EXPORT quorvane_extractor*
MovieDisc_getAnimationExtractor(void* reserved, quorvane_context* context,
                                const quorvane_animation_node_params* params, int flag1, int flag2,
                                quorvane_extractor_listener* listener);

/** A sound extractor over params->infile (context and flags are not used); null with the
 * last error set when the description does not parse, the sample rate is outside 8000 to
 * 192000, or a sound file it names cannot be opened (the error names the file). */
QUORVANE_EXPORT quorvane_audio_extractor*
MovieDisc_getAudioExtractor(void* reserved, quorvane_context* context,
                            const quorvane_audio_extractor_params* params, int flag1, int flag2);

/** The media information of params->path (a new reference), or null with the last error set
 * when the file cannot be read, holds no stream of the kind asked, or the progress listener
 * stopped the reading. */
QUORVANE_EXPORT quorvane_media_info*
MovieDisc_readMediaInfoEx(const quorvane_media_info_params* params);
/** The linear gain that brings the file's integrated loudness to -18 LUFS (at most 20 dB
 * either way); 1.0 for silence, and 1.0 with the last error set when it cannot be read. */
QUORVANE_EXPORT double MovieDisc_NormalizeAnalyze(const char* path, int reserved1,
                                                  int reserved2);
/** A new file-type enumerator (never null). */
QUORVANE_EXPORT quorvane_file_types* MovieDisc_enumerateFileTypes(void);
/** Display type (not used), norm (1 NTSC, else PAL) and aspect (2 for 4:3, else 16:9). */
QUORVANE_EXPORT quorvane_display_info* MovieDisc_queryDisplayInfo(int displayType, int videoNorm,
                                                                  int aspectRatio);
/** 1: the engine renders in software on any adapter. */
QUORVANE_EXPORT int MovieDisc_checkGraphicsAdapter(void);
/** A short text about the renderer, owned by the engine. */
QUORVANE_EXPORT const char* MovieDisc_getGraphicsInfo(void);
/** The decoder information store as text, owned by the engine. */
QUORVANE_EXPORT const char* MovieDisc_getDecodeInfoStoreXMLDebugInfo(int reserved);

/** Builds the DVD video files of the "moviedisc" authoring text into tempPath; baseUri
 * "file:///C:/" means none; the three folders are the program's data folders; low and high
 * halves of the free bytes of the disc (0: unknown). Calls callback(user, status) on the
 * calling thread. Discs without menus: one title per clip of the main playlist, written by
 * dvdauthor (found in PATH) into a work folder of its own, whose VIDEO_TS files end at the
 * top of tempPath. Answers 1, or 0 with the last error set on failure or when the call-back
 * stopped it ("aborted"); then no "VTS_"/"VIDEO_" file of it is left. The error's what-text
 * names the clip, "dvdauthor" or "moviedisc"; its XML is the authoring text or dvdauthor's
 * error output. */
QUORVANE_EXPORT int MovieDisc_encode(const char* authoring, const char* baseUri,
                                     const char* tempPath, const char* filterPath,
                                     const char* animationsPath, const char* themesPath,
                                     int32_t availableLow, int32_t availableHigh,
                                     quorvane_status_callback callback, void* user,
                                     quorvane_context* context);
/** Bytes of temporary space a DVD of count durations (seconds) needs; mini 1 for a mini
 * DVD. At least what MovieDisc_encode of movies that long writes at its peak. */
QUORVANE_EXPORT int64_t MovieDisc_getTempSpaceBytesNeeded(int mini, double* seconds, int count,
                                                          int32_t availableLow,
                                                          int32_t availableHigh);

/** Number of threads that render slices of a frame (1 to 64); 0 restores the default. */
QUORVANE_EXPORT int quorvane_setRenderThreads(int count);
/** Number of threads that render slices of a frame now: the count set, else one per processor
    the calling thread may run on (its affinity mask), at most 4. */
QUORVANE_EXPORT int quorvane_getRenderThreads(void);

#ifdef __cplusplus
}
#endif
