// peru/resetable_in_stream_emulator.cpp: markers over a forward-only stream.
#include "peru/resetable_in_stream_emulator.h"

#include <algorithm>

#include "peru/cast.h"
#include "peru/exception.h"
#include "peru/mutex_factory.h"
#include "peru/mutex_locker.h"
#include "peru/object_error.h"
#include "peru/stream_copy.h"
#include "peru/stream_manager.h"
#include "peru/temp_file.h"

namespace peru {

CResetableInStreamEmulator::CResetableInStreamEmulator(IInStream* source,
                                                       IStreamManager* streamManager)
    : m_lock(createMutex()), m_source(source), m_streamManager(streamManager) {
    if (!source)
        throw CInvalidArgError("source", "CResetableInStreamEmulator");
    if (!m_streamManager)
        m_streamManager = getStreamManager();
    m_position = source->getPosition();
}

CResetableInStreamEmulator::~CResetableInStreamEmulator() {
    CMutexLocker locker(m_lock);
    for (auto marker = m_markers.rbegin(); marker != m_markers.rend(); ++marker) {
        if (auto* own = dynamic_cast<CMarker*>(*marker))
            own->forgetEmulator();
    }
    m_markers.clear();
    try {
        stopRecording();
    } catch (...) {
        // A destructor reports nothing; the recording file is removed below
        // whatever closing its stream raised.
        if (m_recordingURI)
            deleteFile(m_recordingURI.get());
    }
}

void CResetableInStreamEmulator::startRecording() {
    if (m_recording)
        return;
    P<IURI> uri = createTempFile(String(SNull()), String(SNull()));
    try {
        m_recording = m_streamManager->createResetableIOStreamOrRaise(uri.get(), 0, 2, false);
    } catch (const CException&) {
        deleteFile(uri.get());
        throw;
    }
    m_recordingURI = uri;
    m_recordStart = m_position;
    m_recordedEnd = m_position;
}

void CResetableInStreamEmulator::stopRecording() {
    if (!m_recording)
        return;
    P<IResetableIOStream> recording = m_recording;
    P<IURI> uri = m_recordingURI;
    m_recording = nullptr;
    m_recordingURI = nullptr;
    m_recordStart = -1;
    m_recordedEnd = 0;
    try {
        recording->close();
    } catch (...) {
        deleteFile(uri.get());
        throw;
    }
    deleteFile(uri.get());
}

// The last marker went while bytes were still to be replayed: the recording
// ends once they are.
void CResetableInStreamEmulator::stopWhenReplayed() {
    if (m_recording && m_markers.empty() && m_position >= m_recordedEnd)
        stopRecording();
}

int32_t CResetableInStreamEmulator::readFromRecording(void* buffer, int32_t n) {
    if (!m_recording || m_position >= m_recordedEnd || n <= 0)
        return 0;
    int32_t count = static_cast<int32_t>(std::min<int64_t>(n, m_recordedEnd - m_position));
    if (buffer)
        m_recording->readFully(buffer, count);
    else
        m_recording->skipFully(count);
    m_position += count;
    stopWhenReplayed();
    return count;
}

int32_t CResetableInStreamEmulator::readFromSource(void* buffer, int32_t n, ESourceRead how) {
    int32_t count = n;
    switch (how) {
    case ESourceRead::kFully:
        m_source->readFully(buffer, n);
        break;
    case ESourceRead::kBlocking:
        count = m_source->read(buffer, n);
        break;
    case ESourceRead::kNonBlocking:
        count = m_source->readNonBlocking(buffer, n);
        break;
    }
    if (m_recording && count > 0) {
        m_recording->write(buffer, count);
        m_recordedEnd += count;
    }
    m_position += count;
    return count;
}

int32_t CResetableInStreamEmulator::readPart(void* buffer, int32_t n, ESourceRead how) {
    CMutexLocker locker(m_lock);
    if (n < 0 || (!buffer && n > 0))
        throw CInvalidArgError(n < 0 ? "n" : "buffer", "read", this);
    int32_t replayed = readFromRecording(buffer, n);
    int32_t rest = n - replayed;
    if (rest == 0)
        return replayed;
    return replayed + readFromSource(static_cast<uint8_t*>(buffer) + replayed, rest, how);
}

int32_t CResetableInStreamEmulator::skipPart(int32_t n, ESourceRead how) {
    CMutexLocker locker(m_lock);
    if (n < 0)
        throw CInvalidArgError("n", "skip", this);
    int32_t done = readFromRecording(nullptr, n);
    if (!m_recording) {
        int32_t rest = n - done;
        if (rest == 0)
            return done;
        switch (how) {
        case ESourceRead::kFully:
            m_source->skipFully(rest);
            m_position += rest;
            return n;
        case ESourceRead::kBlocking:
            rest = m_source->skip(rest);
            break;
        case ESourceRead::kNonBlocking:
            rest = m_source->skipNonBlocking(rest);
            break;
        }
        m_position += rest;
        return done + rest;
    }
    // Recording: what is skipped must be recorded, so it is read in pieces.
    while (done < n) {
        int32_t piece = std::min<int32_t>(n - done, static_cast<int32_t>(m_scratch.size()));
        int32_t got = readFromSource(m_scratch.data(), piece, how);
        done += got;
        if (got < piece)
            break;
    }
    return done;
}

int64_t CResetableInStreamEmulator::getPosition() {
    CMutexLocker locker(m_lock);
    return m_position;
}

int64_t CResetableInStreamEmulator::getLength() {
    CMutexLocker locker(m_lock);
    return m_source->getLength();
}

bool CResetableInStreamEmulator::isClosed() {
    CMutexLocker locker(m_lock);
    return m_source->isClosed();
}

void CResetableInStreamEmulator::close() {
    CMutexLocker locker(m_lock);
    m_source->close();
    stopRecording();
}

P<IURI> CResetableInStreamEmulator::getURI() {
    CMutexLocker locker(m_lock);
    return m_source->getURI();
}

void CResetableInStreamEmulator::copyTo(IOutStream* out, void* buffer, int32_t bufferSize,
                                        ICancellation* cancel) {
    if (!out)
        throw CInvalidArgError("out", "copyTo", this);
    copyStreamTo(*this, *out, buffer, bufferSize, cancel);
}

void CResetableInStreamEmulator::readFully(void* buffer, int32_t n) {
    readPart(buffer, n, ESourceRead::kFully);
}

int32_t CResetableInStreamEmulator::read(void* buffer, int32_t n) {
    return readPart(buffer, n, ESourceRead::kBlocking);
}

int32_t CResetableInStreamEmulator::readNonBlocking(void* buffer, int32_t n) {
    return readPart(buffer, n, ESourceRead::kNonBlocking);
}

void CResetableInStreamEmulator::skipFully(int32_t n) { skipPart(n, ESourceRead::kFully); }

int32_t CResetableInStreamEmulator::skip(int32_t n) { return skipPart(n, ESourceRead::kBlocking); }

int32_t CResetableInStreamEmulator::skipNonBlocking(int32_t n) {
    return skipPart(n, ESourceRead::kNonBlocking);
}

bool CResetableInStreamEmulator::isAtEnd() {
    {
        CMutexLocker locker(m_lock);
        if (m_position < m_recordedEnd)
            return false;
    }
    return m_source->isAtEnd();
}

P<IStreamMarker> CResetableInStreamEmulator::createMarker() {
    CMutexLocker locker(m_lock);
    startRecording();
    P<CMarker> marker = newObject<CMarker>(this, m_position, m_recording->createMarker());
    m_markers.push_back(marker.get());
    return marker;
}

void CResetableInStreamEmulator::reset(IStreamMarker* marker) {
    CMutexLocker locker(m_lock);
    if (!marker)
        throw CInvalidArgError("marker", "reset", this);
    IMarker* own = cast<IMarker>(marker);
    // Only a live marker of this emulator has a place in its recording.
    if (std::find(m_markers.begin(), m_markers.end(), own) == m_markers.end())
        throw CInvalidArgError("marker", "reset", this);
    m_recording->reset(own->getBufferMarker().get());
    m_position = own->getPosition();
}

void CResetableInStreamEmulator::removeMarker(IMarker* marker) {
    CMutexLocker locker(m_lock);
    auto found = std::find(m_markers.begin(), m_markers.end(), marker);
    if (found == m_markers.end())
        return;
    m_markers.erase(found);
    stopWhenReplayed();
}

P<IURI> CResetableInStreamEmulator::getRecordingURIForTesting() {
    CMutexLocker locker(m_lock);
    return m_recordingURI;
}

void CResetableInStreamEmulator::CMarker::detach() {
    CResetableInStreamEmulator* emulator = m_emulator;
    if (!emulator)
        return;
    // The emulator's lock orders this against its destruction and reads.
    CMutexLocker locker(emulator->m_lock);
    if (!m_emulator)
        return;
    if (m_recordingMarker)
        m_recordingMarker->detach();
    m_recordingMarker = nullptr;
    m_emulator = nullptr;
    emulator->removeMarker(this);
}

}  // namespace peru
