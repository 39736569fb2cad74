// Tests of TCP connections and their socket streams against peers on
// 127.0.0.1 made by the test.
#include "peru/net/win32/socket_connection.h"

#include <dirent.h>
#include <poll.h>
#include <sys/socket.h>

#include <gtest/gtest.h>

#include <atomic>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "peru/exception.h"
#include "peru/net/connection_manager.h"
#include "peru/net/ip_address.h"
#include "peru/net/loopback_peer.h"
#include "peru/net/tcp_address.h"
#include "peru/net/win32/socket_error.h"
#include "peru/net/win32/tcp_connection_factory.h"
#include "peru/stream_error.h"
#include "support/string_printer.h"

namespace peru::net::win32 {
namespace {

using lumi_test::CLoopbackPeer;

constexpr uint32_t kLoopback = 0x7F000001u;

// The wait also returns when the attempt has failed, so a connection from here is not proof that
// the peer accepted it.
P<IConnection> connectTo(int port) {
    P<CTCPAddress> address = newObject<CTCPAddress>(kLoopback, port);
    P<IConnection> connection =
        newObject<CTCPConnectionFactory>()->createConnection(address, SConnectionOptions{});
    connection->waitUntilConnected();
    return connection;
}

int openDescriptorCount() {
    int count = 0;
    if (DIR* folder = opendir("/proc/self/fd")) {
        // The count includes "." and "..", and the descriptor that opendir itself holds. These are
        // the same in each call, so only differences between two counts mean something.
        while (readdir(folder))
            ++count;
        closedir(folder);
    }
    return count;
}

TEST(CSocketConnectionTest, RefusedPortEndsTheAttemptAndRaisesOnTheFirstRead) {
    P<IConnection> connection = newObject<CTCPConnectionFactory>()->tryCreateConnection(
        newObject<CTCPAddress>(kLoopback, lumi_test::unusedLoopbackPort()), SConnectionOptions{});
    ASSERT_TRUE(connection);
    connection->waitUntilConnected();
    // True here means that the attempt is over, not that it went well. The failure is kept and
    // raised by the first read.
    EXPECT_TRUE(connection->isConnected());
    char buffer[4];
    try {
        connection->getInStream()->read(buffer, 4);
        ADD_FAILURE() << "no error";
    } catch (const CSocketError& error) {
        // The code is the Winsock number, not the errno of Linux, which is 111 for a refused
        // connection.
        EXPECT_EQ(error.getCode(), 10061);
        EXPECT_EQ(utf8Of(error.getText()), "Connection refused by the remote side (code=10061).");
    }
}

TEST(CSocketConnectionTest, FactoriesRefuseAddressesWithoutAPort) {
    P<CIPAddress> plain = newObject<CIPAddress>(kLoopback);
    P<CConnectionManager> manager = newObject<CConnectionManager>();
    manager->addFactory(newObject<CTCPConnectionFactory>());
    // The try form answers null when no factory takes the address; the other form turns the same
    // case into an error.
    EXPECT_FALSE(manager->tryCreateConnection(plain, SConnectionOptions{}));
    try {
        manager->createConnection(plain, SConnectionOptions{});
        ADD_FAILURE();
    } catch (const CError& error) {
        EXPECT_EQ(utf8Of(error.getText()),
                  "Cannot create network connection. The address type is not supported.");
    }
}

TEST(CSocketConnectionTest, ErrorTextsFollowTheCode) {
    EXPECT_EQ(utf8Of(CSocketError(10054).getText()),
              "The connection was closed by the remote host (code=10054).");
    // A code without a text of its own gets the general one, with the number still in it.
    EXPECT_EQ(utf8Of(CSocketError(10050).getText()), "Network socket error (code=10050).");
    P<CException> copy = CSocketError(10060).clone();
    // The clone comes back as the base type; the cast shows that it kept its class as well as its
    // code.
    EXPECT_EQ(dynamic_cast<CSocketError*>(copy.get())->getCode(), 10060);
}

TEST(CSocketStreamTest, ShortBodyEndsReadAndFailsReadFully) {
    // The peer serves two connections because each half of the test reads one to its end.
    CLoopbackPeer peer([](int socket) { CLoopbackPeer::sendAll(socket, "0123456789"); }, 2);
    char buffer[100];
    P<IConnection> first = connectTo(peer.getPort());
    // For read, a short count is a normal result: 100 bytes are asked for, 10 come before the peer
    // closes.
    EXPECT_EQ(first->getInStream()->read(buffer, 100), 10);
    EXPECT_TRUE(first->getInStream()->isAtEnd());
    EXPECT_EQ(first->getInStream()->getPosition(), 10);
    EXPECT_EQ(first->getInStream()->read(buffer, 0), 0);
    P<IConnection> second = connectTo(peer.getPort());
    // The same 10 bytes are an error here, because readFully promises the whole 100.
    EXPECT_THROW(second->getInStream()->readFully(buffer, 100), CEndOfStreamError);
}

TEST(CSocketStreamTest, SkipStopsAtTheEnd) {
    CLoopbackPeer peer([](int socket) { CLoopbackPeer::sendAll(socket, std::string(2500, 'x')); });
    P<IConnection> connection = connectTo(peer.getPort());
    // The result is what was really passed over: 2500 of the 3000 asked for.
    EXPECT_EQ(connection->getInStream()->skip(3000), 2500);
    EXPECT_TRUE(connection->getInStream()->isAtEnd());
}

TEST(CSocketStreamTest, FullSendBufferTakesNothingNow) {
    // Declared before the peer, so it outlives the thread that writes to it. The optional lets the
    // test join that thread before its own end.
    std::string received;
    std::optional<CLoopbackPeer> peer;
    peer.emplace([&received](int socket) {
        // Reads only after the client has filled its buffers and told so.
        received = CLoopbackPeer::readUntil(socket, "END");
    });
    P<IConnection> connection = connectTo(peer->getPort());
    P<IOutStream> out = connection->getOutStream();
    const std::string block(65536, 'b');
    int64_t sent = 0;
    int32_t taken = 1;
    // The round limit keeps the loop finite if the stream never refuses: 10000 blocks of 65536
    // bytes are about 655 MB.
    for (int i = 0; i < 10000 && taken > 0; ++i) {
        taken = out->writeNonBlocking(block.data(), int32_t(block.size()));
        // A call may take only part of the block, so the sum uses its answer and not the block
        // size.
        sent += taken;
    }
    EXPECT_EQ(taken, 0);
    // Unlike the calls above, this write waits for room. Its three bytes are also what ends the
    // peer's reading.
    out->write("END", 3);
    EXPECT_EQ(out->getPosition(), sent + 3);
    connection->close();
    peer.reset();  // joins the peer: it saw every byte
    EXPECT_EQ(int64_t(received.size()), sent + 3);
}

TEST(CSocketStreamTest, PendingConnectTakesNothingNowAndWriteWaits) {
    // A listener whose accept queue is full drops new connection requests,
    // so the next connect stays pending until the queue has room again.
    const int listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const int port = CLoopbackPeer::bindToFreeLoopbackPort(listener);
    // On Linux a backlog of 0 still leaves room for one connection, so three fillers are more than
    // enough to fill the queue.
    listen(listener, 0);
    std::vector<P<IConnection>> fillers;
    for (int i = 0; i < 3; ++i)
        fillers.push_back(newObject<CTCPConnectionFactory>()->createConnection(
            newObject<CTCPAddress>(kLoopback, port), SConnectionOptions{}));
    // Gives the fillers time to take their places; otherwise the next connection could still get
    // in.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    P<IConnection> pending = newObject<CTCPConnectionFactory>()->createConnection(
        newObject<CTCPAddress>(kLoopback, port), SConnectionOptions{});
    ASSERT_FALSE(pending->isConnected());
    EXPECT_FALSE(pending->getRemoteAddress());
    // A connection that is still being made counts as a full buffer: 0 and no error. The "x" is
    // not kept for later either, since the peer receives exactly "hello".
    EXPECT_EQ(pending->getOutStream()->writeNonBlocking("x", 1), 0);
    // Empties the queue after a while and keeps accepting; the pending
    // request gets through on its next try.
    std::string received;
    std::thread acceptor([listener, &received] {
        // The delay lets the write below start while its connection is still pending, which is the
        // case under test.
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        // Each accepted connection is read to its end (the fillers close at
        // once), until the one that says hello; at most 10 s of waiting.
        for (int i = 0; i < 8 && received.empty(); ++i) {
            pollfd entry{listener, POLLIN, 0};
            if (poll(&entry, 1, 10000) <= 0)
                return;
            const int client = accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
            if (client < 0)
                return;
            // A filler sends nothing, so its text is empty and the loop goes on to the next
            // connection.
            const std::string bytes = CLoopbackPeer::readUntil(client, "hello");
            if (bytes.find("hello") != std::string::npos)
                received = bytes;
            close(client);
        }
    });
    // Letting go of the fillers closes their sockets. Without this the acceptor would wait for
    // bytes from the first one and never reach the pending connection.
    fillers.clear();
    pending->getOutStream()->write("hello", 5);
    EXPECT_TRUE(pending->isConnected());
    pending->close();
    // The thread uses the listener and writes the text, so it must end before the one is closed
    // and the other is read.
    acceptor.join();
    close(listener);
    EXPECT_EQ(received, "hello");
}

TEST(CSocketStreamTest, ClosingBothStreamsClosesTheSocketOnce) {
    std::atomic<bool> accepted{false};
    std::optional<CLoopbackPeer> peer;
    peer.emplace([&accepted](int socket) {
        accepted = true;
        // The client never sends this word, so the peer holds its socket open until the client
        // closes.
        CLoopbackPeer::readUntil(socket, "never");
    });
    // The peer's listener is already open and is part of this count.
    const int before = openDescriptorCount();
    P<IConnection> connection = connectTo(peer->getPort());
    // The peer accepts in its own thread; a count taken too early would miss its socket.
    while (!accepted)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // Ours and the peer's end.
    EXPECT_EQ(openDescriptorCount(), before + 2);
    P<IInStream> in = connection->getInStream();
    in->close();
    EXPECT_TRUE(in->isClosed());
    // A closed stream is no longer handed out, but the socket stays open for the other direction,
    // so the count does not change yet.
    EXPECT_FALSE(connection->getInStream());
    EXPECT_EQ(openDescriptorCount(), before + 2);
    connection->close();
    // A second close has no effect.
    connection->close();
    in = nullptr;
    connection = nullptr;
    peer.reset();  // the peer saw the end and closed its side and listener
    // From before + 2, both ends of the connection and the listener are gone: before + 2 - 3 =
    // before - 1.
    EXPECT_EQ(openDescriptorCount(), before - 1);
}

TEST(CSocketStreamTest, PeerResetRaisesWithoutSIGPIPE) {
    CLoopbackPeer peer([](int socket) {
        // A zero linger time makes the close a reset.
        linger reset{1, 0};
        // Set before the function returns, because the peer closes the socket right afterwards.
        setsockopt(socket, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
    });
    P<IConnection> connection = connectTo(peer.getPort());
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    const std::string block(4096, 'r');
    try {
        // A write can succeed before the reset is noticed, so the test keeps writing for about
        // half a second. If SIGPIPE were raised, its default action would end the whole test
        // process.
        for (int i = 0; i < 100; ++i) {
            connection->getOutStream()->write(block.data(), int32_t(block.size()));
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        ADD_FAILURE() << "no error";
    } catch (const CSocketError& error) {
        // Which code comes depends on whether the write meets the reset itself or a connection
        // already known to be broken; 32 is EPIPE on Linux.
        EXPECT_TRUE(error.getCode() == 10054 || error.getCode() == 32) << error.getCode();
    }
}

}  // namespace
}  // namespace peru::net::win32
