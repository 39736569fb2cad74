// kvr2/common/remote_calls.cpp: the call objects and the one-call helpers.
#include "kvr2/common/remote_calls.h"

#include "peru/cast.h"

namespace kvr2::common {

// Holds both ends of a remote call. On the client's side makeCall fills a CClientFunction with
// variables, the stream client sends it, and the typed helpers return the answer; their own
// execute does nothing. On the host's side a served object's execute runs the stored body, which
// shares its variables by capture. Names and result types must agree on both sides, as with
// "getWidth" and an integer "Result".
CClientFunction::~CClientFunction() = default;
CClientVoid::~CClientVoid() = default;
CEmptySerializable::~CEmptySerializable() = default;

// The body takes no parameters, so it must already have captured the variables that are added to
// this object as arguments and result.
CServedFunction::CServedFunction(const peru::String& name, std::function<void()> body)
    : CRemoteFunction(name), m_body(std::move(body)) {}
CServedFunction::~CServedFunction() = default;

CServedVoid::CServedVoid(const peru::String& name, std::function<void()> body)
    : CRemoteVoid(name), m_body(std::move(body)) {}
CServedVoid::~CServedVoid() = default;

peru::P<CClientFunction> makeCall(const char* name, const peru::P<peru::CRemoteVar>& result,
                                  std::initializer_list<peru::P<peru::CRemoteVar>> arguments) {
    peru::P<CClientFunction> call = peru::newObject<CClientFunction>(name);
    for (const peru::P<peru::CRemoteVar>& argument : arguments)
        call->addArgument(argument);
    // The caller's own variable is added, not a copy, so it can be read through the call
    // afterwards.
    call->addResult(result);
    return call;
}

int32_t callIntegerNamed(peru::CRemoteStreamClient& client, const char* name) {
    auto call = makeCall(name, peru::newObject<peru::CRemoteVarInteger>("Result", 0));
    return client.callInteger(call.get());
}

bool callBoolNamed(peru::CRemoteStreamClient& client, const char* name) {
    auto call = makeCall(name, peru::newObject<peru::CRemoteVarBool>("Result", false));
    return client.callBool(call.get());
}

double callDoubleNamed(peru::CRemoteStreamClient& client, const char* name) {
    auto call = makeCall(name, peru::newObject<peru::CRemoteVarDouble>("Result", 0.0));
    return client.callDouble(call.get());
}

peru::String callStringNamed(peru::CRemoteStreamClient& client, const char* name) {
    auto call = makeCall(name, peru::newObject<peru::CRemoteVarString>("Result", ""));
    return client.callString(call.get());
}

// No result variable is added, so the caller gets no value back.
void callVoidNamed(peru::CRemoteStreamClient& client, const char* name,
                   std::initializer_list<peru::P<peru::CRemoteVar>> arguments) {
    peru::P<CClientVoid> call = peru::newObject<CClientVoid>(name);
    for (const peru::P<peru::CRemoteVar>& argument : arguments)
        call->addArgument(argument);
    client.call(call.get());
}

peru::P<peru::IURI> callURINamed(peru::CRemoteStreamClient& client,
                                 const peru::P<CClientFunction>& call) {
    client.call(call.get());
    // Needs a call built with a result, as makeCall does; front() on an empty list is undefined.
    return peru::cast<peru::CRemoteVarURI>(call->getResults().front().get())->getValue();
}

}  // namespace kvr2::common
