// Tests of the audio framework context: its values, its type mask and its
// wire form, decoded by Python's struct module.
#include "kvr2/audio/kvr_context_audio.h"

#include <string>

#include <gtest/gtest.h>

#include "peru/exception.h"
#include "peru/stream_error.h"
#include "peru/uri.h"
#include "peru/uri_to_path.h"
#include "support/outside_tool.h"
#include "support/serialized_bytes.h"
#include "support/string_printer.h"

namespace kvr2::audio {
namespace kvr_context_audio_test {
namespace {

using lumi_test::dataStreamOver;
using lumi_test::serializedBytes;
using peru::P;
using peru::String;

// Fills audio contexts through their setters, serializes them, and checks the bytes with a Python
// decoder or by reading them into a fresh context. The form holds two switches, a 64-bit mask, the
// third switch and the plug-in names, then sections of file and value pairs grouped by a number.
// Reading must take effect as a whole or not at all, and writing must refuse what the count fields
// cannot hold.
P<CKVRContextAudio> newContext() { return peru::newObject<CKVRContextAudio>(); }

/// The context's wire form as Python reads it: one line of fields.
std::string decodedByPython(const std::string& bytes) {
    // Without padding, the fixed head is 1 + 1 + 8 + 1 + 2 = 13 bytes, hence at = 13. Each text is
    // a 32-bit byte length followed by UTF-8. The last value printed is True only if no bytes are
    // left after the last section.
    const char* script = R"(
import struct, sys
b = open(sys.argv[1], 'rb').read()
s1, s2, mask, s3, n = struct.unpack_from('<??q?H', b, 0); at = 13
def text():
    global at
    (k,) = struct.unpack_from('<I', b, at); at += 4 + k
    return b[at - k:at].decode('utf-8')
names = [text() for _ in range(n)]
(sections,) = struct.unpack_from('<H', b, at); at += 2
out = []
for _ in range(sections):
    sid, e = struct.unpack_from('<iH', b, at); at += 6
    out.append((sid, [(text(), text()) for _ in range(e)]))
print(s1, s2, mask, s3, names, out, at == len(b))
)";
    // The quoted PY marker keeps the shell from expanding anything in the script, which can
    // therefore hold its own quotes.
    return lumi_test::runTool(
               std::string("python3 -c \"$(cat <<'PY'\n") + script + "\nPY\n)\" @FILE@", bytes)
        .output;
}

TEST(CKVRContextAudioTest, FreshContextIsFifteenBytes) {
    P<CKVRContextAudio> context = newContext();
    EXPECT_TRUE(context->getSwitch1());
    EXPECT_FALSE(context->getSwitch2());
    EXPECT_FALSE(context->getSwitch3());
    EXPECT_TRUE(context->getMemoryManager());
    EXPECT_TRUE(context->getLogManager());
    EXPECT_TRUE(context->getBaseDirectories()->getTempFolder());
    const std::string bytes = serializedBytes(*context);
    // The length has to be given because the literal contains zero bytes, at which a plain C
    // string would end. The 15 bytes are the 13 of the head and an empty 16-bit section count.
    EXPECT_EQ(bytes, std::string("\x01\x00\0\0\0\0\0\0\0\0\x00\x00\x00\x00\x00", 15));
    EXPECT_EQ(decodedByPython(bytes), "True False 0 False [] [] True\n");
}

TEST(CKVRContextAudioTest, NamesAndSectionsRoundTripAndNamesAppend) {
    P<CKVRContextAudio> context = newContext();
    context->setSwitch1(false);
    context->setSwitch2(true);
    context->setSwitch3(true);
    context->setTypeMask(-2);
    context->addPluginName("kvr2_l3codec");
    context->addPluginName(String(u"m\u00fcx"));
    context->setValue(16, peru::pathToURIViaSystem("/tmp/b.mp3"), "l3");
    context->setValue(16, peru::pathToURIViaSystem("/tmp/a.mp3"), "other");
    context->setValue(-1, peru::pathToURIViaSystem("/tmp/a.mp3"), "first");
    const std::string bytes = serializedBytes(*context);
    // The entries went in as 16 with b, 16 with a, then -1, but the form lists the sections by
    // number and the files within a section by name, so the bytes do not depend on the order of
    // the calls. The keys travel as paths, not as URIs.
    EXPECT_EQ(decodedByPython(bytes),
              "False True -2 True ['kvr2_l3codec', 'müx'] [(-1, [('/tmp/a.mp3', 'first')]), "
              "(16, [('/tmp/a.mp3', 'other'), ('/tmp/b.mp3', 'l3')])] True\n");

    P<CKVRContextAudio> copy = newContext();
    // Reading appends to the names already there: this one stays at index 0 and the two from the
    // stream follow. The switches and the mask are overwritten.
    copy->addPluginName("held");
    EXPECT_TRUE(copy->read(dataStreamOver(bytes).get()));
    EXPECT_FALSE(copy->getSwitch1());
    EXPECT_TRUE(copy->getSwitch2());
    EXPECT_TRUE(copy->getSwitch3());
    EXPECT_EQ(copy->getTypeMask(), -2);
    ASSERT_EQ(copy->getPluginNameCount(), 3);
    EXPECT_EQ(copy->getPluginName(0), String("held"));
    EXPECT_EQ(copy->getPluginName(2), String(u"m\u00fcx"));
    EXPECT_EQ(copy->getValue(16, peru::pathToURIViaSystem("/tmp/b.mp3")), String("l3"));
}

TEST(CKVRContextAudioTest, TruncatedFormRaisesAndChangesNothing) {
    P<CKVRContextAudio> context = newContext();
    context->addPluginName("kvr2_l3codec");
    context->setValue(2, peru::pathToURIViaSystem("/tmp/x.wav"), "value");
    const std::string bytes = serializedBytes(*context);
    // Cuts the form at every length short of the whole. When the cut falls in the sections, the
    // name has already been read in full, and it must still not show up in the target.
    for (size_t length = 0; length < bytes.size(); ++length) {
        P<CKVRContextAudio> target = newContext();
        EXPECT_THROW(target->read(dataStreamOver(bytes.substr(0, length)).get()), peru::CException)
            << length;
        EXPECT_EQ(target->getPluginNameCount(), 0) << length;
        EXPECT_TRUE(target->getSwitch1()) << length;
    }
}

TEST(CKVRContextAudioTest, TooManyNamesAreRefusedBeforeWriting) {
    P<CKVRContextAudio> context = newContext();
    // The name count is a 16-bit field: 65535 is the most it can hold, and 65536 would wrap to 0.
    for (int i = 0; i < 65536; ++i)
        context->addPluginName("p");
    P<peru::CMemoryBlock> block = peru::makeMemoryBlock(0);
    auto out = peru::newObject<peru::CDataOutStream>(
        peru::newObject<peru::CMemoryIOStream>(block.get()).get());
    EXPECT_THROW(context->write(out.get()), peru::CError);
    // The count must be checked before the first byte goes out, or the reader would be left with
    // half a form.
    EXPECT_EQ(block->getSize(), 0);
    context->clearPluginNames();
    for (int i = 0; i < 65535; ++i)
        context->addPluginName("p");
    // Each name takes 4 length bytes and 1 byte of text, so the total is 15 + 327675 = 327690.
    EXPECT_EQ(serializedBytes(*context).size(), 15u + 65535u * 5u);
}

TEST(CKVRContextAudioTest, GetValueAnswersNullWhenMissing) {
    P<CKVRContextAudio> context = newContext();
    P<peru::IURI> file = peru::pathToURIViaSystem("/home/u/voice 1.mp3");
    // A missing entry gives a null string and a stored empty value gives an empty one, so a caller
    // can tell the two apart.
    EXPECT_TRUE(context->getValue(16, file)->isNull());
    context->setValue(16, file, "");
    EXPECT_FALSE(context->getValue(16, file)->isNull());
    EXPECT_TRUE(context->getValue(16, file)->isEmpty());
    EXPECT_TRUE(context->getValue(16, peru::pathToURIViaSystem("/home/u/other.mp3"))->isNull());
    EXPECT_TRUE(context->getValue(8, file)->isNull());
    // The URI rebuilt from its escaped text is another object but the same key, so the value is
    // replaced. The blank in the file name makes the key go through escaping.
    context->setValue(16, peru::makeURI(file->toEscapedString()), "replaced");
    EXPECT_EQ(context->getValue(16, file), String("replaced"));
}

TEST(CKVRContextAudioTest, HasTypesSignExtendsTheMask) {
    P<CKVRContextAudio> context = newContext();
    EXPECT_TRUE(context->hasTypes(0));
    EXPECT_FALSE(context->hasTypes(-1));
    // This mask has just the low 32 bits set. An argument of -1 widens to 64 one bits, so it is
    // refused here and accepted once the mask itself is -1.
    context->setTypeMask(0xFFFFFFFFLL);
    EXPECT_TRUE(context->hasTypes(16 | 2));
    EXPECT_FALSE(context->hasTypes(-1));
    context->setTypeMask(-1);
    EXPECT_TRUE(context->hasTypes(-1));
}

}  // namespace
}  // namespace kvr_context_audio_test
}  // namespace kvr2::audio
