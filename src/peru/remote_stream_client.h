// peru/remote_stream_client.h: `CRemoteStreamClient`, remote calls over a
// pair of streams (in the editor the two directions of one pipe).
#pragma once

#include <atomic>
#include <cstdint>
#include <map>
#include <string>

#include "peru/i_in_stream.h"
#include "peru/i_memory_manager.h"
#include "peru/i_mutex.h"
#include "peru/i_out_stream.h"
#include "peru/i_remote.h"
#include "peru/i_signal.h"
#include "peru/i_thread.h"
#include "peru/object.h"
#include "peru/remote_proc.h"

namespace peru {

/// Calls: the word "void" or "function", the name, the arguments and the
/// word "execute"; a function's reply is "return" and the results,
/// "notfound", or a word containing "Error:". One call at a time per client;
/// no framing, no time-outs. Every failure raises `CRemoteException` (a
/// typed call of the wrong result class `CCastError`; stream errors pass
/// through). After a failure in the middle of a call or reply the streams
/// are out of step: the client is then broken and every later call raises
/// at once. Calls and served calls from several threads are serialised.
class PERU_EXPORT CRemoteStreamClient : public CObject, public virtual IRemote {
public:
    /// The built-in procedure "Quit"; on the serving side it calls `quit`
    /// of the remote it was made for (not owned).
    class PERU_EXPORT QuitProc : public CRemoteVoid {
    public:
        explicit QuitProc(IRemote* remote);
        ~QuitProc() override;
        void execute() override;

    private:
        IRemote* m_remote;
    };

    CRemoteStreamClient(const P<IInStream>& in, const P<IOutStream>& out);
    ~CRemoteStreamClient() override;

    /// Writes the call and, for a function, reads the reply into its results.
    void call(CRemoteProc* procedure);
    /// Reads a reply word: true for "return", false for "notfound".
    bool readReply();
    String callString(CRemoteFunction* function);
    int32_t callInteger(CRemoteFunction* function);
    double callDouble(CRemoteFunction* function);
    bool callBool(CRemoteFunction* function);
    /// `prototype` (may be null) receives the object before the call; the
    /// result may be null.
    P<ISerializable> callObject(CRemoteFunction* function, const P<ISerializable>& prototype);

    /// Makes `procedure` answer calls of its name on the serving side.
    void registerProcedure(const P<CRemoteProc>& procedure);
    /// Serves one incoming call; false for no call (end of input, an empty
    /// or unknown word such as a lone "execute", or a function that is not
    /// registered, which is answered "notfound").
    bool serveCall();
    /// True once an error left the streams out of step.
    bool isBroken() const { return m_broken; }

    /// Serves calls on a thread, polling every `idleMilliseconds`; only over
    /// a pipe's input stream.
    virtual void startThread(int32_t idleMilliseconds);
    virtual void stopThread();
    virtual void setMemoryManager(const P<IMemoryManager>& manager);
    virtual P<IMemoryManager> getMemoryManager();

    bool serveOnce() override;
    void quit() override;
    P<IDataInStream> getDataInStream() override { return m_dataIn; }
    P<IDataOutStream> getDataOutStream() override { return m_dataOut; }

private:
    void readerThread();
    void checkNotBroken();
    P<CRemoteVar> callFirstResult(CRemoteFunction* function);

    P<IInStream> m_inStream;
    P<IOutStream> m_outStream;
    P<IDataInStream> m_dataIn;
    P<IDataOutStream> m_dataOut;
    P<IMutex> m_streamLock;
    P<IMutex> m_callLock;
    P<IThread> m_thread;
    P<ISignal> m_stopSignal;
    P<IMemoryManager> m_memoryManager;
    int32_t m_idleMilliseconds = 50;
    std::map<std::string, P<CRemoteProc>> m_procedures;  // by UTF-8 name
    std::atomic<bool> m_broken{false};
};

}  // namespace peru
