// peru/stream_manager.h: `CStreamManager`, the process-wide stream factory
// that asks its registered factories in turn, its accessor and the two
// shortcuts that open files for reading and writing.
#pragma once

#include <cstdint>
#include <vector>

#include "peru/i_mutex.h"
#include "peru/i_stream_manager.h"
#include "peru/object.h"

namespace peru {

/// Asks its factories from the first added to the last and answers the
/// first stream one of them makes; the "OrRaise" forms raise
/// `CFileNotFoundError` with the URI when none does. An error raised by a
/// factory ends the search and reaches the caller. Made by
/// `createStreamManager` (the global one) or `newObject`. Any thread: one
/// recursive mutex guards the list and is held while the factories are
/// asked, so a factory may itself open streams through the manager.
class PERU_EXPORT CStreamManager : public CObject, public virtual IStreamManager {
public:
    CStreamManager();
    ~CStreamManager() override;

    P<IInStream> createInStream(const IURI* uri, int32_t shareMode) override;
    P<IInStream> createInStreamOrRaise(const IURI* uri, int32_t shareMode) override;
    P<IResetableInStream> createResetableInStream(const IURI* uri, int32_t shareMode) override;
    P<IResetableInStream> createResetableInStreamOrRaise(const IURI* uri,
                                                         int32_t shareMode) override;
    P<ISeekableInStream> createSeekableInStream(const IURI* uri, int32_t shareMode) override;
    P<ISeekableInStream> createSeekableInStreamOrRaise(const IURI* uri, int32_t shareMode) override;
    P<IOutStream> createOutStream(const IURI* uri, int32_t shareMode, int32_t openMode,
                                  bool deleteOnClose) override;
    P<IOutStream> createOutStreamOrRaise(const IURI* uri, int32_t shareMode, int32_t openMode,
                                         bool deleteOnClose) override;
    P<IResetableOutStream> createResetableOutStream(const IURI* uri, int32_t shareMode,
                                                    int32_t openMode, bool deleteOnClose) override;
    P<IResetableOutStream> createResetableOutStreamOrRaise(const IURI* uri, int32_t shareMode,
                                                           int32_t openMode,
                                                           bool deleteOnClose) override;
    P<ISeekableOutStream> createSeekableOutStream(const IURI* uri, int32_t shareMode,
                                                  int32_t openMode, bool deleteOnClose) override;
    P<ISeekableOutStream> createSeekableOutStreamOrRaise(const IURI* uri, int32_t shareMode,
                                                         int32_t openMode,
                                                         bool deleteOnClose) override;
    P<IIOStream> createIOStream(const IURI* uri, int32_t shareMode, int32_t openMode,
                                bool deleteOnClose) override;
    P<IIOStream> createIOStreamOrRaise(const IURI* uri, int32_t shareMode, int32_t openMode,
                                       bool deleteOnClose) override;
    P<IResetableIOStream> createResetableIOStream(const IURI* uri, int32_t shareMode,
                                                  int32_t openMode, bool deleteOnClose) override;
    P<IResetableIOStream> createResetableIOStreamOrRaise(const IURI* uri, int32_t shareMode,
                                                         int32_t openMode,
                                                         bool deleteOnClose) override;
    P<ISeekableIOStream> createSeekableIOStream(const IURI* uri, int32_t shareMode,
                                                int32_t openMode, bool deleteOnClose) override;
    P<ISeekableIOStream> createSeekableIOStreamOrRaise(const IURI* uri, int32_t shareMode,
                                                       int32_t openMode,
                                                       bool deleteOnClose) override;

    void addStreamFactory(IStreamFactory* factory) override;
    void removeStreamFactory(IStreamFactory* factory) override;
    /// The parts the manager consults, in the order they were added.
    std::vector<P<IBase>> getPartsForTesting();

private:
    template <class R, class... A>
    P<R> ask(P<R> (IStreamFactory::*operation)(const IURI*, A...), const IURI* uri, A... args);

    P<IMutex> m_mutex;  // guards m_factories
    std::vector<P<IStreamFactory>> m_factories;
};

/// The process-wide stream manager (a global object of the registry).
PERU_EXPORT const P<IStreamManager>& getStreamManager();

/// The creator of the global manager: a `CStreamManager` with the platform's
/// disk stream factory.
PERU_EXPORT P<IStreamManager> createStreamManager();

/// `createInStreamOrRaise` of the global manager.
PERU_EXPORT P<IInStream> openInStream(const IURI* uri, int32_t shareMode);

/// `createOutStreamOrRaise` of the global manager.
PERU_EXPORT P<IOutStream> openOutStream(const IURI* uri, int32_t shareMode, int32_t openMode,
                                        bool deleteOnClose);

}  // namespace peru
