// The worker's progress listener over a real pipe (replies written ahead on
// the editor's end): which time stamps and abort questions cross, what a
// picture sends, notices and questions that do not wait for their replies,
// wrong replies; and the worker's call packet accessors.
#include "mge/slv/boxed_process_listener.h"

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "mge/slv/ack_packet.h"
#include "mge/slv/function_call_packet.h"
#include "mge/slv/owed_replies.h"
#include "mge/slv/packet_io.h"
#include "mge/slv/pipe_pair.h"
#include "mge/slv/slv_error.h"
#include "moviedisc/kvrstatus/rgb_image.h"
#include "peru/win32/utf8_text.h"
#include "support/numeric_locale.h"

namespace mge::slv {
namespace {

using peru::win32::toUTF8Bytes;

// Plays both ends of the pipe in one thread: a test writes replies into the server end, calls the
// listener on the client end and then reads what it sent. A listener that waited for a reply not
// yet written would hang the test. The listener counts outstanding replies in m_replies, and the
// tests read that count to see when replies have been taken from the pipe. sent() empties the
// server end, so each call of it returns only what came since the last one.
class CBoxedProcessListenerTest : public ::testing::Test {
protected:
    // The numbers come back in every time stamp call: 7 as encoderlistenerid, 2 as
    // graphbuilderhandle and 1 as encoderhandle.
    CBoxedProcessListenerTest()
        : m_listener(peru::newObject<CBoxedProcessListener>(7, 2, 1, m_pipe.m_client, &m_lock,
                                                            &m_replies)) {}

    void ack() { writePacket(m_pipe.m_server.get(), peru::newObject<CAckPacket>().get()); }
    // The id is a parameter so that a test can also send a result packet with the wrong one.
    void answer(int32_t id, int32_t value) {
        peru::P<CFunctionCallPacket> result = peru::newObject<CFunctionCallPacket>(id);
        result->setIntParameter("intresult", value);
        writePacket(m_pipe.m_server.get(), result.get());
    }
    /// The calls the listener sent so far.
    std::vector<peru::P<CFunctionCallPacket>> sent() {
        std::vector<peru::P<CFunctionCallPacket>> calls;
        while (m_pipe.m_server->bytesAvailable() > 0) {
            peru::P<IDataPacket> packet = readPacket(m_pipe.m_server.get());
            auto* call = dynamic_cast<CFunctionCallPacket*>(packet.get());
            if (!call)
                break;
            calls.push_back(call);
            // The picture follows its call as raw bytes. They have to be taken out here, or the
            // next readPacket would take them for a packet.
            if (call->getFunctionId() == kFunctionProgressPicture) {
                // Width and height take 4 bytes each, and 4 by 2 pixels of 4 bytes take 32, so 40
                // bytes are read. Tests that send a picture through here must use that size.
                std::string picture(8 + 4 * 2 * 4, '\0');
                m_pipe.m_server->getInStream()->readFully(picture.data(), int32_t(picture.size()));
                pictureBytes = picture;
            }
        }
        return calls;
    }

    // Members are built in this order and destroyed in reverse, so the pipe, the lock and the
    // reply count exist for the listener's whole life.
    lumi_test::CPipePair m_pipe;
    std::recursive_mutex m_lock;
    COwedReplies m_replies;
    peru::P<CBoxedProcessListener> m_listener;
    std::string pictureBytes;
};

TEST_F(CBoxedProcessListenerTest, TimeStampsCrossOnlyAfterMovingMoreThanOne) {
    for (int i = 0; i < 5; ++i)
        ack();
    // Each stamp is measured against the last one that crossed, in both directions: 1.5 is just
    // 1.0 past 0.5 and stays, 1.6 is 1.1 past it and goes. 9.5 is 0.5 below 10.0 and stays, 8.5 is
    // 1.5 below and goes.
    for (double time : {0.0, 0.5, 1.5, 1.6, 3.0, 10.0, 9.5, 8.5})
        m_listener->onProgressTimestamp(nullptr, time);
    std::vector<std::string> times;
    for (const auto& call : sent()) {
        EXPECT_EQ(kFunctionProgressTimestamp, call->getFunctionId());
        EXPECT_EQ(2, call->getIntParameter("graphbuilderhandle"));
        EXPECT_EQ(1, call->getIntParameter("encoderhandle"));
        EXPECT_EQ(7, call->getIntParameter("encoderlistenerid"));
        times.push_back(toUTF8Bytes(call->getParameter("timestamp")));
    }
    EXPECT_EQ((std::vector<std::string>{"0.500000000000", "1.600000000000", "3.000000000000",
                                        "10.000000000000", "8.500000000000"}),
              times);
}

// An answer counts once: call 25 asks, call 26 returns true, and call 27 is false again.
TEST_F(CBoxedProcessListenerTest, AbortIsAskedOnEveryTwentyFifthCallAndCountsWhenRead) {
    answer(kFunctionResult, 1);  // already there: no call reads it before it is owed
    for (int call = 1; call <= 24; ++call)
        EXPECT_FALSE(m_listener->isAborted()) << call;
    EXPECT_TRUE(sent().empty());
    EXPECT_FALSE(m_listener->isAborted());  // asks and goes on
    ASSERT_EQ(1u, sent().size());
    EXPECT_TRUE(m_listener->isAborted());   // finds the answer
    EXPECT_FALSE(m_listener->isAborted());  // not remembered
    EXPECT_EQ(0u, m_replies.owed());
}

TEST_F(CBoxedProcessListenerTest, NoCallWaitsForTheAnswer) {
    for (int call = 1; call <= 25; ++call)
        m_listener->isAborted();
    ASSERT_EQ(1u, sent().size());
    // Nothing answered yet: a call that waited would wait here for good.
    for (int call = 26; call <= 40; ++call)
        EXPECT_FALSE(m_listener->isAborted()) << call;
    // The count stays at 1 because calls 26 to 40 send no second question; the next would be due
    // at call 50.
    EXPECT_EQ(1u, m_replies.owed());
    answer(kFunctionResult, 1);
    EXPECT_TRUE(m_listener->isAborted());
    EXPECT_EQ(0u, m_replies.owed());
}

TEST_F(CBoxedProcessListenerTest, WrongRepliesRaise) {
    struct {
        const char* name;
        std::function<void()> reply;
        std::function<void()> act;
        const char* message;
    } cases[] = {
        // The question's reply is read by the call after it.
        {"ack to an abort question", [&] { ack(); },
         [&] {
             // On a fresh listener call 25 asks and call 26 reads the reply, so 26 calls are the
             // fewest that reach the error.
             for (int i = 0; i < 26; ++i)
                 m_listener->isAborted();
         },
         "isAborted, no valid result packet returned"},
        {"call 2 to an abort question", [&] { answer(2, 0); },
         [&] {
             for (int i = 0; i < 26; ++i)
                 m_listener->isAborted();
         },
         "isAborted, no valid result packet returned"},
        // A notice's wrong reply surfaces at the next question, which reads it first.
        {"result to a time stamp", [&] { answer(kFunctionResult, 0); },
         [&] {
             // The pipe was emptied after the previous case, so sent() is empty and the stamp is
             // 50.0, far enough from the start to cross.
             m_listener->onProgressTimestamp(nullptr, 50.0 + 10 * double(sent().size()));
             for (int i = 0; i < 25; ++i)
                 m_listener->isAborted();
         },
         "onProgressTimestamp, no ack packet returned"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.reply();
        try {
            c.act();
            ADD_FAILURE() << "no error";
        } catch (const CSlvError& error) {
            EXPECT_STREQ(c.message, error.what());
        }
        // Takes this case's calls out of the pipe, since the cases share one listener and one
        // pipe.
        sent();
    }
}

TEST_F(CBoxedProcessListenerTest, NoticesLeaveTheirAcknowledgementsToTheNextQuestion) {
    // Nothing answered yet: a notice that waited would wait here for good.
    m_listener->onProgressTimestamp(nullptr, 5.0);
    std::vector<uint8_t> pixels(4 * 2 * 4, 0x42);
    m_listener->onProgressPicture(
        peru::newObject<::moviedisc::kvrstatus::CRGBImage>(4, 2, pixels.data(), 16).get());
    EXPECT_EQ(2u, m_replies.owed());
    // Replies carry no mark of the call they belong to, so they are written in the order of the
    // calls: time stamp, picture, question.
    ack();
    ack();
    answer(kFunctionResult, 1);
    for (int call = 1; call < 25; ++call)
        m_listener->isAborted();
    EXPECT_EQ(2u, m_replies.owed());  // only an owed answer is looked for between questions
    // This is call 25: it reads the two acknowledgements and then sends its question. Call 26
    // finds the answer behind them.
    EXPECT_FALSE(m_listener->isAborted());
    EXPECT_TRUE(m_listener->isAborted());
    EXPECT_EQ(0u, m_replies.owed());
    EXPECT_EQ(0, m_pipe.m_client->bytesAvailable());
    std::vector<int32_t> ids;
    for (const auto& call : sent())
        ids.push_back(call->getFunctionId());
    EXPECT_EQ((std::vector<int32_t>{kFunctionProgressTimestamp, kFunctionProgressPicture,
                                    kFunctionIsAborted}),
              ids);
}

TEST_F(CBoxedProcessListenerTest, AcknowledgementsAreReadOnceEnoughAreOwed) {
    for (size_t i = 0; i < COwedReplies::kMaxOwed; ++i)
        ack();
    // The stamps are 2.0 apart, so each one crosses and leaves one more reply owed, up to one
    // below the limit.
    for (size_t i = 0; i + 1 < COwedReplies::kMaxOwed; ++i)
        m_listener->onProgressTimestamp(nullptr, 2.0 * double(i + 1));
    EXPECT_EQ(COwedReplies::kMaxOwed - 1, m_replies.owed());
    // This notice brings the count to kMaxOwed, which makes the listener read all the
    // acknowledgements written above.
    m_listener->onProgressTimestamp(nullptr, 1000.0);
    EXPECT_EQ(0u, m_replies.owed());
    EXPECT_EQ(0, m_pipe.m_client->bytesAvailable());
    EXPECT_EQ(COwedReplies::kMaxOwed, sent().size());
}

/// A picture of neither known kind.
class COtherImage : public peru::CObject, public virtual ::moviedisc::kvrstatus::IImage {
public:
    int32_t getWidth() override { return 1; }
    int32_t getHeight() override { return 1; }
    void readFrom(peru::IInStream*) override {}
    // A picture of an unknown kind has to be dropped before its bytes are written, so reaching
    // this fails the test.
    void writeTo(peru::IOutStream*) override { ADD_FAILURE() << "written"; }
};

TEST_F(CBoxedProcessListenerTest, RgbPicturesFollowTheirCallOthersSendNothing) {
    m_listener->onProgressPicture(peru::newObject<COtherImage>().get());
    EXPECT_TRUE(sent().empty());
    std::vector<uint8_t> pixels(4 * 2 * 4, 0x42);
    ack();
    m_listener->onProgressPicture(
        peru::newObject<::moviedisc::kvrstatus::CRGBImage>(4, 2, pixels.data(), 16).get());
    std::vector<peru::P<CFunctionCallPacket>> calls = sent();
    ASSERT_EQ(1u, calls.size());
    EXPECT_EQ("IRGBImage", toUTF8Bytes(calls[0]->getParameter("imagetype")));
    // The first 8 bytes are width 4 and height 2, low byte first. The length is given because the
    // text holds zero bytes and would otherwise end after the first character.
    EXPECT_EQ(std::string("\x04\0\0\0\x02\0\0\0", 8), pictureBytes.substr(0, 8));
}

TEST(CFunctionCallPacketWorkerTest, BooleansAndDoubles) {
    peru::P<CFunctionCallPacket> call = peru::newObject<CFunctionCallPacket>(3);
    const struct {
        const char* text;  // null: absent
        bool value;
    } cases[] = {{nullptr, false}, {"0", false},   {"1", true},
                 {"00", true},     {"true", true}, {"", true}};
    // The absent case has to come first, because a flag once set stays in the packet. Only a
    // missing value and exactly "0" are false; "00" and an empty text are true.
    for (const auto& c : cases) {
        if (c.text)
            call->setParameter("flag", c.text);
        EXPECT_EQ(c.value, call->getBoolParameter("flag")) << (c.text ? c.text : "absent");
    }
    // Stays in scope for both conversions below: the text must keep its decimal point whatever the
    // numeric locale is.
    lumi_test::CNumericLocale german;
    call->setDoubleParameter("timestamp", 2.5);
    EXPECT_EQ("2.500000000000", toUTF8Bytes(call->getParameter("timestamp")));
    call->setDoubleParameter("timestamp", -0.04);
    EXPECT_EQ("-0.040000000000", toUTF8Bytes(call->getParameter("timestamp")));
}

}  // namespace
}  // namespace mge::slv
