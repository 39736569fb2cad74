// peru/resetable_in_stream_emulator.h: `CResetableInStreamEmulator`, markers
// for an input stream that cannot go back (a download, a pipe): from the
// first marker on, what is read is recorded in a temporary file and replayed
// from there after a reset.
#pragma once

#include <cstdint>
#include <vector>

#include "peru/i_in_stream.h"
#include "peru/i_mutex.h"
#include "peru/i_resetable_in_stream.h"
#include "peru/i_resetable_io_stream.h"
#include "peru/i_stream_manager.h"
#include "peru/i_stream_marker.h"
#include "peru/i_uri.h"
#include "peru/object.h"

namespace peru {

/// Passes reads through to its source while no marker lives. The first
/// marker starts a recording into a private temporary file (made
/// exclusively, mode 0600) opened through the stream manager; every byte
/// then read from the source is appended to it, and after a `reset` reads
/// are served from the recording until the position catches up with its
/// end. When the last marker goes the recording ends and its file is
/// removed; if the position is still below the recorded end at that moment,
/// the recording is kept until those bytes have been replayed, so none is
/// lost. `close` and destruction end the recording too.
///
/// Made with `newObject`. Any thread: a recursive mutex makes each call
/// atomic (`isAtEnd` excepted); markers may be released on any thread.
/// Errors of the source and of the recording pass through; a marker of
/// another kind gives `CCastError`.
class PERU_EXPORT CResetableInStreamEmulator : public CObject, public virtual IResetableInStream {
public:
    class PERU_EXPORT IMarker : public virtual IStreamMarker {
    public:
        virtual int64_t getPosition() = 0;
        /// The marker of the recording stream.
        virtual P<IStreamMarker> getBufferMarker() = 0;
    };

    class CMarker;

    /// `streamManager` opens the recording file; null means the global one.
    CResetableInStreamEmulator(IInStream* source, IStreamManager* streamManager = nullptr);
    ~CResetableInStreamEmulator() override;

    int64_t getPosition() override;
    int64_t getLength() override;
    bool isClosed() override;
    /// Closes the source and ends the recording.
    void close() override;
    P<IURI> getURI() override;

    void copyTo(IOutStream* out, void* buffer, int32_t bufferSize, ICancellation* cancel) override;
    void readFully(void* buffer, int32_t n) override;
    int32_t read(void* buffer, int32_t n) override;
    int32_t readNonBlocking(void* buffer, int32_t n) override;
    void skipFully(int32_t n) override;
    int32_t skip(int32_t n) override;
    int32_t skipNonBlocking(int32_t n) override;
    bool isAtEnd() override;

    P<IStreamMarker> createMarker() override;
    void reset(IStreamMarker* marker) override;

    /// Called by a marker that goes.
    void removeMarker(IMarker* marker);

    /// The URI of the recording file; null while not recording.
    P<IURI> getRecordingURIForTesting();

private:
    enum class ESourceRead { kFully, kBlocking, kNonBlocking };
    void startRecording();
    void stopRecording();
    void stopWhenReplayed();
    int32_t readFromRecording(void* buffer, int32_t n);
    int32_t readFromSource(void* buffer, int32_t n, ESourceRead how);
    int32_t readPart(void* buffer, int32_t n, ESourceRead how);
    int32_t skipPart(int32_t n, ESourceRead how);

    P<IMutex> m_lock;  // recursive; guards every field below
    P<IInStream> m_source;
    int64_t m_position;
    int64_t m_recordStart = -1;
    int64_t m_recordedEnd = 0;
    P<IStreamManager> m_streamManager;
    P<IResetableIOStream> m_recording;
    P<IURI> m_recordingURI;
    std::vector<IMarker*> m_markers;  // no references: markers remove themselves
    std::vector<uint8_t> m_scratch = std::vector<uint8_t>(1024);
};

/// A position of the emulator with the recording's own marker for it.
class PERU_EXPORT CResetableInStreamEmulator::CMarker
    : public CObject,
      public virtual CResetableInStreamEmulator::IMarker {
public:
    CMarker(CResetableInStreamEmulator* emulator, int64_t position,
            P<IStreamMarker> recordingMarker)
        : m_emulator(emulator), m_position(position),
          m_recordingMarker(std::move(recordingMarker)) {}
    ~CMarker() override { detach(); }

    int64_t getPosition() override { return m_position; }
    P<IStreamMarker> getBufferMarker() override { return m_recordingMarker; }
    /// Leaves the emulator (which may end its recording); later calls do
    /// nothing.
    void detach() override;
    /// Forgets the emulator without telling it (the emulator is going).
    void forgetEmulator() { m_emulator = nullptr; }
    CResetableInStreamEmulator* getEmulator() const { return m_emulator; }

private:
    CResetableInStreamEmulator* m_emulator;
    int64_t m_position;
    P<IStreamMarker> m_recordingMarker;
};

}  // namespace peru
