// authed/data/animation_extractor_thread.h: the short-lived detached threads
// of the menu animations: one creates a picture extractor and hands it over,
// the other closes an extractor nobody wants any more.
#pragma once

#include "authed/data/owned_animation_params.h"
#include "authed/data/worker_thread.h"
#include "authed_data_export.h"
#include "moviedisc/handler/engine_objects.h"
#include "peru/i_base.h"
#include "peru/p.h"

namespace authed::data {

/// Always detached: made with `new`, started by `startExtraction` or
/// `startRelease`, and deleted by itself when its body returns. When a start
/// answers false the thread never ran and its maker deletes it.
///
/// Whatever the engine or the base library throws on the thread is converted
/// into a `CError` and dropped: an extraction then hands over null. The
/// thread holds its own references (context, listener, extractor) and its own
/// copy of the record with its texts, so all of them outlive its work.
class AUTHED_DATA_EXPORT CAnimationExtractorThread : public CWorkerThread {
public:
    /// Receives the extractor of an extraction, on the extraction's thread.
    /// Being a reference-counted object, a listener lives as long as a
    /// thread that may call it.
    class IListener : public virtual peru::IBase {
    public:
        /// Null when the engine gave none or failed. Not called when the
        /// thread was cancelled before the hand-over.
        virtual void onExtractorReady(moviedisc::handler::CEngineExtractor* extractor) = 0;
    };

    CAnimationExtractorThread();
    ~CAnimationExtractorThread() override;

    /// Creates an extractor over `params` with the engine flags, seeks to
    /// `startTime` (seconds) when it is above 0 and hands the extractor to
    /// `listener`. False when the thread could not run.
    [[nodiscard]] bool startExtraction(peru::P<moviedisc::handler::CEngineContext> context,
                                       const COwnedAnimationParams& params, int flag1, int flag2,
                                       double startTime, peru::P<IListener> listener);
    /// Closes and releases `extractor`; `owner` is kept until then, so the
    /// extractor never outlives it. False when the thread could not run.
    [[nodiscard]] bool startRelease(peru::P<moviedisc::handler::CEngineExtractor> extractor,
                                    peru::P<peru::IBase> owner);
    /// Asks a running extraction to end without handing over; any thread.
    void cancel();

protected:
    ExitCode Entry() override;

private:
    enum EMode { kExtraction = 0, kRelease = 1 };

    void extract();
    void release();
    bool launch();

    EMode m_mode = kExtraction;
    peru::P<moviedisc::handler::CEngineContext> m_context;
    COwnedAnimationParams m_params;
    int m_flag1 = 0;
    int m_flag2 = 0;
    double m_startTime = 0.0;
    peru::P<IListener> m_listener;
    peru::P<moviedisc::handler::CEngineExtractor> m_extractor;  // the one to close
    peru::P<peru::IBase> m_owner;
};

/// Closes `extractor` on a new release thread that keeps `owner` alive; when
/// no thread can run, closes it on the calling thread. Raises nothing.
AUTHED_DATA_EXPORT void releaseExtractorInBackground(
    peru::P<moviedisc::handler::CEngineExtractor> extractor, peru::P<peru::IBase> owner);

}  // namespace authed::data
