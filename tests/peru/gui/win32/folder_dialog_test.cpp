// The folder dialog and the message box against the stand-in's scripted
// responder: the start folder handed over in the browse callback, the
// chosen folder read back through the item ID list, and the message box's
// flags and answers.
#include "peru/gui/win32/folder_dialog.h"

#include <string>

#include "dialog_fixture.h"
#include "peru/gui/win32/message_box.h"
#include "peru/uri_to_path.h"
#include "peru/win32/utf8_text.h"
#include "support/temp_folder.h"

namespace peru::gui::win32 {
namespace {

using namespace win32ui;
using testing::textOf;

class CFolderDialogTest : public testing::CDialogFixture {};

TEST_F(CFolderDialogTest, WithoutAFolderTheBrowserOpensAtItsDefaultPlace) {
    lumi_test::CTempFolder temp;
    P<IFolderDialog> dialog = createFolderDialog(String("Pick one"));
    responder.folderAnswers.push_back(temp.path());
    ASSERT_TRUE(dialog->show());
    ASSERT_EQ(1u, responder.folderRequests.size());
    const SFolderDialogRequest& request = responder.folderRequests[0];
    EXPECT_FALSE(request.startFolder.has_value());
    EXPECT_EQ(L"Pick one", request.title);
    // The system object reports a current shell: the new dialog style.
    EXPECT_EQ(BIF_RETURNONLYFSDIRS | BIF_NEWDIALOGSTYLE, request.flags);
    EXPECT_EQ(nullptr, request.owner);
    EXPECT_EQ(textOf(pathToURIViaSystem(
                  peru::win32::fromUTF8Bytes(temp.path() + "/"))),
              textOf(dialog->getFolder()));
}

TEST_F(CFolderDialogTest, ASetFolderIsSelectedAtTheStartAndACancelKeepsTheChoice) {
    lumi_test::CTempFolder first;
    lumi_test::CTempFolder second;
    P<IFolderDialog> dialog = createFolderDialog(String("Pick"));
    P<IURI> start = pathToURIViaSystem(peru::win32::fromUTF8Bytes(first.path() + "/"));
    dialog->setFolder(start.get());
    responder.folderAnswers.push_back(second.path());
    ASSERT_TRUE(dialog->show());
    std::string chosen = textOf(dialog->getFolder());
    EXPECT_EQ(textOf(pathToURIViaSystem(peru::win32::fromUTF8Bytes(second.path() + "/"))),
              chosen);
    // Nothing queued: a cancel.
    EXPECT_FALSE(dialog->show());
    EXPECT_EQ(chosen, textOf(dialog->getFolder()));
    ASSERT_EQ(2u, responder.folderRequests.size());
    std::wstring firstPath(first.path().begin(), first.path().end());
    std::wstring secondPath(second.path().begin(), second.path().end());
    EXPECT_EQ(firstPath + L"/", responder.folderRequests[0].startFolder.value_or(L"<none>"));
    EXPECT_EQ(secondPath + L"/", responder.folderRequests[1].startFolder.value_or(L"<none>"));
}

TEST_F(CFolderDialogTest, TheOwnerIsTheParentsWin32WindowOrNobody) {
    P<CFrameWindow> frame = makeFrame();
    P<IFolderDialog> dialog = createFolderDialog(String("Pick"));
    dialog->setParentWindow(frame.get());
    EXPECT_FALSE(dialog->show());
    P<testing::CForeignNativeWindow> foreign = newObject<testing::CForeignNativeWindow>();
    dialog->setOwnedParentWindow(foreign.get());
    EXPECT_FALSE(dialog->show());
    EXPECT_EQ(foreign.get(), dialog->getParentWindow().get());
    ASSERT_EQ(2u, responder.folderRequests.size());
    EXPECT_EQ(hwndOf(frame.get()), responder.folderRequests[0].owner);
    EXPECT_EQ(nullptr, responder.folderRequests[1].owner);
}

class CMessageBoxTest : public testing::CDialogFixture {};

TEST_F(CMessageBoxTest, ButtonSetsAndAnswersMapToTheToolkitsNumbering) {
    struct {
        int32_t buttons;
        UINT type;
        int answer;
        int32_t result;
    } cases[] = {
        {0, MB_OK, IDOK, 0},
        {1, MB_OKCANCEL, IDCANCEL, 1},
        {2, MB_YESNO, IDYES, 2},
        {2, MB_YESNO, IDNO, 3},
        {3, MB_YESNOCANCEL, IDCANCEL, 1},
        {4, MB_RETRYCANCEL, IDRETRY, 4},
        {5, MB_ABORTRETRYIGNORE, IDABORT, 1},
        {5, MB_ABORTRETRYIGNORE, IDIGNORE, 5},
        {9, MB_OK, IDOK, 0},
        // A box that could not be shown is a Cancel, never an OK.
        {3, MB_YESNOCANCEL, 0, 1},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        responder.messageBoxRequests.clear();
        P<IMessageBox> box =
            createMessageBox(String("Caption"), String("Text"), 1, cases[i].buttons);
        responder.messageBoxAnswers.push_back(cases[i].answer);
        EXPECT_EQ(-1, box->getResult()) << i;
        EXPECT_EQ(cases[i].result, box->show()) << i;
        EXPECT_EQ(cases[i].result, box->getResult()) << i;
        ASSERT_EQ(1u, responder.messageBoxRequests.size()) << i;
        EXPECT_EQ(MB_ICONQUESTION | cases[i].type, responder.messageBoxRequests[0].type) << i;
        EXPECT_EQ(L"Caption", responder.messageBoxRequests[0].caption) << i;
        EXPECT_EQ(L"Text", responder.messageBoxRequests[0].text) << i;
    }
}

TEST_F(CMessageBoxTest, IconsMapToTheirFlags) {
    const UINT expected[] = {MB_ICONINFORMATION, MB_ICONQUESTION, MB_ICONWARNING, MB_ICONERROR,
                             MB_ICONINFORMATION};
    for (int32_t icon = 0; icon < 5; ++icon)
        EXPECT_EQ(expected[icon], CMessageBox::typeOf(icon, 0)) << icon;
}

TEST_F(CMessageBoxTest, WithoutAResponderTheBoxAnswersCancel) {
    win32ui::setDialogResponder(nullptr);
    P<IMessageBox> box = createMessageBox(String("c"), String("t"), 0, 0);
    EXPECT_EQ(1, box->show());
}

TEST_F(CMessageBoxTest, TheOneCallFormSetsAParentOnlyWhenGiven) {
    P<CFrameWindow> frame = makeFrame();
    responder.messageBoxAnswers = {IDYES, IDNO};
    EXPECT_EQ(2, showMessageBox(frame.get(), String("c"), String("t"), 1, 2));
    EXPECT_EQ(3, showMessageBox(nullptr, String("c"), String("t"), 1, 2));
    ASSERT_EQ(2u, responder.messageBoxRequests.size());
    EXPECT_EQ(hwndOf(frame.get()), responder.messageBoxRequests[0].owner);
    EXPECT_EQ(nullptr, responder.messageBoxRequests[1].owner);
}

}  // namespace
}  // namespace peru::gui::win32
