// Tests of the root exception classes: defaults, the error texts that `what`
// hands out (one buffer per thread), and clones that outlive the catch.
#include "peru/exception.h"

#include <atomic>
#include <cstring>
#include <functional>
#include <string>
#include <thread>
#include <typeinfo>
#include <vector>

#include <gtest/gtest.h>

#include "peru/cast.h"
#include "peru/i_memory_block.h"
#include "peru/memory_block.h"
#include "peru/object_error.h"
#include "peru/string.h"
#include "peru/thread_manager.h"
#include "support/string_printer.h"

namespace peru {
namespace {

TEST(CExceptionTest, WhatGivesCodePageTextFromOneBufferPerThread) {
    // Terminated code-page text is handed out as it is.
    CError plain("disk full");
    // Compares addresses, not characters: what must return the text's own data without a copy.
    EXPECT_EQ(plain.getText()->getData(), static_cast<const void*>(plain.what()));

    // Other text is converted (to UTF-8) into the thread's buffer, which the
    // next call on the thread reuses (it grows only for longer texts).
    CError first(String(u"Gr\u00FC\u00DFe"));
    CError second(String(u"zweit"));
    const char* firstText = first.what();
    // The literal is split before the "e" because that letter would otherwise be read as a further
    // hex digit of \x9F.
    EXPECT_STREQ("Gr\xC3\xBC\xC3\x9F" "e", firstText);
    const char* secondText = second.what();
    // The first text takes 7 bytes and "zweit" 5, so the buffer need not grow and keeps its
    // address. The older pointer now reads the newer text, which is why a caller has to copy a
    // text it wants to keep.
    EXPECT_EQ(firstText, secondText);
    EXPECT_STREQ("zweit", firstText);
}

/// Calls `what` on its own error, waits until the other threads did the
/// same, then reads its text again.
class CWhatCaller : public CObject {
public:
    // The counter is shared by reference and must outlive the threads. The number of callers must
    // match the threads really started, or run would wait forever.
    CWhatCaller(std::u16string text, std::atomic<int>& called, int callers)
        : m_text(std::move(text)), m_called(called), m_callers(callers) {}

    void run() {
        CError error(String::fromUTF16(m_text.data(), static_cast<int>(m_text.size())));
        buffer = error.what();
        ++m_called;
        // Waits until each thread has called what. With one buffer for all threads, one of the two
        // texts would be overwritten by now.
        while (m_called < m_callers)
            std::this_thread::yield();
        // Copied while the thread still runs, since the buffer belongs to it. After the join the
        // test compares the buffer addresses but does not read through them.
        seen = buffer;
    }

    const char* buffer = nullptr;
    std::string seen;

private:
    std::u16string m_text;
    std::atomic<int>& m_called;
    int m_callers;
};

TEST(CExceptionTest, ThreadsKeepTheirOwnWhatTexts) {
    std::atomic<int> called{0};
    P<CWhatCaller> callers[] = {newObject<CWhatCaller>(u"first thread's text", called, 2),
                                newObject<CWhatCaller>(u"second thread's text", called, 2)};
    P<IThread> threads[] = {createThread(bindMethod(callers[0], &CWhatCaller::run)),
                            createThread(bindMethod(callers[1], &CWhatCaller::run))};
    for (const P<IThread>& thread : threads)
        thread->join(0);
    EXPECT_EQ("first thread's text", callers[0]->seen);
    EXPECT_EQ("second thread's text", callers[1]->seen);
    EXPECT_NE(callers[0]->buffer, callers[1]->buffer);
}

TEST(CExceptionTest, CloneKeepsClassTypeAndTextWithACountOfOne) {
    P<CMemoryBlock> block = makeMemoryBlock(1);
    String text("some text");
    // Each entry throws by its own route; the cast fails because a string is not a memory block.
    std::vector<std::function<void()>> raisers = {
        [] { throw CError(); },
        [] { throw CError(String(""), String("")); },
        [&] { throw CObjectError(block.get(), nullptr, "about %OBJECTDESC%"); },
        [&] { cast<IMemoryBlock>(text.get()); },
        [&] { throw CInvalidObjectStateError("broken", block.get()); },
        [&] { throw CEndOfEnumError(block.get()); },
        [] { throw CInvalidArgError("", ""); },
    };
    for (size_t i = 0; i < raisers.size(); ++i) {
        // Declared outside the try block so that the checks run after the caught exception is
        // gone, when a clone that leaned on the original would show it.
        P<CException> kept;
        const std::type_info* raisedClass = nullptr;
        String type;
        String message;
        try {
            raisers[i]();
        } catch (const CException& error) {
            kept = error.clone();
            // Through the reference typeid gives the class really thrown, and the type_info lives
            // as long as the program, so the pointer stays valid after the catch.
            raisedClass = &typeid(error);
            type = error.getType();
            message = error.getText();
        }
        ASSERT_TRUE(kept) << "case " << i;
        // A class that inherited clone from its base without overriding it would come back as the
        // base class and fail here.
        EXPECT_EQ(*raisedClass, typeid(*kept)) << "case " << i;
        EXPECT_TRUE(type == kept->getType()) << "case " << i;
        EXPECT_TRUE(message == kept->getText()) << "case " << i;
        // The clone starts with a count of its own, held by this one pointer.
        EXPECT_EQ(1, kept->getReferenceCountForTesting()) << "case " << i;
    }
}

TEST(CErrorTest, NullArgumentsGetDefaultsAndEmptyOnesStayEmpty) {
    CError unspecified;
    EXPECT_EQ(unspecified.getType(), String("Error"));
    EXPECT_EQ(unspecified.getText(), String("Unspecified error"));
    // The braces are needed: with parentheses this line would declare a function. Empty strings
    // are real values, so the defaults used above for missing arguments must not replace them.
    CError empty{String(), String()};
    EXPECT_EQ(empty.getType()->getLength(), 0);
    EXPECT_EQ(empty.getText()->getLength(), 0);
    EXPECT_FALSE(empty.getText()->isNull());
}

TEST(CErrorTest, WhatGivesTheTextInTheCodePage) {
    // Characters of two and three bytes check that the text comes out whole in UTF-8.
    CError error(String::fromUTF8("caf\xC3\xA9 \xE2\x82\xAC", -1));
    EXPECT_STREQ(error.what(), "caf\xC3\xA9 \xE2\x82\xAC");
    CError other(String(u"zw\u00f6lf"));
    const char* first = other.what();
    EXPECT_STREQ(first, "zw\xC3\xB6lf");
}

TEST(CErrorTest, CloneKeepsClassTypeAndTextWithItsOwnCount) {
    P<CException> copy;
    try {
        // The text comes first and the type second, as the checks below show.
        throw CError(String("broken"), String("Disk error"));
    } catch (const CException& error) {
        copy = error.clone();
    }
    ASSERT_TRUE(copy);
    EXPECT_NE(dynamic_cast<CError*>(copy.get()), nullptr);
    EXPECT_EQ(copy->getType(), String("Disk error"));
    EXPECT_EQ(copy->getText(), String("broken"));
    EXPECT_EQ(copy->getReferenceCountForTesting(), 1);
}

}  // namespace
}  // namespace peru
