/* twain_32.h: scanners and cameras through SANE, as the picture acquisition
 * dialog's scanner binding expects of its source manager: a manager lists
 * the sources and names the default one; an open source scans on its own
 * thread once enabled, announces a ready transfer or a close request through
 * its event queue, and hands the picture over as 8-bit RGB rows. Every
 * function returns 0 or a negative code of the table below (negated errno
 * values and codes of our own); twain32_strerror gives its text.
 *
 * Threads: a manager and its sources belong to the thread that opened the
 * manager; only twain32_cancel may also be called from any other thread. */
#ifndef TWAIN_32_H
#define TWAIN_32_H

#include <stdint.h>

#include "twain_32_export.h"

#ifdef __cplusplus
extern "C" {
#endif

#define TWAIN32_OK 0
/* SANE could not be initialised. */
#define TWAIN32_E_UNAVAILABLE (-20001)
/* No source of that name, or no source at all. */
#define TWAIN32_E_NO_SOURCE (-20002)
/* The device refused or failed (I/O error, jammed, cover open, ...). */
#define TWAIN32_E_DEVICE (-20003)
/* The scan was cancelled. */
#define TWAIN32_E_CANCELLED (-20004)
/* The picture is larger than the byte limit given to twain32_enable. */
#define TWAIN32_E_TOO_LARGE (-20005)
/* The device delivered a frame format or depth this library cannot read. */
#define TWAIN32_E_UNSUPPORTED (-20006)
/* The call does not fit the source's state (no transfer ready, enabled twice). */
#define TWAIN32_E_STATE (-20007)
/* A null handle or pointer, or a value out of range. */
#define TWAIN32_E_INVALID_ARG (-20008)
/* Memory ran out. */
#define TWAIN32_E_NO_MEMORY (-12) /* -ENOMEM */

/* Events of twain32_poll_event. */
#define TWAIN32_EVENT_NONE 0
/* A picture (or the error of one) waits: read the image information, then
 * transfer and end the transfer. */
#define TWAIN32_EVENT_TRANSFER_READY 1
/* The source has nothing more to deliver and asks to be closed. */
#define TWAIN32_EVENT_CLOSE_REQUEST 2

typedef struct twain32_manager_s *twain32_manager;
typedef struct twain32_source_s *twain32_source;

/* The picture of a ready transfer, from the parameters of the frames the
 * device delivered. */
typedef struct twain32_image_info {
    int32_t width;
    /* -1 while a hand scanner's length is unknown; the rows read once the
     * picture is complete. */
    int32_t height;
    /* Of the device's frames: 1, 8 or 16. */
    int32_t depth;
    /* 1 gray, 3 colour. */
    int32_t channels;
    /* The device's bytes per line of one frame. */
    int32_t bytes_per_line;
    /* Bytes the device announced for the whole picture (every frame):
     * bytes per line x lines x frames; -1 when the length is unknown. */
    int64_t frame_bytes;
} twain32_image_info;

/* Opens the manager (sane_init); *manager is closed with
 * twain32_manager_close. */
TWAIN_32_EXPORT int twain32_manager_open(twain32_manager *manager);
/* Closes the sources still open, then the manager (sane_exit). Null is
 * accepted. */
TWAIN_32_EXPORT int twain32_manager_close(twain32_manager manager);

/* Lists the sources again (sane_get_devices) and gives their number. */
TWAIN_32_EXPORT int twain32_source_count(twain32_manager manager, int32_t *count);
/* The name of source `index` of the last listing; the text belongs to the
 * manager and stays valid until the next listing or the close. */
TWAIN_32_EXPORT int twain32_source_name(twain32_manager manager, int32_t index,
                                        const char **name);
/* The default source: the one chosen with twain32_set_default_source in
 * this process, else SANE_DEFAULT_DEVICE when that names a source, else the
 * first source; TWAIN32_E_NO_SOURCE when there is none. The text belongs to
 * the manager, valid until the next call on it. */
TWAIN_32_EXPORT int twain32_default_source(twain32_manager manager, const char **name);
/* Makes `name` the default source for the rest of the process. */
TWAIN_32_EXPORT int twain32_set_default_source(twain32_manager manager, const char *name);

/* Opens the source `name` (sane_open); close it with twain32_source_close. */
TWAIN_32_EXPORT int twain32_source_open(twain32_manager manager, const char *name,
                                        twain32_source *source);
/* Cancels a running scan, waits for the scan thread and closes the device.
 * Null is accepted. */
TWAIN_32_EXPORT int twain32_source_close(twain32_source source);

/* How many pictures one enabling delivers: 1 or more, or -1 for as many as
 * the device has (a feeder until it runs empty). Set before enabling. */
TWAIN_32_EXPORT int twain32_set_transfer_count(twain32_source source, int32_t count);
/* Starts scanning on the source's own thread with the device's current
 * options. A picture whose announced bytes exceed `max_bytes` is not read;
 * one of unknown length is read up to `max_bytes`. */
TWAIN_32_EXPORT int twain32_enable(twain32_source source, int64_t max_bytes);
/* Stops a running scan and waits for the thread; events not yet polled are
 * dropped. */
TWAIN_32_EXPORT int twain32_disable(twain32_source source);
/* Asks a running scan to stop (sane_cancel); the scan thread then ends with
 * a close request. Any thread; does not wait. */
TWAIN_32_EXPORT int twain32_cancel(twain32_source source);

/* The next event, TWAIN32_EVENT_NONE when none waits. Does not block. */
TWAIN_32_EXPORT int twain32_poll_event(twain32_source source, int32_t *event);

/* The information of the ready transfer. */
TWAIN_32_EXPORT int twain32_image_info_get(twain32_source source, twain32_image_info *info);
/* The ready picture as rows of width x 3 bytes (R, G, B), top row first; the
 * pixels belong to the source and stay valid until twain32_end_transfer. A
 * scan that failed gives its error code here (TWAIN32_E_DEVICE,
 * TWAIN32_E_TOO_LARGE, ...) and no pixels. */
TWAIN_32_EXPORT int twain32_transfer(twain32_source source, const uint8_t **pixels,
                                     twain32_image_info *info);
/* Drops the ready picture; *pending is the number of pictures still to
 * come (0 when the source will ask to be closed next). */
TWAIN_32_EXPORT int twain32_end_transfer(twain32_source source, int32_t *pending);

/* A static text for a code. */
TWAIN_32_EXPORT const char *twain32_strerror(int code);

#ifdef __cplusplus
}
#endif

#endif /* TWAIN_32_H */
