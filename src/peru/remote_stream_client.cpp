// peru/remote_stream_client.cpp: making and serving remote calls.
#include "peru/remote_stream_client.h"

#include "peru/cast.h"
#include "peru/data_in_stream.h"
#include "peru/data_out_stream.h"
#include "peru/i_pipe_in_stream.h"
#include "peru/memory_manager.h"
#include "peru/method_target.h"
#include "peru/mutex_factory.h"
#include "peru/mutex_locker.h"
#include "peru/pipe_read_errors.h"
#include "peru/remote_wire.h"
#include "peru/thread_manager.h"
#include "peru/i_thread_manager.h"
#include "peru/win32/utf8_text.h"

namespace peru {

namespace {

bool containsErrorMark(const String& word) {
    return win32::toUTF8Bytes(word).find("Error:") != std::string::npos;
}

}  // namespace

CRemoteStreamClient::QuitProc::QuitProc(IRemote* remote) : CRemoteVoid("Quit"), m_remote(remote) {}

CRemoteStreamClient::QuitProc::~QuitProc() = default;

void CRemoteStreamClient::QuitProc::execute() {
    m_remote->quit();
}

CRemoteStreamClient::CRemoteStreamClient(const P<IInStream>& in, const P<IOutStream>& out)
    : m_inStream(in), m_outStream(out), m_streamLock(createMutex()), m_callLock(createMutex()),
      m_memoryManager(CMemoryManager::create()) {
    m_dataIn = query<IDataInStream>(in.get());
    if (!m_dataIn)
        m_dataIn = newObject<CDataInStream>(in.get());
    m_dataOut = query<IDataOutStream>(out.get());
    if (!m_dataOut)
        m_dataOut = newObject<CDataOutStream>(out.get());
}

CRemoteStreamClient::~CRemoteStreamClient() {
    if (m_thread)
        stopThread();
    m_procedures.clear();
}

void CRemoteStreamClient::checkNotBroken() {
    if (m_broken)
        throw CRemoteException(
            "Remote connection is out of step after an earlier error; no further calls");
}

void CRemoteStreamClient::call(CRemoteProc* procedure) {
    CMutexLocker callHold(m_callLock);
    CMutexLocker streamHold(m_streamLock);
    checkNotBroken();
    // Every way out below except the two complete error replies leaves bytes
    // of this call or its reply in the streams.
    bool inStep = false;
    try {
        m_dataOut->writeString(procedure->isVoid() ? "void" : "function");
        m_dataOut->writeString(procedure->getName());
        for (const P<CRemoteVar>& argument : procedure->getArguments())
            argument->write(m_dataOut.get());
        m_dataOut->writeString("execute");
        if (procedure->isVoid())
            return;
        bool found = false;
        try {
            found = readReply();
        } catch (const CRemoteException& error) {
            inStep = containsErrorMark(error.getText());
            throw;
        }
        if (!found) {
            inStep = true;
            throw CRemoteException(String("Remote Procedure not found on host: ") +
                                   procedure->getName());
        }
        for (const P<CRemoteVar>& result : cast<CRemoteFunction>(procedure)->getResults())
            result->read(m_dataIn.get());
    } catch (...) {
        if (!inStep)
            m_broken = true;
        throw;
    }
}

bool CRemoteStreamClient::readReply() {
    const String word = readRemoteWord(m_dataIn.get());
    if (containsErrorMark(word))
        throw CRemoteException(word);
    if (word == String("return"))
        return true;
    if (word == String("notfound"))
        return false;
    throw CRemoteException(String("Unexpected return received: ") + word);
}

P<CRemoteVar> CRemoteStreamClient::callFirstResult(CRemoteFunction* function) {
    call(function);
    if (function->getResults().empty())
        throw CRemoteException(String("Remote function without result: ") + function->getName());
    return function->getResults().front();
}

String CRemoteStreamClient::callString(CRemoteFunction* function) {
    return cast<CRemoteVarString>(callFirstResult(function).get())->getValue();
}

int32_t CRemoteStreamClient::callInteger(CRemoteFunction* function) {
    return cast<CRemoteVarInteger>(callFirstResult(function).get())->getValue();
}

double CRemoteStreamClient::callDouble(CRemoteFunction* function) {
    return cast<CRemoteVarDouble>(callFirstResult(function).get())->getValue();
}

bool CRemoteStreamClient::callBool(CRemoteFunction* function) {
    return cast<CRemoteVarBool>(callFirstResult(function).get())->getValue();
}

P<ISerializable> CRemoteStreamClient::callObject(CRemoteFunction* function,
                                                 const P<ISerializable>& prototype) {
    if (prototype && !function->getResults().empty())
        cast<CRemoteVarObject>(function->getResults().front().get())->setPrototype(prototype);
    return cast<CRemoteVarObject>(callFirstResult(function).get())->getValue();
}

void CRemoteStreamClient::registerProcedure(const P<CRemoteProc>& procedure) {
    m_procedures[win32::toUTF8Bytes(procedure->getName())] = procedure;
}

bool CRemoteStreamClient::serveCall() {
    CMutexLocker streamHold(m_streamLock);
    String word;
    try {
        word = readRemoteWord(m_dataIn.get());
    } catch (const CAbortedError&) {
        return false;
    }
    const bool isFunction = word == String("function");
    if (!isFunction && word != String("void"))
        return false;  // also the "execute" that closes every call
    const String name = readRemoteWord(m_dataIn.get());
    if (name->isEmpty())
        return false;
    auto found = m_procedures.find(win32::toUTF8Bytes(name));
    if (found == m_procedures.end()) {
        if (isFunction) {
            m_dataOut->writeString("notfound");
            return false;
        }
        throw CRemoteException("Remote Procedure not found on this computer");
    }
    P<CRemoteProc> procedure = found->second;
    for (const P<CRemoteVar>& argument : procedure->getArguments())
        argument->read(m_dataIn.get());
    auto* function = query<CRemoteFunction>(procedure.get());
    try {
        procedure->execute();
    } catch (const CException& error) {
        // A function's caller waits for a reply: it gets the error report.
        if (!function)
            throw;
        m_dataOut->writeString(String("Error: ") + error.getText());
        return true;
    }
    if (function) {
        m_dataOut->writeString("return");
        for (const P<CRemoteVar>& result : function->getResults())
            result->write(m_dataOut.get());
    }
    return true;
}

bool CRemoteStreamClient::serveOnce() {
    if (m_thread)
        return false;
    return serveCall();
}

void CRemoteStreamClient::quit() {
    P<QuitProc> procedure = newObject<QuitProc>(this);
    call(procedure.get());
}

void CRemoteStreamClient::startThread(int32_t idleMilliseconds) {
    if (!query<IPipeInStream>(m_inStream.get()))
        throw CRemoteException("Work in Thread only possible with named Pipe Streams");
    if (m_thread)
        return;
    m_idleMilliseconds = idleMilliseconds;
    m_stopSignal = createSignal();
    // The thread does not own the client: the destructor stops it.
    m_thread = createThread(bindMethod(this, &CRemoteStreamClient::readerThread, false));
}

void CRemoteStreamClient::stopThread() {
    if (!m_thread)
        return;
    m_stopSignal->set();
    m_thread->join(0);
    m_thread = nullptr;
}

void CRemoteStreamClient::readerThread() {
    auto* pipe = query<IPipeInStream>(m_inStream.get());
    for (;;) {
        int32_t waiting = 0;
        {
            CMutexLocker callHold(m_callLock);
            if (m_stopSignal->wait(0))
                return;
        }
        try {
            waiting = pipe->bytesAvailable();
        } catch (const CException&) {
            return;  // the pipe is closed
        }
        if (waiting < 1) {
            getThreadManager()->sleep(static_cast<uint32_t>(m_idleMilliseconds));
            continue;
        }
        try {
            serveCall();
        } catch (const CFinishedError&) {
            return;
        } catch (const CException&) {
            // A bad call is dropped; the next one may be sound.
        }
    }
}

void CRemoteStreamClient::setMemoryManager(const P<IMemoryManager>& manager) {
    m_memoryManager = manager;
}

P<IMemoryManager> CRemoteStreamClient::getMemoryManager() {
    return m_memoryManager;
}

}  // namespace peru
