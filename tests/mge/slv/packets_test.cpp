// Tests of the worker packets: exact bytes, every kind over a real pipe,
// number parsing, and the refusal of bad bodies.
#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <thread>

#include "mge/slv/ack_packet.h"
#include "mge/slv/bounce_packet.h"
#include "mge/slv/function_call_packet.h"
#include "mge/slv/packet_io.h"
#include "mge/slv/pipe_pair.h"
#include "mge/slv/slv_error.h"
#include "mge/slv/string_packet.h"
#include "peru/cast.h"
#include "peru/memory_block.h"
#include "peru/memory_io_stream.h"
#include "peru/pipe_manager.h"
#include "peru/win32/utf8_text.h"
#include "support/error_text.h"

namespace mge::slv {
namespace {

// Checks the packets' byte layout from both sides. bytesOf writes a packet into a memory stream
// and copies out getLength bytes; packetOf feeds bytes to the reader; le32 and body spell the
// layout by hand, so that expected bytes do not come from the writer under test. A packet is its
// type name as a counted text, followed by the body of that type. The pipe test sends packets
// between two connected ends, and the last tests cover number parsing and refused input.
std::string bytesOf(const IDataPacket& packet) {
    peru::P<peru::CMemoryIOStream> out = peru::newObject<peru::CMemoryIOStream>();
    writePacketTo(out.get(), &packet);
    peru::P<peru::IMemoryBlock> block = out->getMemoryBlock();
    return std::string(reinterpret_cast<const char*>(block->getData()), size_t(out->getLength()));
}

peru::P<IDataPacket> packetOf(const std::string& bytes) {
    peru::P<peru::CMemoryBlock> block = peru::makeMemoryBlock(int32_t(bytes.size()));
    std::memcpy(block->getData(), bytes.data(), bytes.size());
    peru::P<peru::CMemoryIOStream> in = peru::newObject<peru::CMemoryIOStream>(block.get());
    return readPacketFrom(in.get());
}

// Low byte first: 258 becomes 02 01 00 00. The unsigned cast makes negative values shift as their
// bit pattern, so -2 gives FE FF FF FF.
std::string le32(int32_t value) {
    std::string bytes(4, '\0');
    for (int i = 0; i < 4; ++i)
        bytes[size_t(i)] = char(uint32_t(value) >> (8 * i));
    return bytes;
}

std::string body(const std::string& text) { return le32(int32_t(text.size())) + text; }

std::string utf8(const peru::String& text) { return peru::win32::toUTF8Bytes(text); }

TEST(CDataPacketTest, AcknowledgementAndResultHaveTheDefinedBytes) {
    // The length 14 is given because the literal holds zero bytes, at the first of which a plain
    // conversion would stop: 4 for the count, 10 for the name, no body.
    EXPECT_EQ(bytesOf(*peru::newObject<CAckPacket>()), std::string("\x0A\0\0\0CAckPacket", 14));
    peru::P<CFunctionCallPacket> result = peru::newObject<CFunctionCallPacket>(kFunctionResult);
    result->setIntParameter("intresult", 1);
    // 49 is 4 + 19 for the type name, 4 for the id, 4 for the parameter count, 4 + 9 for the
    // parameter's name and 4 + 1 for its value, which travels as text. The last 1 is a literal of
    // its own, since right behind a zero escape it would be read as part of that octal escape.
    EXPECT_EQ(bytesOf(*result), std::string("\x13\0\0\0CFunctionCallPacket"
                                            "\x01\0\0\0\x01\0\0\0"
                                            "\x09\0\0\0intresult\x01\0\0\0"
                                            "1",
                                            49));
    // Without parameters the body is the id and a count of 0.
    EXPECT_EQ(bytesOf(*peru::newObject<CFunctionCallPacket>(12)).size(), 4u + 19u + 8u);
}

TEST(CDataPacketTest, OnlyTheAcknowledgementCountsAsOne) {
    EXPECT_TRUE(isAckPacket(peru::newObject<CAckPacket>().get()));
    EXPECT_TRUE(isAckPacket(packetOf(std::string("\x0A\0\0\0CAckPacket", 14)).get()));
    EXPECT_FALSE(isAckPacket(peru::newObject<CBouncePacket>().get()));
    EXPECT_FALSE(isAckPacket(peru::newObject<CFunctionCallPacket>(kFunctionResult).get()));
    EXPECT_FALSE(isAckPacket(nullptr));
}

TEST(CDataPacketTest, TextsTravelAsUtf8ByteCounts) {
    // Six characters but seven bytes, so the count in front is 7.
    peru::P<CStringPacket> packet = peru::newObject<CStringPacket>(u"Zürich");
    EXPECT_EQ(bytesOf(*packet), body("CStringPacket") + body("Z\xc3\xbcrich"));
    EXPECT_EQ(bytesOf(*peru::newObject<CStringPacket>()), body("CStringPacket") + le32(0));
}

using lumi_test::CPipePair;

// All five packets are written before the first is read, on one thread, so the pipe has to hold
// them meanwhile. They must come out in the order they went in.
TEST(CDataPacketTest, EveryKindCrossesAPipe) {
    CPipePair pipe;
    ASSERT_TRUE(pipe.m_server && pipe.m_client);
    peru::P<CFunctionCallPacket> call = peru::newObject<CFunctionCallPacket>(16);
    call->setParameter("b", u"zwei\nÄ");
    call->setParameter("a", "");
    peru::P<CBouncePacket> bounce = peru::newObject<CBouncePacket>();
    bounce->setBytes({1, 2, 3});
    writePacket(pipe.m_client.get(), peru::newObject<CStringPacket>(u"Grüße").get());
    writePacket(pipe.m_client.get(), peru::newObject<CAckPacket>().get());
    writePacket(pipe.m_client.get(), bounce.get());
    writePacket(pipe.m_client.get(), peru::newObject<CBouncePacket>().get());
    writePacket(pipe.m_client.get(), call.get());

    peru::P<IDataPacket> first = readPacket(pipe.m_server.get());
    auto* text = peru::query<CStringPacket>(first.get());
    ASSERT_TRUE(text);
    // The literal is split because a hex escape takes in every hex digit that follows, and e is
    // one.
    EXPECT_EQ(utf8(text->getText()), "Gr\xc3\xbc\xc3\x9f"
                                     "e");
    EXPECT_EQ(utf8(readPacket(pipe.m_server.get())->getTypeName()), "CAckPacket");
    peru::P<IDataPacket> echoed = readPacket(pipe.m_server.get());
    EXPECT_EQ(peru::query<CBouncePacket>(echoed.get())->getBytes(),
              std::vector<uint8_t>({1, 2, 3}));
    echoed = readPacket(pipe.m_server.get());
    EXPECT_TRUE(peru::query<CBouncePacket>(echoed.get())->getBytes().empty());
    peru::P<IDataPacket> received = readPacket(pipe.m_server.get());
    auto* back = peru::query<CFunctionCallPacket>(received.get());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->getFunctionId(), 16);
    EXPECT_EQ(utf8(back->getParameter("b")), "zwei\n\xc3\x84");
    // An empty value arrives as empty and not null; a name that was not sent gives null.
    EXPECT_TRUE(back->getParameter("a")->isEmpty());
    EXPECT_FALSE(back->getParameter("a")->isNull());
    EXPECT_TRUE(back->getParameter("c")->isNull());
    // Parameters are listed by name, a before b, though b was set first.
    EXPECT_EQ(utf8(back->getDescription()),
              "<CFunctionCallPacket type=\"16\">\n  <parameters>\n"
              "    <param>\n      <name>a</name>\n      <value></value>\n    </param>\n"
              "    <param>\n      <name>b</name>\n      <value>zwei\n\xc3\x84</value>\n"
              "    </param>\n  </parameters>\n</CFunctionCallPacket>");
}

// Text left over behind a number makes it 0: 12abc does not give 12. So 2.500000000000 is 0 as an
// integer and 2.5 as a double. The reader of the settings documents differs: there 12x gives 12.
TEST(CFunctionCallPacketTest, NumbersAreReadWholeOrAsZero) {
    struct SCase {
        const char* value;  // null: parameter missing
        int32_t integer;
        double number;
    } cases[] = {
        {"42", 42, 42.0},  {"-7", -7, -7.0}, {"12abc", 0, 0.0},          {"", 0, 0.0},
        {nullptr, 0, 0.0}, {"abc", 0, 0.0},  {"2.500000000000", 0, 2.5},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        CFunctionCallPacket call;
        if (cases[i].value)
            call.setParameter("v", cases[i].value);
        EXPECT_EQ(call.getIntParameter("v"), cases[i].integer) << i;
        EXPECT_DOUBLE_EQ(call.getDoubleParameter("v"), cases[i].number) << i;
    }
    CFunctionCallPacket flags;
    flags.setBoolParameter("yes", true);
    flags.setBoolParameter("no", false);
    EXPECT_EQ(utf8(flags.getParameter("yes")) + utf8(flags.getParameter("no")), "10");
}

TEST(CFunctionCallPacketTest, ReceivedBodiesAreCheckedBeforeUse) {
    std::string head = body("CFunctionCallPacket");
    // A later value of a name wins; a count of 0 or below reads nothing more.
    peru::P<IDataPacket> twice =
        packetOf(head + le32(5) + le32(2) + body("x") + body("1") + body("x") + body("2"));
    EXPECT_EQ(peru::query<CFunctionCallPacket>(twice.get())->getIntParameter("x"), 2);
    EXPECT_EQ(peru::query<CFunctionCallPacket>(packetOf(head + le32(16) + le32(-3)).get())
                  ->getParameterCount(),
              0);
    // A negative length means an empty body here, while a negative text length is an error in the
    // cases below.
    peru::P<IDataPacket> shortBounce = packetOf(body("CBouncePacket") + le32(-1));
    EXPECT_TRUE(peru::query<CBouncePacket>(shortBounce.get())->getBytes().empty());

    // Id 17 is refused where 16 passes in the pipe test. No data follows the oversized counts and
    // lengths, so the error must come from the check itself and not from reading on. The type name
    // is matched with its case, which is why cackpacket is unknown.
    struct SCase {
        std::string bytes;
        const char* error;
    } cases[] = {
        {head + le32(17) + le32(0), "invalid function call id: 17"},
        {head + le32(-1) + le32(0), "invalid function call id: -1"},
        {head + le32(1) + le32(1) + le32(-5), "String length invalid"},
        {head + le32(1) + le32(1) + le32(64 * 1024 * 1024 + 1), "String length too large"},
        {head + le32(1) + le32(4097), "Parameter count too large"},
        {le32(-2), "String length invalid"},
        {body("CFoo"), "Could not create vornexa packet with type: CFoo"},
        {body("cackpacket"), "Could not create vornexa packet with type: cackpacket"},
        {body("CBouncePacket") + le32(1024 * 1024 + 1), "Bounce length too large"},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        peru::String text = lumi_test::errorTextOf<CSlvError>([&] { packetOf(cases[i].bytes); });
        EXPECT_EQ(utf8(text), cases[i].error) << i;
    }
    try {
        packetOf(body("CFoo"));
    } catch (const CSlvError& error) {
        EXPECT_EQ(utf8(error.getType()), "vornexa error");
        EXPECT_EQ(utf8(error.clone()->getText()), utf8(error.getText()));
    }
}

}  // namespace
}  // namespace mge::slv
