// Multi-format data as an OLE data object and back: what is offered for
// which content, what the blocks hold, the HRESULTs of wrong requests, and
// that object payloads from elsewhere name nothing.
#include "peru/gui/win32/data_object_to_multi_format_data.h"
#include "peru/gui/win32/multi_format_data_to_data_object.h"

#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "peru/const_array.h"
#include "peru/gui/win32/transferred_objects.h"
#include "peru/system.h"
#include "test_multi_format_data.h"

namespace peru::gui::win32 {
namespace {

using namespace win32ui;
using CTestData = ::peru::gui::win32::testing::CTestMultiFormatData;

// Builds the value that uriListData stores under "stringEnum": an enumerator over string objects
// rather than the array itself. An empty vector gives an enumerator with no elements, which is how
// the empty-list cases are made.
P<IBase> uriList(const std::vector<const char*>& texts) {
    P<CConstArray> uris = CConstArray::create();
    for (const char* text : texts)
        uris->add(String(text).get());
    return P<IBase>(uris->createConstEnum().get());
}

// Content of type "uri" carries its one URI as a plain string under "string"; uriListData uses
// another content type and an enumerator instead.
P<CTestData> uriData(const char* text) {
    P<CTestData> data = newObject<CTestData>(String("uri"));
    data->add("string", String(text).get());
    return data;
}

P<CTestData> uriListData(const std::vector<const char*>& texts) {
    P<CTestData> data = newObject<CTestData>(String("multipleURIs"));
    data->add("stringEnum", uriList(texts).get());
    return data;
}

/// "hdrop", "url", "object" or the number, for each offered format in order.
std::vector<std::string> offeredKinds(IDataObject* data) {
    std::vector<std::string> kinds;
    IEnumFORMATETC* formats = nullptr;
    EXPECT_EQ(S_OK, data->EnumFormatEtc(DATADIR_GET, &formats));
    FORMATETC format;
    ULONG fetched = 0;
    // With a count of one, a result other than S_OK means that no format was copied, so the loop
    // never looks at a stale entry.
    while (formats->Next(1, &format, &fetched) == S_OK) {
        // Predefined formats such as CF_HDROP have no registered name, so the call leaves the
        // buffer empty for them. That is why CF_HDROP is compared by number and the others by
        // name, and why the array is cleared on each pass.
        wchar_t name[200] = {};
        GetClipboardFormatNameW(format.cfFormat, name, 200);
        if (format.cfFormat == CF_HDROP)
            kinds.push_back("hdrop");
        else if (std::wstring(name) == L"UniformResourceLocatorW")
            kinds.push_back("url");
        else if (std::wstring(name).rfind(L"peru.objectPtr:contentType=", 0) == 0)
            kinds.push_back("object");
        else
            kinds.push_back(std::to_string(format.cfFormat));
    }
    // EnumFormatEtc hands its caller a reference, which is given up here once the list is read.
    formats->Release();
    return kinds;
}

// Requests one format and returns a copy of its bytes, checking the HRESULT inside, so a caller
// that expects a failure can drop the return value. The vector is empty when the medium holds no
// memory handle.
std::vector<uint8_t> fetch(IDataObject* data, UINT clipboardFormat, HRESULT expected = S_OK) {
    FORMATETC format;
    format.cfFormat = CLIPFORMAT(clipboardFormat);
    STGMEDIUM medium;
    EXPECT_EQ(expected, data->GetData(&format, &medium));
    std::vector<uint8_t> bytes;
    if (medium.hGlobal) {
        auto* start = static_cast<const uint8_t*>(GlobalLock(medium.hGlobal));
        // The length is that of the whole memory block, so exact size checks in the tests cover
        // terminators too. The copy has to be made before the unlock and the release below, after
        // which the pointer is no longer valid.
        bytes.assign(start, start + GlobalSize(medium.hGlobal));
        GlobalUnlock(medium.hGlobal);
    }
    ReleaseStgMedium(&medium);
    return bytes;
}

// Lists the format names in the order the enumerator yields them; the tests compare whole vectors,
// so a changed order fails as well as a missing name.
std::vector<std::string> formatNames(IMultiFormatData* data) {
    std::vector<std::string> names;
    P<IConstEnum> formats = data->getFormats();
    while (formats->hasNext()) {
        PC<IBase> name;
        formats->next(name);
        // The enumerator yields const objects while String is built from a non-const IString,
        // hence the const_cast; the text is only read.
        String text(const_cast<IString*>(dynamic_cast<const IString*>(name.get())));
        // Kept in a variable because the data pointer used below belongs to it. The length is
        // passed along, so the copy does not depend on a terminator.
        String utf8 = text.toUTF8();
        names.emplace_back(static_cast<const char*>(utf8->getData()),
                           size_t(utf8->getByteLength()));
    }
    return names;
}

TEST(CMultiFormatDataToDataObjectTest, OffersFilesUrlsAndObjectsByContent) {
    struct SCase {
        const char* what;
        P<CTestData> source;
        std::vector<std::string> expected;
    };
    // The rows pin down three rules. "hdrop" is offered when no URI is other than a file URI,
    // which an empty list also meets; "url" needs exactly one URI, in a list or not; "object" is
    // there in every case. A file and a web URI together fail the first two rules, so only
    // "object" remains.
    const SCase cases[] = {
        {"a web URI", uriData("http://example.com/a.jpg"), {"url", "object"}},
        {"a file URI", uriData("file:///tmp/a.jpg"), {"hdrop", "url", "object"}},
        {"an empty list", uriListData({}), {"hdrop", "object"}},
        {"two files", uriListData({"file:///tmp/a.jpg", "file:///tmp/b.jpg"}), {"hdrop", "object"}},
        {"one web URI in a list", uriListData({"http://example.com/"}), {"url", "object"}},
        {"a file and a web URI", uriListData({"file:///tmp/a", "http://example.com/"}), {"object"}},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        P<CMultiFormatDataToDataObject> data =
            newObject<CMultiFormatDataToDataObject>(cases[i].source.get());
        EXPECT_EQ(cases[i].expected, offeredKinds(data.get())) << i << ": " << cases[i].what;
    }
}

TEST(CMultiFormatDataToDataObjectTest, RendersDropFilesAndUrlBlocks) {
    P<CMultiFormatDataToDataObject> empty =
        newObject<CMultiFormatDataToDataObject>(uriListData({}).get());
    // Without paths the block is the 20-byte DROPFILES header followed by a single two-byte
    // terminator, 22 bytes in all.
    std::vector<uint8_t> block = fetch(empty.get(), CF_HDROP);
    ASSERT_EQ(22u, block.size());
    // Fields are checked through their lowest byte, as the values are little-endian: pFiles starts
    // at offset 0, and fWide at 16, after pFiles (4), the point (8) and fNC (4).
    EXPECT_EQ(20u, block[0]) << "pFiles";
    EXPECT_EQ(1u, block[16]) << "fWide";
    EXPECT_TRUE(readDropFilePaths(block.data(), block.size()).empty());

    P<CMultiFormatDataToDataObject> two = newObject<CMultiFormatDataToDataObject>(
        uriListData({"file:///tmp/a%20b.jpg", "file:///tmp/c.jpg"}).get());
    block = fetch(two.get(), CF_HDROP);
    EXPECT_EQ((std::vector<std::u16string>{u"/tmp/a b.jpg", u"/tmp/c.jpg"}),
              readDropFilePaths(block.data(), block.size()));
    // Two URIs do not fit a format that holds one, so the request is refused; fetch does the
    // check.
    fetch(two.get(), RegisterClipboardFormatW(L"UniformResourceLocatorW"), DV_E_FORMATETC);

    P<CMultiFormatDataToDataObject> web =
        newObject<CMultiFormatDataToDataObject>(uriData("http://example.com/x").get());
    block = fetch(web.get(), RegisterClipboardFormatW(L"UniformResourceLocatorW"));
    std::u16string expected = u"http://example.com/x";
    // The URL has 20 characters, so with its terminator the block is (20 + 1) * 2 = 42 bytes. The
    // comparison below covers the 40 bytes of text, and the terminator counts only through the
    // size.
    ASSERT_EQ((expected.size() + 1) * 2, block.size());
    EXPECT_EQ(0, std::memcmp(block.data(), expected.data(), expected.size() * 2));
}

// The bytes are judged by a decoder written apart from ours.
TEST(CMultiFormatDataToDataObjectTest, PythonStructReadsTheDropFilesBlockBack) {
    P<CMultiFormatDataToDataObject> data = newObject<CMultiFormatDataToDataObject>(
        uriListData({"file:///tmp/%C3%A9t%C3%A9.png", "file:///home/u/b%20c.jpg"}).get());
    std::vector<uint8_t> block = fetch(data.get(), CF_HDROP);
    std::string file = ::testing::TempDir() + "drop_files.bin";
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(block.data()), std::streamsize(block.size()));
    // The format '<IiiII' reads the 20 header bytes without padding. Each name ends in a null and
    // one more null ends the list, so splitting "a\0b\0\0" gives 'a', 'b', '', ''. The two empty
    // strings at the end are therefore required, then cut off before printing.
    std::string script = "import struct,sys\n"
                         "b=open(sys.argv[1],'rb').read()\n"
                         "p,x,y,nc,wide=struct.unpack_from('<IiiII',b)\n"
                         "assert (p,nc,wide)==(20,0,1)\n"
                         "names=b[p:].decode('utf-16-le').split('\\0')\n"
                         "assert names[-2:]==['',''], names\n"
                         "print('|'.join(names[:-2]))\n";
    // The quoted 'EOF' keeps the shell from expanding the script, so its quotes and backslashes
    // reach Python unchanged. The script has to end in a newline, or the closing EOF would not
    // stand on its own line. The file path follows as sys.argv[1].
    std::string command = "python3 -c \"$(cat <<'EOF'\n" + script + "EOF\n)\" " + file;
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(nullptr, pipe);
    char line[256] = {};
    // The script prints a single line. If an assertion in it fails, nothing is printed, the output
    // stays empty and the exit status checked below is not zero.
    std::string output = fgets(line, sizeof line, pipe) ? line : "";
    EXPECT_EQ(0, pclose(pipe));
    EXPECT_EQ("/tmp/\xC3\xA9t\xC3\xA9.png|/home/u/b c.jpg\n", output);
}

TEST(CMultiFormatDataToDataObjectTest, WrongRequestsGetTheirResults) {
    P<CMultiFormatDataToDataObject> data =
        newObject<CMultiFormatDataToDataObject>(uriData("file:///tmp/a.jpg").get());
    FORMATETC format;
    format.cfFormat = CF_HDROP;
    STGMEDIUM medium;
    // The two kinds of wrong medium get different results: this combined mask gives
    // DV_E_FORMATETC, while TYMED_ISTREAM alone gives DV_E_TYMED, from GetData and QueryGetData
    // alike.
    format.tymed = TYMED_HGLOBAL | TYMED_ISTREAM;
    EXPECT_EQ(DV_E_FORMATETC, data->GetData(&format, &medium)) << "no offer has that tymed";
    format.tymed = TYMED_ISTREAM;
    EXPECT_EQ(DV_E_TYMED, data->GetData(&format, &medium));
    EXPECT_EQ(DV_E_TYMED, data->QueryGetData(&format));
    format.tymed = TYMED_HGLOBAL;
    EXPECT_EQ(S_OK, data->QueryGetData(&format));
    // The medium is now the right one, so the refusal is due to the clipboard format alone.
    format.cfFormat = CF_UNICODETEXT;
    EXPECT_EQ(DV_E_FORMATETC, data->QueryGetData(&format));

    format.cfFormat = CF_HDROP;
    medium = STGMEDIUM{};
    // Ten bytes cannot even hold the 20-byte DROPFILES header, so the block does not fit. With
    // GetDataHere the caller supplies the memory and still owns it after the failure, hence the
    // GlobalFree.
    medium.hGlobal = GlobalAlloc(GHND, 10);
    EXPECT_EQ(STG_E_MEDIUMFULL, data->GetDataHere(&format, &medium));
    GlobalFree(medium.hGlobal);
    IEnumFORMATETC* formats = nullptr;
    EXPECT_EQ(E_NOTIMPL, data->EnumFormatEtc(DATADIR_SET, &formats));
    EXPECT_EQ(OLE_E_ADVISENOTSUPPORTED, data->DAdvise(&format, 0, nullptr, nullptr));
    // Starts out non-null so that the last check proves that the failed QueryInterface cleared it.
    void* object = &format;
    EXPECT_EQ(E_NOINTERFACE, data->QueryInterface(IID_IDropTarget, &object));
    EXPECT_EQ(nullptr, object);
}

TEST(CMultiFormatDataToDataObjectTest, NextPastTheEndCopiesTheRestAndSaysSFalse) {
    P<CMultiFormatDataToDataObject> data =
        newObject<CMultiFormatDataToDataObject>(uriData("file:///tmp/a.jpg").get());
    IEnumFORMATETC* formats = nullptr;
    ASSERT_EQ(S_OK, data->EnumFormatEtc(DATADIR_GET, &formats));
    FORMATETC got[5];
    ULONG fetched = 0;
    // A single file URI has three offers. Skipping one leaves two, so asking for five copies two
    // and returns S_FALSE, and a further Skip finds nothing left.
    EXPECT_EQ(S_OK, formats->Skip(1));
    EXPECT_EQ(S_FALSE, formats->Next(5, got, &fetched));
    EXPECT_EQ(2u, fetched);
    EXPECT_EQ(S_FALSE, formats->Skip(1));
    EXPECT_EQ(S_OK, formats->Reset());
    IEnumFORMATETC* copy = nullptr;
    // Cloned after the Reset, so the copy starts at the first format. It asks for exactly the
    // three there are, which counts as full success and not as S_FALSE.
    ASSERT_EQ(S_OK, formats->Clone(&copy));
    EXPECT_EQ(S_OK, copy->Next(3, got, &fetched));
    EXPECT_EQ(CF_HDROP, got[0].cfFormat);
    // The clone is an object with its own reference, so both enumerators are released.
    copy->Release();
    formats->Release();
}

TEST(CDataObjectToMultiFormatDataTest, AOnePathFileListReadsAsStringEnumThenString) {
    P<CMultiFormatDataToDataObject> offered =
        newObject<CMultiFormatDataToDataObject>(uriListData({"file:///tmp/a%20b.jpg"}).get());
    P<CDataObjectToMultiFormatData> read = newObject<CDataObjectToMultiFormatData>(offered.get());
    EXPECT_TRUE(read->getContentType() == String("multipleURIs"));
    // The source held only "stringEnum", so the second name was added in the conversion: a list of
    // one can also be read as a single "string".
    EXPECT_EQ((std::vector<std::string>{"stringEnum", "string"}), formatNames(read.get()));
    String only(P<IString>(dynamic_cast<IString*>(read->getData("string").get())));
    // The space is escaped in the URI that is read, just as it was in the source.
    EXPECT_TRUE(only == String("file:///tmp/a%20b.jpg"));
}

TEST(CDataObjectToMultiFormatDataTest, TheRoundTripKeepsEveryFormatAndTheSameObjects) {
    // A content type other than the two URI ones, with two distinct objects, so that a mix-up
    // between the formats would show.
    P<CTestData> source = newObject<CTestData>(String("slides"));
    P<CConstArray> first = CConstArray::create();
    P<CConstArray> second = CConstArray::create();
    source->add("first", first.get());
    source->add("second", second.get());
    P<CMultiFormatDataToDataObject> offered = newObject<CMultiFormatDataToDataObject>(source.get());
    P<CDataObjectToMultiFormatData> read = newObject<CDataObjectToMultiFormatData>(offered.get());
    EXPECT_TRUE(read->getContentType() == String("slides"));
    EXPECT_EQ((std::vector<std::string>{"first", "second"}), formatNames(read.get()));
    // Compares addresses, not contents: within the process the very same objects must come back,
    // not copies.
    EXPECT_EQ(static_cast<IBase*>(first.get()), read->getData("first").get());
    EXPECT_EQ(static_cast<IBase*>(second.get()), read->getData("second").get());

    // The offered object and its source are held here only by temporaries, so the reads below must
    // work without a local handle to either.
    P<CDataObjectToMultiFormatData> uri = newObject<CDataObjectToMultiFormatData>(
        newObject<CMultiFormatDataToDataObject>(uriData("http://example.com/x").get()).get());
    EXPECT_TRUE(uri->getContentType() == String("uri"));
    EXPECT_EQ((std::vector<std::string>{"string"}), formatNames(uri.get()));
}

TEST(CDataObjectToMultiFormatDataTest, ForgedObjectPayloadsNameNothing) {
    P<CConstArray> object = CConstArray::create();
    uint64_t token = offerTransferredObject(object.get());
    uint32_t self = getSystem()->getProcessId();
    // A payload is 12 bytes, a 4-byte process id and an 8-byte token. The extra byte makes room
    // for the case with a length of 13.
    uint8_t block[13] = {};
    writeTransferredObjectPayload({self, token}, block);
    // The unaltered payload is read first, so that each refusal below can be put down to the one
    // thing changed.
    EXPECT_EQ(static_cast<IBase*>(object.get()), readTransferredObjectPayload(block, 12).get());
    EXPECT_FALSE(readTransferredObjectPayload(block, 8)) << "a cut block";
    EXPECT_FALSE(readTransferredObjectPayload(block, 13)) << "a longer block";
    writeTransferredObjectPayload({self + 1, token}, block);
    EXPECT_FALSE(readTransferredObjectPayload(block, 12)) << "another process";
    // Flipping a fixed set of bits always gives a value different from the token, while the
    // process id is right again.
    writeTransferredObjectPayload({self, token ^ 0x5A5A5A5A5A5A5A5Aull}, block);
    EXPECT_FALSE(readTransferredObjectPayload(block, 12)) << "a token never offered";
    withdrawTransferredObject(token);
    // The block still held the altered token, so the valid payload is written anew. These are the
    // bytes that were accepted above, which leaves the withdrawal as the only reason for the
    // refusal.
    writeTransferredObjectPayload({self, token}, block);
    EXPECT_FALSE(readTransferredObjectPayload(block, 12)) << "a withdrawn token";
}

}  // namespace
}  // namespace peru::gui::win32
