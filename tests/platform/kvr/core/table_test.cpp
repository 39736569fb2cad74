// Tables, lists and values through the C interface.
#include <cstring>
#include <fstream>

#include <gtest/gtest.h>

#include "tlm_kvr.h"

#include "platform/kvr/support/test_sources.h"

namespace {

// Each test gets a context of its own, so an error code read back with kvr_getLastError cannot
// stem from another test. The test bodies release their handles themselves, before TearDown
// destroys the context they were made from.
class KvrValueTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(0, kvr_create(&m_context)); }
    void TearDown() override { kvr_destroy(m_context); }
    kvr_context m_context = nullptr;
};

TEST_F(KvrValueTest, TableEntriesConvertBetweenNumberKinds) {
    kvr_table t = kvr_newTable(m_context);
    EXPECT_EQ(1, kvr_tableSetInt(t, "int", 7));
    EXPECT_EQ(1, kvr_tableSetDouble(t, "double", 2.75));
    EXPECT_EQ(1, kvr_tableSetFract(t, "rate", 0, 30000, 1001));
    // A fraction is given as whole part, numerator and denominator: 2, 1, 2 is 2 + 1/2 and reads
    // back as 2.5 below.
    EXPECT_EQ(1, kvr_tableSetFract(t, "whole", 2, 1, 2));
    EXPECT_EQ(1, kvr_tableSetString(t, "text", "a<b"));
    EXPECT_EQ(7.0, kvr_tableGetDouble(t, "int", -1));
    // Reading as an integer cuts the fraction off and does not round: 2.75 gives 2, and
    // 30000/1001, about 29.97, gives 29.
    EXPECT_EQ(2, kvr_tableGetInt(t, "double", -1));
    EXPECT_EQ(29, kvr_tableGetInt(t, "rate", -1));
    EXPECT_DOUBLE_EQ(2.5, kvr_tableGetDouble(t, "whole", -1));
    // Both start at 0, so the values checked below can only have been written by the getter.
    int64_t num = 0, den = 0;
    EXPECT_EQ(1, kvr_tableGetFract(t, "rate", &num, &den));
    EXPECT_EQ(30000, num);
    EXPECT_EQ(1001, den);
    EXPECT_STREQ("a<b", kvr_tableGetString(t, "text", nullptr));
    EXPECT_EQ(-1, kvr_tableGetInt(t, "text", -1)) << "a text is no number";
    EXPECT_EQ(-1, kvr_tableGetInt(t, "missing", -1));
    EXPECT_EQ(0, kvr_tableSetFract(t, "bad", 0, 1, 0)) << "denominator 0 is refused";
    // The setter only answers 0; the reason has to be fetched from the context.
    EXPECT_EQ(KVR_E_INVALID_ARG, kvr_getLastError(m_context));
    kvr_release(t);
}

TEST_F(KvrValueTest, CloneSharesDataButNotLaterChanges) {
    kvr_table t = kvr_newTable(m_context);
    const char bytes[] = "abcdef";
    // The array holds seven bytes with its closing zero; the length 6 leaves that one out.
    ASSERT_EQ(1, kvr_tableSetData(t, "data", bytes, 6));
    kvr_table nested = kvr_newTable(m_context);
    kvr_tableSetInt(nested, "x", 1);
    kvr_tableSet(t, "nested", kvr_asValue(nested));

    // The copy is released once below, for the reference that the clone gave; the test counts none
    // for kvr_asTable.
    kvr_table copy = kvr_asTable(kvr_valueClone(kvr_asValue(t)));
    void *a, *b;
    size_t sa, sb;
    ASSERT_EQ(1, kvr_tableGetData(t, "data", &a, &sa));
    ASSERT_EQ(1, kvr_tableGetData(copy, "data", &b, &sb));
    EXPECT_EQ(a, b) << "the clone shares the block";
    EXPECT_EQ(6u, sb);
    kvr_tableSetData(copy, "data", "xy", 2);
    // The handle from kvr_tableGet is used without a release, as one that still belongs to the
    // table.
    kvr_tableSetInt(kvr_asTable(kvr_tableGet(copy, "nested")), "x", 2);
    ASSERT_EQ(1, kvr_tableGetData(t, "data", &a, &sa));
    EXPECT_EQ(0, std::memcmp(a, "abcdef", 6)) << "replacing in the clone leaves the original";
    // The clone's nested table now holds 2 while this one still reads 1: cloning shares data
    // blocks but gives nested tables their own entries.
    EXPECT_EQ(1, kvr_tableGetInt(nested, "x", 0));
    kvr_release(copy);
    kvr_release(nested);
    kvr_release(t);
}

TEST_F(KvrValueTest, AdoptedBlockIsFreedWithItsLastUser) {
    // The deleter is passed as a plain C function pointer, so the lambda can capture nothing and
    // the count has to be static. It is set back to 0 because a static keeps its value when the
    // test is repeated in one process.
    static int freed = 0;
    freed = 0;
    kvr_table t = kvr_newTable(m_context);
    char *block = new char[16];
    // The table takes over the block, so the test must not delete it. The deleter gets the block
    // as its second argument, and its delete[] matches the new char[16] above.
    kvr_tableSetDataAdopt(t, "data", block, 16, [](void *, void *p) { delete[] static_cast<char *>(p); ++freed; },
                          nullptr);
    // The block now has two users. Releasing the original leaves the count at 0, and releasing the
    // clone, the last user, brings it to 1.
    kvr_value copy = kvr_valueClone(kvr_asValue(t));
    kvr_release(t);
    EXPECT_EQ(0, freed);
    kvr_release(copy);
    EXPECT_EQ(1, freed);
}

TEST_F(KvrValueTest, PictureBlocksAreReusedAndStillZeroed) {
    // A DVD picture and a 1080p one in YUV 4:2:0: the C library would map the smaller one
    // afresh or take it from another place of its heap.
    for (const size_t size : {size_t(720 * 576 * 3 / 2), size_t(1920 * 1080 * 3 / 2)}) {
        SCOPED_TRACE(size);
        auto allocate = [&](kvr_table t) {
            void *data = nullptr;
            EXPECT_EQ(1, kvr_tableAllocData(t, "data", size, &data));
            return static_cast<unsigned char *>(data);
        };
        kvr_table first = kvr_newTable(m_context);
        unsigned char *dirty = allocate(first);
        // Any byte left over from the first use would show as 0xAB; on a block that was still zero
        // the check below would prove nothing.
        std::memset(dirty, 0xAB, size);
        // The block has to be dropped before the next tables ask for one of the same size, or
        // there would be nothing to reuse.
        kvr_release(first);

        kvr_table second = kvr_newTable(m_context);
        kvr_table third = kvr_newTable(m_context);
        // The order matters: the second table asks first and gets the dropped block, so the third
        // has to be given a different one while that is in use.
        unsigned char *reused = allocate(second);
        unsigned char *other = allocate(third);
        EXPECT_EQ(dirty, reused) << "the dropped block comes back";
        EXPECT_NE(reused, other) << "a block in use is never handed out twice";
        for (unsigned char *block : {reused, other}) {
            // The bytes are counted and checked once per block. A check for each byte could print
            // up to 3110400 failures for the larger picture.
            size_t nonZero = 0;
            for (size_t i = 0; i < size; ++i)
                nonZero += block[i] != 0;
            EXPECT_EQ(0u, nonZero);
        }
        kvr_release(second);
        kvr_release(third);
    }
}

TEST_F(KvrValueTest, TableXmlIsWellFormedAndHidesDataBytes) {
    kvr_table t = kvr_newTable(m_context);
    // The characters &, quote, < and > all have a meaning in XML and must come out escaped.
    kvr_tableSetString(t, "uri", "file:///a&b/\"c\"<d>");
    // c3 a9 is a valid UTF-8 sequence, ff and fe never occur in UTF-8, and 01 is a control
    // character that XML 1.0 forbids even as a character reference. The writer has to keep such
    // bytes from breaking the document.
    kvr_tableSetString(t, "title", "caf\xc3\xa9 \xff\xfe broken \x01");
    kvr_tableSetData(t, "data", "\x01\x02<", 3);
    kvr_table nested = kvr_newTable(m_context);
    kvr_tableSetFract(nested, "framerate", 0, 25, 1);
    kvr_tableSet(t, "contentdescription", kvr_asValue(nested));
    kvr_string xml = kvr_tableToXMLString(m_context, t);
    ASSERT_NE(nullptr, xml);
    // The text is copied into a std::string, so it does not depend on how long the kvr_string
    // lives.
    std::string text = kvr_stringGetValue(xml);
    EXPECT_NE(std::string::npos, text.find("size=\"3\""));
    EXPECT_NE(std::string::npos, text.find("name=\"framerate\" num=\"25\" den=\"1\""));
    std::string path = kvrtest::tempFolder() + "/table.xml";
    // The temporary stream is closed at the end of this statement, so the whole text is on disk
    // before xmllint reads it.
    std::ofstream(path) << text;
    // xmllint ends with 0 only if it could parse the file. The test therefore needs that program
    // on the machine.
    EXPECT_EQ(0, kvrtest::run("xmllint --noout " + path + " 2>&1"));
    kvr_release(xml);
    kvr_release(nested);
    kvr_release(t);
}

TEST_F(KvrValueTest, ListIsABoundedFifo) {
    kvr_list l = kvr_newList(m_context);
    // With a limit of 2 the third add is refused, and it succeeds after one entry has been
    // removed. The table refused stays with the test and can be added again.
    kvr_listSetMaxEntryCount(l, 2);
    kvr_table t[3];
    for (int i = 0; i < 3; ++i) {
        t[i] = kvr_newTable(m_context);
        kvr_tableSetInt(t[i], "i", i);
    }
    EXPECT_EQ(1, kvr_listAdd(l, kvr_asValue(t[0]), t[0]));
    EXPECT_EQ(1, kvr_listAdd(l, kvr_asValue(t[1]), t[1]));
    EXPECT_EQ(0, kvr_listAdd(l, kvr_asValue(t[2]), t[2])) << "full";
    EXPECT_EQ(KVR_E_FULL, kvr_getLastError(m_context));
    EXPECT_EQ(2, kvr_listGetEntryCount(l));
    // An entry taken out comes with a reference that the caller has to release.
    kvr_value first = kvr_listRemoveFirst(l);
    EXPECT_EQ(0, kvr_tableGetInt(kvr_asTable(first), "i", -1));
    kvr_release(first);
    EXPECT_EQ(1, kvr_listAdd(l, kvr_asValue(t[2]), t[2]));
    for (auto &x : t)
        kvr_release(x);  // the list keeps its own references
    // The test has given up its own references by now, so reading 1 here shows that the list kept
    // the second table alive.
    kvr_value second = kvr_listRemoveFirst(l);
    EXPECT_EQ(1, kvr_tableGetInt(kvr_asTable(second), "i", -1));
    kvr_release(second);
    // The third table is still inside; the list goes with an entry left in it.
    kvr_release(l);
}

TEST_F(KvrValueTest, ForeignAndNullHandlesGiveErrorsNotCrashes) {
    // Readable memory that is no kvr object: the call has to recognise this and answer with an
    // error.
    int notAnObject[8] = {};
    EXPECT_EQ(KVR_E_INVALID_ARG, kvr_addRef(notAnObject));
    EXPECT_EQ(0, kvr_tableSetInt(nullptr, "x", 1));
    // The getter has no error result of its own; it hands back the caller's default, here 5.
    EXPECT_EQ(5, kvr_tableGetInt(nullptr, "x", 5));
    EXPECT_EQ(nullptr, kvr_asTable(nullptr));
    kvr_list l = kvr_newList(m_context);
    EXPECT_EQ(nullptr, kvr_asTable(kvr_asValue(l))) << "a list is no table";
    // The cast goes round the check in kvr_asTable, so the setter itself has to notice that the
    // handle is a list.
    EXPECT_EQ(0, kvr_tableSetInt(reinterpret_cast<kvr_table>(l), "x", 1)) << "wrong kind";
    EXPECT_EQ(nullptr, kvr_newGraph(nullptr, 0));
    EXPECT_EQ(KVR_OK, kvr_release(nullptr));
    EXPECT_STREQ("graph stalled", kvr_strerror(KVR_E_STALLED));
    EXPECT_STRNE("", kvr_strerror(-2));
    kvr_release(l);
}

TEST(KvrFormatTest, FormatNamesGiveCodecs) {
    // One name can begin with another: mux.mpeg2 gives mp2.audio but mux.mpeg2.ac3 gives
    // ac3.audio, so matching the beginning alone would fail here.
    struct Case {
        const char *format, *video, *audio;
    } cases[] = {
        {"mux.mpeg1", "mpeg1.video", "mp2.audio"},
        {"mux.mpeg2", "mpeg2.video", "mp2.audio"},
        {"mux.mpeg2.ac3", "mpeg2.video", "ac3.audio"},
        {"mux.avi", "mpeg4.video", "mp3.audio"},
        {"mux.m2ts.mpeg2.lpcm", "mpeg2.video", "lpcm.audio"},
        {"mux.m2ts.h264.lpcm", "h264.video", "lpcm.audio"},
    };
    for (size_t i = 0; i < sizeof cases / sizeof cases[0]; ++i) {
        const char *v = nullptr, *a = nullptr;
        EXPECT_EQ(1, kvr_formatGetCodecs(cases[i].format, &v, &a)) << i;
        EXPECT_STREQ(cases[i].video, v) << i;
        EXPECT_STREQ(cases[i].audio, a) << i;
    }
    // Both start as non-null, so the null found below shows that a failed lookup clears the output
    // and does not leave the old value in place.
    const char *v = "x", *a = "x";
    EXPECT_EQ(0, kvr_formatGetCodecs("mux.unknown", &v, &a));
    EXPECT_EQ(nullptr, v);
    EXPECT_EQ(0, kvr_formatGetCodecs(nullptr, &v, &a));
}

}  // namespace
