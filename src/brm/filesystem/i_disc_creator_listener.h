// brm/filesystem/i_disc_creator_listener.h: what a disc creator reports while it
// produces a disc, and how it learns of an abort.
#pragma once

#include "brm_filesystem_export.h"

#include <cstdint>

#include "peru/i_base.h"
#include "peru/string.h"

namespace peru {
class IArray;
}

namespace brm::filesystem {

/// Implemented by the caller of `IDiscCreator::create`. Called from the thread that runs
/// `create` and, during a Blu-ray encode, from the encoder's worker threads at the same
/// time: an implementation must be safe for that (the disc production only posts events
/// and keeps its abort flag atomic). Implementations should not throw.
class BRM_FILESYSTEM_EXPORT IDiscCreatorListener : public virtual peru::IBase {
public:
    /// A stream of a title or menu started; `phase` is its kind (1 video, 2 audio, 0 other).
    virtual void onStreamStarted(const peru::String& name, int32_t phase, int32_t index,
                                 int32_t count) = 0;
    virtual void onStreamFinished(const peru::String& name, int32_t phase, int32_t index,
                                  int32_t count) = 0;
    /// The engine finished its encoding (no creator calls it itself).
    virtual void onEncodingFinished() = 0;
    /// A stream reached a point; the DVD engine gives its time in seconds as `fraction`.
    virtual void onStreamProgress(const peru::String& name, int32_t index, int32_t value,
                                  double fraction) = 0;
    /// A preview picture: `pixels` is the first line of 32-bit pixels, `stride` the bytes
    /// to the next line (negative for bottom-up pictures); valid during the call only.
    virtual void onStreamPicture(const peru::String& name, int32_t index, int32_t width,
                                 int32_t height, const uint32_t* pixels, int32_t stride) = 0;
    virtual void onStreamWork(const peru::String& name, int32_t index, int32_t value) = 0;
    /// True once the user has aborted.
    virtual bool isAborted() = 0;
    /// Overall progress from 0 to 1, and the estimated seconds left.
    virtual void onProgress(double fraction, double remainingSeconds) = 0;
    /// `files` holds the URIs (`peru::IURI`) of the files a stream wrote.
    virtual void onStreamFilesWritten(const peru::String& name, int32_t index,
                                      peru::IArray* files) = 0;
};

}  // namespace brm::filesystem
