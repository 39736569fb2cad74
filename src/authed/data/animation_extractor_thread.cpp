// authed/data/animation_extractor_thread.cpp: the bodies of the extraction and
// release threads.
#include "authed/data/animation_extractor_thread.h"

#include <utility>

#include "authed/data/error.h"
#include "authed/data/extractor_calls.h"
#include "moviedisc/handler/movie_disc_handler.h"

namespace authed::data {

namespace {

/// Closes the extractor; an engine error is converted and dropped, because
/// nobody waits for the close and the extractor is released all the same.
void closeQuietly(moviedisc::handler::CEngineExtractor& extractor) {
    try {
        extractor::close(extractor);
    } catch (...) {
        CError dropped = CError::fromCurrentException();
        (void)dropped;
    }
}

}  // namespace

CAnimationExtractorThread::CAnimationExtractorThread() : CWorkerThread(wxTHREAD_DETACHED) {}

CAnimationExtractorThread::~CAnimationExtractorThread() = default;

bool CAnimationExtractorThread::startExtraction(
    peru::P<moviedisc::handler::CEngineContext> context, const COwnedAnimationParams& params,
    int flag1, int flag2, double startTime, peru::P<IListener> listener) {
    resetCancel();
    m_context = std::move(context);
    m_params = params;
    m_flag1 = flag1;
    m_flag2 = flag2;
    m_startTime = startTime;
    m_listener = std::move(listener);
    m_mode = kExtraction;
    return launch();
}

bool CAnimationExtractorThread::startRelease(
    peru::P<moviedisc::handler::CEngineExtractor> extractor, peru::P<peru::IBase> owner) {
    resetCancel();
    m_extractor = std::move(extractor);
    m_owner = std::move(owner);
    m_mode = kRelease;
    return launch();
}

bool CAnimationExtractorThread::launch() { return Run() == wxTHREAD_NO_ERROR; }

void CAnimationExtractorThread::cancel() { setCancel(); }

wxThread::ExitCode CAnimationExtractorThread::Entry() {
    if (m_mode == kExtraction)
        extract();
    else
        release();
    // Drop the references here, on this thread, rather than in whatever
    // state the toolkit deletes the thread object in.
    m_extractor = nullptr;
    m_context = nullptr;
    m_listener = nullptr;
    m_owner = nullptr;
    return nullptr;
}

void CAnimationExtractorThread::extract() {
    peru::P<moviedisc::handler::CEngineExtractor> made;
    try {
        made = moviedisc::handler::CMovieDiscHandler::getInstance()->getAnimationExtractor(
            m_context.get(), m_params.get(), m_flag1, m_flag2);
        if (!isCancelled() && made && m_startTime > 0) {
            extractor::seek(*made, m_startTime);
            extractor::play(*made);
        }
        if (!isCancelled()) {
            m_listener->onExtractorReady(made.get());
            return;
        }
    } catch (...) {
        CError dropped = CError::fromCurrentException();
        (void)dropped;
        m_listener->onExtractorReady(nullptr);
        return;
    }
    // Stopped while the extractor was made: close it here, off the painting
    // thread, before the last reference goes.
    if (made)
        closeQuietly(*made);
}

void CAnimationExtractorThread::release() {
    if (m_extractor)
        closeQuietly(*m_extractor);
}

void releaseExtractorInBackground(peru::P<moviedisc::handler::CEngineExtractor> extractor,
                                  peru::P<peru::IBase> owner) {
    if (!extractor)
        return;
    CAnimationExtractorThread* thread = nullptr;
    try {
        thread = new CAnimationExtractorThread();
        if (thread->startRelease(extractor, std::move(owner)))
            return;
    } catch (...) {
        // No thread could be made: the extractor is closed below instead.
        CError dropped = CError::fromCurrentException();
        (void)dropped;
    }
    delete thread;
    closeQuietly(*extractor);
}

}  // namespace authed::data
