// Remote calls over memory streams: the exact bytes, every failure reply,
// and the serving side.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "peru/memory_block.h"
#include "peru/memory_io_stream.h"
#include "peru/object_error.h"
#include "peru/remote_exception.h"
#include "peru/remote_stream_client.h"
#include "peru/uri.h"

namespace remote_call_test {
namespace {

using namespace peru;

std::string word(const std::string& text) {
    const uint32_t size = static_cast<uint32_t>(text.size());
    return std::string(reinterpret_cast<const char*>(&size), 4) + text;
}

std::string int32Bytes(int32_t value) {
    return std::string(reinterpret_cast<const char*>(&value), 4);
}

// A client reading `reply` and writing into a block the test can look at.
struct SConnection {
    explicit SConnection(const std::string& reply = {}) {
        P<CMemoryBlock> in = makeMemoryBlock(static_cast<int32_t>(reply.size()));
        if (!reply.empty())
            std::memcpy(in->getData(), reply.data(), reply.size());
        sent = makeMemoryBlock(0);
        client = newObject<CRemoteStreamClient>(newObject<CMemoryIOStream>(in.get()),
                                                newObject<CMemoryIOStream>(sent.get()));
    }
    std::string written() const {
        return std::string(reinterpret_cast<const char*>(sent->getData()),
                           static_cast<size_t>(sent->getSize()));
    }
    P<CMemoryBlock> sent;
    P<CRemoteStreamClient> client;
};

class CTestFunction : public CRemoteFunction {
public:
    using CRemoteFunction::CRemoteFunction;
    void execute() override { run(); }
    std::function<void()> run = [] {};
};

class CTestVoid : public CRemoteVoid {
public:
    using CRemoteVoid::CRemoteVoid;
    void execute() override { run(); }
    std::function<void()> run = [] {};
};

P<CTestFunction> getWidth() {
    P<CTestFunction> function = newObject<CTestFunction>("getWidth");
    function->addResult(newObject<CRemoteVarInteger>("Result", 0));
    return function;
}

TEST(RemoteCallTest, GetWidthCallAndReplyBytes) {
    SConnection connection(word("return") + word("Result") + std::string("\x80\x02\0\0", 4));
    EXPECT_EQ(640, connection.client->callInteger(getWidth().get()));
    const std::string call = word("function") + word("getWidth") + word("execute");
    EXPECT_EQ(35u, call.size());
    EXPECT_EQ(call, connection.written());
}

TEST(RemoteCallTest, VoidCallsAndQuitReadNothing) {
    SConnection connection;
    P<CTestVoid> procedure = newObject<CTestVoid>("setAudioStream");
    procedure->addArgument(newObject<CRemoteVarInteger>("nAudioIndex", 2));
    connection.client->call(procedure.get());
    connection.client->quit();
    EXPECT_EQ(word("void") + word("setAudioStream") + word("nAudioIndex") + int32Bytes(2) +
                  word("execute") + word("void") + word("Quit") + word("execute"),
              connection.written());
}

TEST(RemoteCallTest, ValueKindsOnTheWire) {
    struct SRecord {
        int32_t a;
        int32_t b;
    };
    P<CMemoryBlock> object = makeMemoryBlock(2);
    object->getData()[0] = 'x';
    object->getData()[1] = 'y';
    SConnection connection;
    P<CTestVoid> procedure = newObject<CTestVoid>("p");
    procedure->addArgument(newObject<CRemoteVarObject>("pObject", object));
    procedure->addArgument(newObject<CRemoteVarObject>("pNone", nullptr));
    procedure->addArgument(newObject<CRemoteVarStruct<SRecord>>("pParams", SRecord{1, 2}));
    procedure->addArgument(newObject<CRemoteVarURI>("uri", nullptr));
    procedure->addArgument(newObject<CRemoteVarBool>("bFlag", true));
    connection.client->call(procedure.get());
    EXPECT_EQ(word("void") + word("p") + word("pObject") + std::string("\0", 1) + int32Bytes(2) +
                  "xy" + std::string("\x40\xE2\x01\0", 4) + word("pNone") + "\x01" +
                  int32Bytes(8) + int32Bytes(1) + int32Bytes(2) + "\x01" + word("bFlag") +
                  "\x01" + word("execute"),
              connection.written());
}

TEST(RemoteCallTest, ObjectResultsFillThePrototypeOrStayNull) {
    SConnection connection(word("return") + word("Result") + std::string("\0", 1) +
                           int32Bytes(3) + "abc" + int32Bytes(123456) + word("return") +
                           word("Result") + "\x01");
    P<CTestFunction> function = newObject<CTestFunction>("getNextAudioChunk");
    function->addResult(newObject<CRemoteVarObject>("Result", nullptr));
    P<CMemoryBlock> prototype = makeMemoryBlock(0);
    P<ISerializable> result = connection.client->callObject(function.get(), prototype);
    EXPECT_EQ(static_cast<ISerializable*>(prototype.get()), result.get());
    EXPECT_EQ(3, prototype->getSize());
    EXPECT_EQ(nullptr, connection.client->callObject(function.get(), nullptr).get());
}

TEST(RemoteCallTest, FailureRepliesRaiseTheirTextsAndBreakTheClientWhenOutOfStep) {
    struct SCase {
        const char* what;
        std::string reply;
        const char* text;
        bool broken;
        int objectResult;  // 0 Integer, 1 Object, 2 Object with a prototype
    };
    const std::string result = word("return") + word("Result");
    const SCase cases[] = {
        {"error report", word("Error: no file"), "Error: no file", false, 0},
        {"error mark inside", word("CSource Error: x"), "CSource Error: x", false, 0},
        {"notfound", word("notfound"), "Remote Procedure not found on host: getWidth", false,
         0},
        {"unexpected word", word("ok"), "Unexpected return received: ok", true, 0},
        {"wrong name", word("return") + word("Other") + int32Bytes(1), "Parameter not expected",
         true, 0},
        {"huge word", std::string("\xFF\xFF\xFF\x7F", 4), "Remote string too long: 2147483647",
         true, 0},
        {"wrong check value", result + std::string("\0", 1) + int32Bytes(0) + int32Bytes(7),
         "Error reading Result:Error in object serialization.. write/read differ?", true, 2},
        {"object without prototype", result + std::string("\0", 1) + int32Bytes(0),
         "Error reading Result:an object arrived for a value without prototype", true, 1},
        {"huge object", result + std::string("\0", 1) + int32Bytes(0x7FFFFFF0), nullptr, true,
         2},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        SConnection connection(c.reply);
        P<CTestFunction> function = getWidth();
        if (c.objectResult) {
            function = newObject<CTestFunction>("getWidth");
            P<ISerializable> prototype;
            if (c.objectResult == 2)
                prototype = makeMemoryBlock(0);
            function->addResult(newObject<CRemoteVarObject>("Result", prototype));
        }
        try {
            connection.client->call(function.get());
            ADD_FAILURE() << "no error";
        } catch (const CException& error) {
            if (c.text) {
                EXPECT_EQ(String(c.text), error.getText());
            }
        }
        EXPECT_EQ(c.broken, connection.client->isBroken());
        const size_t sent = connection.written().size();
        if (c.broken) {
            EXPECT_THROW(connection.client->call(getWidth().get()), CRemoteException);
            EXPECT_EQ(sent, connection.written().size());
        }
    }
}

TEST(RemoteCallTest, StructOfAnotherSizeAndWrongResultClass) {
    SConnection structReply(word("return") + int32Bytes(20) + std::string(20, '\0'));
    P<CTestFunction> function = newObject<CTestFunction>("getVideoParameter");
    function->addResult(newObject<CRemoteVarStruct<int64_t>>("Result", 0));
    try {
        structReply.client->call(function.get());
        ADD_FAILURE();
    } catch (const CRemoteException& error) {
        EXPECT_EQ(String("CRemoveVarStruct: size of struct is different"), error.getText());
    }
    SConnection intReply(word("return") + word("Result") + int32Bytes(5));
    EXPECT_THROW(intReply.client->callString(getWidth().get()), CCastError);
}

TEST(RemoteCallTest, ServingSideAnswersRunsAndDrops) {
    SConnection connection(word("function") + word("add") + word("nA") + int32Bytes(2) +
                           word("nB") + int32Bytes(3) + word("execute") + word("function") +
                           word("missing") + word("execute") + word("void") + word("fail") +
                           word("execute") + word("function") + word("raise") + word("execute") +
                           word("void") + word("missing"));
    P<CTestFunction> add = newObject<CTestFunction>("add");
    auto a = newObject<CRemoteVarInteger>("nA", 0);
    auto b = newObject<CRemoteVarInteger>("nB", 0);
    auto sum = newObject<CRemoteVarInteger>("Result", 0);
    add->addArgument(a);
    add->addArgument(b);
    add->addResult(sum);
    add->run = [&] { sum->setValue(a->getValue() + b->getValue()); };
    P<CTestVoid> fail = newObject<CTestVoid>("fail");
    fail->run = [] { throw CRemoteException("void failed"); };
    P<CTestFunction> raise = newObject<CTestFunction>("raise");
    raise->addResult(newObject<CRemoteVarInteger>("Result", 0));
    raise->run = [] { throw CRemoteException("cannot"); };
    CRemoteStreamClient& server = *connection.client;
    server.registerProcedure(add);
    server.registerProcedure(fail);
    server.registerProcedure(raise);

    EXPECT_TRUE(server.serveOnce());
    EXPECT_FALSE(server.serveOnce());  // the lone "execute"
    EXPECT_FALSE(server.serveOnce());  // "missing" is answered "notfound"
    EXPECT_FALSE(server.serveOnce());
    EXPECT_THROW(server.serveOnce(), CRemoteException);  // a void that raises
    EXPECT_FALSE(server.serveOnce());
    EXPECT_TRUE(server.serveOnce());   // a function that raises answers an error report
    EXPECT_FALSE(server.serveOnce());
    try {
        server.serveOnce();
        ADD_FAILURE();
    } catch (const CRemoteException& error) {
        EXPECT_EQ(String("Remote Procedure not found on this computer"), error.getText());
    }
    EXPECT_EQ(word("return") + word("Result") + int32Bytes(5) + word("notfound") +
                  word("Error: cannot"),
              connection.written());
}

TEST(RemoteCallTest, ReaderThreadNeedsAPipe) {
    SConnection connection;
    try {
        connection.client->startThread(10);
        ADD_FAILURE();
    } catch (const CRemoteException& error) {
        EXPECT_EQ(String("Work in Thread only possible with named Pipe Streams"), error.getText());
    }
}

}  // namespace
}  // namespace remote_call_test
