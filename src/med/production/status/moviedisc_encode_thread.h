// med/production/status/moviedisc_encode_thread.h: the disc production's encode
// thread (one run of the disc creator) and the listener bridge that turns
// the creator's reports into events for the dialog.
#pragma once

#include <atomic>
#include <cstdint>
#include <exception>

#include "brm/filesystem/i_disc_creator_listener.h"
#include "med/production/status/moviedisc_encode_status_dialog.h"
#include "peru/object.h"
#include "peru/p.h"

namespace peru {
class ISignal;
class IURI;
}  // namespace peru

namespace med {

/// Everything one `create` call needs, filled on the GUI thread before the
/// thread starts and read there again only after the join. `run` never
/// throws: it keeps the creator's exception and sets `done` in every case.
class MED_PRODUCTION_EXPORT CMoviediscEncodeStatusDialog::CEncodeThread : public peru::CObject {
public:
    void run();

    peru::P<brm::filesystem::IDiscCreator> creator;
    peru::P<peru::IURI> outputFolder;
    peru::P<peru::IURI> workFolder;
    peru::P<peru::IURI> filterFolder;
    peru::P<peru::IURI> animationsFolder;
    peru::P<peru::IURI> themesFolder;
    peru::P<brm::discmenuxml::CContent> content;
    /// The target disc's free bytes; 0 when not known (a Blu-ray creator
    /// then sizes for a BD-25).
    uint64_t freeBytes = 0;
    /// Not owned; lives until the join.
    brm::filesystem::IDiscCreatorListener* listener = nullptr;
    peru::P<peru::ISignal> done;
    /// The creator's failure, rethrown on the GUI thread with its own type.
    std::exception_ptr error;
};

/// Called on the encode thread; reaches the dialog only by posted events,
/// its aborted flag and `IsShown`. Made per run, it lives until the join.
class MED_PRODUCTION_EXPORT CMoviediscEncodeStatusDialog::CDiscCreatorListenerBridge
    : public peru::CObject,
      public virtual brm::filesystem::IDiscCreatorListener {
public:
    explicit CDiscCreatorListenerBridge(CMoviediscEncodeStatusDialog* dialog) : m_dialog(dialog) {}

    void onStreamStarted(const peru::String&, int32_t, int32_t, int32_t) override {}
    void onStreamFinished(const peru::String&, int32_t, int32_t, int32_t) override {}
    void onEncodingFinished() override {}
    void onStreamProgress(const peru::String& name, int32_t index, int32_t value,
                          double fraction) override;
    /// Only pictures of the element "movie" are posted, one at a time: while
    /// one waits to be shown the next are skipped. Absurd sizes are dropped
    /// and counted.
    void onStreamPicture(const peru::String& name, int32_t index, int32_t width, int32_t height,
                         const uint32_t* pixels, int32_t stride) override;
    void onStreamWork(const peru::String& name, int32_t index, int32_t value) override;
    bool isAborted() override;
    void onProgress(double fraction, double remainingSeconds) override;
    void onStreamFilesWritten(const peru::String&, int32_t, peru::IArray*) override {}

    /// Pictures refused for their sizes.
    int droppedPictures() const { return m_droppedPictures.load(); }

private:
    void showDialog();

    CMoviediscEncodeStatusDialog* m_dialog;
    std::atomic<int> m_droppedPictures{0};
};

}  // namespace med
