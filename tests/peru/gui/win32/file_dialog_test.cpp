// The file dialog against the stand-in's scripted responder: the request it
// builds (filter bytes judged by python3's struct), and how it reads the
// Win32 answer buffer back into folder, files and filter index; how Save As
// completes a name with the default extension.
#include "peru/gui/win32/file_dialog.h"

#include <optional>
#include <string>
#include <vector>

#include "dialog_fixture.h"
#include "peru/gui/file_dialog_filter.h"
#include "peru/uri.h"
#include "peru/win32/utf8_text.h"
#include "support/outside_tool.h"

namespace peru::gui::win32 {
namespace {

using namespace win32ui;
using testing::textOf;

std::vector<std::string> filesOf(IFileDialog* dialog) {
    std::vector<std::string> files;
    P<IConstEnum> all = dialog->getFileEnum();
    while (all->hasNext()) {
        PC<IBase> element;
        all->next(element);
        files.push_back(textOf(P<IURI>(query<IURI>(const_cast<IBase*>(element.get())))));
    }
    return files;
}

SFileDialogAnswer chose(std::vector<std::string> paths, DWORD filterIndex = 1) {
    SFileDialogAnswer answer;
    answer.chosen = true;
    answer.paths = std::move(paths);
    answer.filterIndex = filterIndex;
    return answer;
}

class CFileDialogTest : public testing::CDialogFixture {};

TEST_F(CFileDialogTest, WithoutFiltersNoFilterStringIsPassedAndTheIndexBecomesMinusOne) {
    P<IFileDialog> dialog = createFileDialog(0, 0, nullptr, String(), nullptr);
    responder.fileAnswers.push_back(chose({"/data/a.txt"}, 0));
    ASSERT_TRUE(dialog->show());
    ASSERT_EQ(1u, responder.fileRequests.size());
    EXPECT_FALSE(responder.fileRequests[0].hasFilter);
    EXPECT_EQ(0u, responder.fileRequests[0].filterIndex);
    EXPECT_EQ(-1, dialog->getFilterIndex());
}

TEST_F(CFileDialogTest, TwoFiltersGiveTheExactFilterBytesAndTheOneBasedIndex) {
    P<IFileDialog> dialog = createFileDialog(0, 0, nullptr, String(), nullptr);
    dialog->addFilter(newObject<CFileDialogFilter>(String("Pictures"), String("*.jpg;*.png")).get());
    dialog->addFilter(newObject<CFileDialogFilter>(String("Texts"), String("*.txt")).get());
    dialog->setFilterIndex(1);
    responder.fileAnswers.push_back(chose({"/data/a.txt"}, 1));
    ASSERT_TRUE(dialog->show());
    ASSERT_EQ(1u, responder.fileRequests.size());
    const SFileDialogRequest& request = responder.fileRequests[0];
    EXPECT_EQ(2u, request.filterIndex);
    EXPECT_EQ(0, dialog->getFilterIndex());

    // wchar_t is a 32-bit unit here: python3 reads the recorded units.
    std::string bytes(reinterpret_cast<const char*>(request.filter.data()),
                      request.filter.size() * sizeof(wchar_t));
    lumi_test::SToolResult judged = lumi_test::runTool(
        "python3 -c 'import struct,sys\n"
        "d=open(sys.argv[1],\"rb\").read()\n"
        "u=struct.unpack(\"<%dI\" % (len(d)//4), d)\n"
        "e=\"Pictures\\0*.jpg;*.png\\0Texts\\0*.txt\\0\\0\"\n"
        "print(\"ok\" if u==tuple(map(ord,e)) else repr(u))' @FILE@",
        bytes);
    EXPECT_EQ("ok\n", judged.output);
}

TEST_F(CFileDialogTest, ASingleChoiceGivesItsFolderAndOneFile) {
    P<IFileDialog> dialog = createFileDialog(0, 0, nullptr, String(), nullptr);
    responder.fileAnswers.push_back(chose({"/data/pictures/a b.jpg"}));
    ASSERT_TRUE(dialog->show());
    EXPECT_EQ("file:///data/pictures/", textOf(dialog->getFolder()));
    EXPECT_EQ(std::vector<std::string>{"file:///data/pictures/a%20b.jpg"}, filesOf(dialog.get()));
    EXPECT_EQ("file:///data/pictures/a%20b.jpg", textOf(dialog->getFile()));
}

TEST_F(CFileDialogTest, SeveralNamesComeBackInBufferOrder) {
    P<IFileDialog> dialog = createFileDialog(0, 2, nullptr, String(), nullptr);
    responder.fileAnswers.push_back(chose({"/data/b.txt", "/data/a.txt"}));
    ASSERT_TRUE(dialog->show());
    EXPECT_EQ("file:///data/", textOf(dialog->getFolder()));
    EXPECT_EQ((std::vector<std::string>{"file:///data/b.txt", "file:///data/a.txt"}),
              filesOf(dialog.get()));
    EXPECT_EQ("file:///data/b.txt", textOf(dialog->getFile()));
}

TEST_F(CFileDialogTest, TheRootFolderGetsNoSecondSeparator) {
    struct {
        int32_t flags;
        std::vector<std::string> paths;
        std::string firstFile;
    } cases[] = {
        {0, {"/a.txt"}, "file:///a.txt"},
        {2, {"/a.txt", "/b.txt"}, "file:///a.txt"},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        P<IFileDialog> dialog = createFileDialog(0, cases[i].flags, nullptr, String(), nullptr);
        responder.fileAnswers.push_back(chose(cases[i].paths));
        ASSERT_TRUE(dialog->show()) << i;
        EXPECT_EQ("file:///", textOf(dialog->getFolder())) << i;
        EXPECT_EQ(cases[i].firstFile, textOf(dialog->getFile())) << i;
    }
}

TEST_F(CFileDialogTest, SaveAsAppendsTheDefaultExtensionOnlyToANameWithoutADot) {
    struct {
        int32_t mode;
        const char* chosen;
        const char* file;
    } cases[] = {
        {1, "/out/name", "file:///out/name.txt"},
        {1, "/out/a.b", "file:///out/a.b"},
        {0, "/out/name", "file:///out/name"},  // Open leaves names alone
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        P<IFileDialog> dialog =
            createFileDialog(cases[i].mode, 0, nullptr, String(".txt"), nullptr);
        responder.fileAnswers.push_back(chose({cases[i].chosen}));
        ASSERT_TRUE(dialog->show()) << i;
        EXPECT_EQ(cases[i].file, textOf(dialog->getFile())) << i;
    }
}

TEST_F(CFileDialogTest, SaveAsHandsADottedExtensionToTheDialogWithoutItsDot) {
    struct {
        int32_t mode;
        const char* extension;
        std::optional<std::wstring> asked;
    } cases[] = {
        {1, ".txt", L"txt"},
        {1, ".tar.gz", L"tar.gz"},
        {1, "txt", std::nullopt},  // no dot: only the dialog object appends it
        {1, ".", std::nullopt},
        {0, ".txt", std::nullopt},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        responder.fileRequests.clear();
        P<IFileDialog> dialog =
            createFileDialog(cases[i].mode, 0, nullptr, String(cases[i].extension), nullptr);
        EXPECT_FALSE(dialog->show()) << i;
        ASSERT_EQ(1u, responder.fileRequests.size()) << i;
        EXPECT_EQ(cases[i].asked, responder.fileRequests[0].defaultExtension) << i;
    }
}

// The save dialog itself completes the name, so that a responder's question
// before replacing a file is about the file the caller writes.
TEST_F(CFileDialogTest, GetSaveFileNameWCompletesANameWithoutADot) {
    struct {
        bool save;
        const wchar_t* extension;
        const char* chosen;
        const wchar_t* returned;
    } cases[] = {
        {true, L"txt", "/out/a", L"/out/a.txt"},
        {true, L"tar.gz", "/out/v1.0/a", L"/out/v1.0/a.tar.gz"},
        {true, L"\u00e9t\u00e9", "/out/a", L"/out/a.\u00e9t\u00e9"},
        {true, L"txt", "/out/a.b", L"/out/a.b"},
        {true, L"txt", "/out/.hidden", L"/out/.hidden"},
        {true, L"", "/out/a", L"/out/a"},
        {false, L"txt", "/out/a", L"/out/a"},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        responder.fileRequests.clear();
        responder.fileAnswers.push_back(chose({cases[i].chosen}));
        std::vector<wchar_t> buffer(64, L'\0');
        OPENFILENAMEW request;
        request.lpstrFile = buffer.data();
        request.nMaxFile = DWORD(buffer.size());
        request.lpstrDefExt = cases[i].extension;
        BOOL chosen = cases[i].save ? GetSaveFileNameW(&request) : GetOpenFileNameW(&request);
        ASSERT_TRUE(chosen) << i;
        EXPECT_EQ(std::wstring(cases[i].returned), std::wstring(buffer.data())) << i;
        ASSERT_EQ(1u, responder.fileRequests.size()) << i;
        EXPECT_EQ(cases[i].save && *cases[i].extension,
                  responder.fileRequests[0].defaultExtension.has_value())
            << i;
    }
    // The extension's offset covers the appended text.
    responder.fileAnswers.push_back(chose({"/out/a"}));
    std::vector<wchar_t> buffer(64, L'\0');
    OPENFILENAMEW request;
    request.lpstrFile = buffer.data();
    request.nMaxFile = DWORD(buffer.size());
    request.lpstrDefExt = L"txt";
    ASSERT_TRUE(GetSaveFileNameW(&request));
    EXPECT_EQ(L"txt", std::wstring(buffer.data() + request.nFileExtension));
}

TEST_F(CFileDialogTest, ACancelAfterASuccessKeepsEverything) {
    P<IFileDialog> dialog = createFileDialog(0, 2, nullptr, String(), nullptr);
    dialog->addFilter(newObject<CFileDialogFilter>(String("All"), String("*")).get());
    responder.fileAnswers.push_back(chose({"/data/a.txt", "/data/b.txt"}, 1));
    ASSERT_TRUE(dialog->show());
    EXPECT_FALSE(dialog->show());
    EXPECT_EQ("file:///data/", textOf(dialog->getFolder()));
    EXPECT_EQ("file:///data/a.txt", textOf(dialog->getFile()));
    EXPECT_EQ(2u, filesOf(dialog.get()).size());
    EXPECT_EQ(0, dialog->getFilterIndex());
    // The next run starts where the last one ended.
    ASSERT_EQ(2u, responder.fileRequests.size());
    EXPECT_EQ(L"/data/", responder.fileRequests[1].initialFolder.value_or(L"<none>"));
    EXPECT_EQ(L"/data/a.txt", responder.fileRequests[1].initialFile);
}

TEST_F(CFileDialogTest, ModeAndFlagsChooseTheCallAndItsFlags) {
    struct {
        int32_t mode;
        int32_t flags;
        bool save;
        DWORD extra;
    } cases[] = {
        {0, 0, false, OFN_OVERWRITEPROMPT},
        {2, 0, false, OFN_OVERWRITEPROMPT},
        {1, 0, true, OFN_OVERWRITEPROMPT},
        {1, 1, true, 0},
        {0, 2, false, OFN_ALLOWMULTISELECT | OFN_OVERWRITEPROMPT},
        {0, 3, false, OFN_ALLOWMULTISELECT},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        responder.fileRequests.clear();
        P<IFileDialog> dialog = createFileDialog(cases[i].mode, cases[i].flags, nullptr,
                                                 String(), nullptr);
        EXPECT_FALSE(dialog->show()) << i;
        ASSERT_EQ(1u, responder.fileRequests.size()) << i;
        EXPECT_EQ(cases[i].save, responder.fileRequests[0].save) << i;
        EXPECT_EQ(OFN_EXPLORER | OFN_HIDEREADONLY | cases[i].extra,
                  responder.fileRequests[0].flags)
            << i;
    }
}

TEST_F(CFileDialogTest, TheRequestCarriesTheStartFileFolderAndOwner) {
    P<CFrameWindow> frame = makeFrame();
    P<IURI> file = makeURI(String("file:///start/x%20y.txt"));
    P<IURI> folder = makeURI(String("file:///start/"));
    P<IFileDialog> dialog = createFileDialog(0, 0, file.get(), String(), folder.get());
    dialog->setParentWindow(frame.get());
    EXPECT_FALSE(dialog->show());
    P<testing::CForeignNativeWindow> foreign = newObject<testing::CForeignNativeWindow>();
    dialog->setParentWindow(foreign.get());
    EXPECT_FALSE(dialog->show());
    ASSERT_EQ(2u, responder.fileRequests.size());
    EXPECT_EQ(hwndOf(frame.get()), responder.fileRequests[0].owner);
    EXPECT_EQ(L"/start/x y.txt", responder.fileRequests[0].initialFile);
    EXPECT_EQ(L"/start/", responder.fileRequests[0].initialFolder.value_or(L"<none>"));
    EXPECT_EQ(DWORD(CFileDialog::kBufferLength - 2), responder.fileRequests[0].maxFile);
    EXPECT_FALSE(responder.fileRequests[0].title.has_value());
    EXPECT_EQ(nullptr, responder.fileRequests[1].owner);
}

TEST_F(CFileDialogTest, AnOverLongStartPathIsNotPassed) {
    P<IURI> file = makeURI(String("file:///") + String(std::string(40000, 'x').c_str()));
    P<IFileDialog> dialog = createFileDialog(0, 0, file.get(), String(), nullptr);
    EXPECT_FALSE(dialog->show());
    ASSERT_EQ(1u, responder.fileRequests.size());
    EXPECT_EQ(L"", responder.fileRequests[0].initialFile);
}

TEST_F(CFileDialogTest, ARefusedOrOversizedChoiceFailsAndChangesNothing) {
    struct {
        std::vector<std::string> paths;
        DWORD error;
    } cases[] = {
        {{"/data/\xff.txt"}, FNERR_INVALIDFILENAME},
        {{std::string("/data/a\0/b.txt", 13)}, FNERR_INVALIDFILENAME},
        {{"/data/a.txt", "/other/b.txt"}, FNERR_INVALIDFILENAME},
        {{"/data/" + std::string(40000, 'n')}, FNERR_BUFFERTOOSMALL},
    };
    P<IFileDialog> dialog = createFileDialog(0, 2, nullptr, String(), nullptr);
    responder.fileAnswers.push_back(chose({"/kept/k.txt"}));
    ASSERT_TRUE(dialog->show());
    for (size_t i = 0; i < std::size(cases); ++i) {
        responder.fileAnswers.push_back(chose(cases[i].paths));
        EXPECT_FALSE(dialog->show()) << i;
        EXPECT_EQ(cases[i].error, CommDlgExtendedError()) << i;
        EXPECT_EQ("file:///kept/k.txt", textOf(dialog->getFile())) << i;
        EXPECT_EQ(std::vector<std::string>{"file:///kept/k.txt"}, filesOf(dialog.get())) << i;
    }
}

}  // namespace
}  // namespace peru::gui::win32
