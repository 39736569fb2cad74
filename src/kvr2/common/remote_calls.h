// kvr2/common/remote_calls.h: the call objects of the plug-in layer's remote
// calls: those a client sends, and those a plug-in host serves by running a
// body against its plug-in, source or format.
#pragma once

#include <functional>
#include <initializer_list>

#include "kvr2_export.h"
#include "peru/remote_proc.h"
#include "peru/remote_stream_client.h"

namespace kvr2::common {

/// A function as the client makes it: arguments filled, results read back.
/// Never executed on the client's side.
class KVR2_EXPORT CClientFunction : public peru::CRemoteFunction {
public:
    using CRemoteFunction::CRemoteFunction;
    ~CClientFunction() override;
    void execute() override {}
};

/// A procedure without reply as the client makes it.
class KVR2_EXPORT CClientVoid : public peru::CRemoteVoid {
public:
    using CRemoteVoid::CRemoteVoid;
    ~CClientVoid() override;
    void execute() override {}
};

/// A function served by a plug-in host: `body` reads the argument variables
/// and stores the answer in the result variables it captured.
class KVR2_EXPORT CServedFunction : public peru::CRemoteFunction {
public:
    CServedFunction(const peru::String& name, std::function<void()> body);
    ~CServedFunction() override;
    void execute() override { m_body(); }

private:
    std::function<void()> m_body;
};

/// A procedure without reply served by a plug-in host.
class KVR2_EXPORT CServedVoid : public peru::CRemoteVoid {
public:
    CServedVoid(const peru::String& name, std::function<void()> body);
    ~CServedVoid() override;
    void execute() override { m_body(); }

private:
    std::function<void()> m_body;
};

/// A client call "name" with `arguments` and one result variable.
KVR2_EXPORT peru::P<CClientFunction> makeCall(const char* name,
                                              const peru::P<peru::CRemoteVar>& result,
                                              std::initializer_list<peru::P<peru::CRemoteVar>>
                                                  arguments = {});

/// One call each, with the result named "Result".
KVR2_EXPORT int32_t callIntegerNamed(peru::CRemoteStreamClient& client, const char* name);
KVR2_EXPORT bool callBoolNamed(peru::CRemoteStreamClient& client, const char* name);
KVR2_EXPORT double callDoubleNamed(peru::CRemoteStreamClient& client, const char* name);
KVR2_EXPORT peru::String callStringNamed(peru::CRemoteStreamClient& client, const char* name);
/// A procedure without reply.
KVR2_EXPORT void callVoidNamed(peru::CRemoteStreamClient& client, const char* name,
                               std::initializer_list<peru::P<peru::CRemoteVar>> arguments = {});
/// A function whose "Result" is a URI; null when the host sent none. A reply
/// variable of another class raises `peru::CCastError`.
KVR2_EXPORT peru::P<peru::IURI> callURINamed(peru::CRemoteStreamClient& client,
                                             const peru::P<CClientFunction>& call);

/// A serialisable object that carries no bytes: what a host sends for a
/// created source or format (only the object framing crosses).
class KVR2_EXPORT CEmptySerializable : public peru::CObject, public virtual peru::ISerializable {
public:
    ~CEmptySerializable() override;
    void write(peru::IDataOutStream*) override {}
    bool read(peru::IDataInStream*) override { return true; }
};

}  // namespace kvr2::common
