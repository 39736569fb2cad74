// The local copy dialog under Xvfb, copying items of a "remote" test file system (served
// from local files) into a folder.
#include "med/media/local_file_copy_dialog.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/gauge.h>
#include <wx/stattext.h>

#include "med/media/med_layouts.h"
#include "med/remote_test_files.h"
#include "peru/array.h"
#include "peru/cast.h"
#include "peru/uri.h"
#include "peru/win32/file_system_paths.h"
#include "peru/wxutil/wx_string.h"
#include "support/gui_app.h"
#include "support/temp_folder.h"

namespace {

using peru::IURI;
using peru::P;

/// Records the items bar at each file's first report; cancels during file cancelAt.
class CRecordingDialog : public med::CLocalFileCopyDialog {
public:
    // cancelAt counts files from 1 in the order of their first reports; -1 never matches, so such
    // a dialog runs to the end.
    CRecordingDialog(int cancelAt) : CLocalFileCopyDialog(nullptr), m_cancelAt(cancelAt) {}
    // A file can report many times, so a new entry is made only when the name changes. The bar and
    // label are read before the base class handles the report and so show what was set before it.
    // Cancelling also comes before the base call, so the base class handles that same report with
    // the cancel already requested.
    bool onProgress(const peru::String& name, uint64_t done, uint64_t total) override {
        std::string file = wxutil::toWxString(name).utf8_string();
        if (files.empty() || files.back() != file) {
            files.push_back(file);
            bars.push_back(getItemsBarForTesting()->GetValue());
            labels.push_back(getItemsLabelForTesting()->GetLabel().utf8_string());
        }
        if (int(files.size()) == m_cancelAt)
            cancelForTesting();
        return CLocalFileCopyDialog::onProgress(name, done, total);
    }
    std::vector<std::string> files, labels;
    std::vector<int> bars;

private:
    int m_cancelAt;
};

class CLocalFileCopyDialogTest : public lumi_test::CGuiTest {
protected:
    // The layouts are loaded before a test creates its dialog. The list holds one local file at
    // index 0 and three remote ones at 1 to 3, an order on which the index checks in the tests
    // depend.
    void SetUp() override {
        medtest::loadMedLayoutsOnce();
        temp.write("far_one.mp3", std::string(200000, '1'));
        temp.write("far_two.mp3", std::string(70000, '2'));
        temp.write("far_three.mp3", std::string(1000, '3'));
        temp.write("here.mp3", "h");
        peru::newArray(items);
        items->add(temp.uri("here.mp3").get());
        for (const char* name : {"far_one.mp3", "far_two.mp3", "far_three.mp3"})
            items->add(remote(name).get());
    }
    P<IURI> remote(const std::string& name) {
        return med_test::CRemoteFileSystem::uriOf(temp.path(name));
    }
    // Reads the list as it stands now, so calls before and after a copy show whether the item was
    // replaced.
    std::string textAt(int index) {
        return wxutil::toWxString(peru::query<IURI>(items->get(index))->toUTF8String())
            .utf8_string();
    }
    lumi_test::CTempFolder temp;
    P<peru::IArray> items;
    med_test::CRemoteFileSystem m_remote;
};

TEST_F(CLocalFileCopyDialogTest, CopiesForeignItemsAndReplacesThem) {
    auto* dialog = new CRecordingDialog(-1);
    EXPECT_TRUE(dialog->copyToLocalFolder(temp.uri("local/").get(), items.get()));
    // Only the three remote items count, not all four: 0, 1 and 2 finished files of 3 give 0, 33
    // and 66, with the fraction dropped. The labels name the file in progress, so they begin at 1
    // while the bar is still at 0.
    EXPECT_EQ((std::vector<int>{0, 33, 66}), dialog->bars);
    EXPECT_EQ((std::vector<std::string>{"1 of 3 files copied", "2 of 3 files copied",
                                        "3 of 3 files copied"}),
              dialog->labels);
    // Top-level windows are ended with Destroy() rather than delete, because wxWidgets may still
    // have events pending for them.
    dialog->Destroy();
    EXPECT_EQ(textAt(0), wxutil::toWxString(temp.uri("here.mp3")->toUTF8String()).utf8_string());
    // Searching backwards from position 0 can match only at the start, so a result of 0 means that
    // the text begins with "file:".
    for (int i = 1; i < 4; ++i)
        EXPECT_EQ(0u, textAt(i).rfind("file:", 0)) << textAt(i);
    EXPECT_EQ(std::string(200000, '1'), temp.read("local/far_one.mp3"));
    EXPECT_EQ(std::string(1000, '3'), temp.read("local/far_three.mp3"));
}

TEST_F(CLocalFileCopyDialogTest, CancelKeepsTheOriginalsOfUncopiedItems) {
    const std::string second = textAt(2);
    auto* dialog = new CRecordingDialog(2);
    // The cancel falls in the second remote file. The first is already copied and replaced, the
    // second keeps its old address and leaves no partial file, and the third is never begun.
    EXPECT_FALSE(dialog->copyToLocalFolder(temp.uri("local/").get(), items.get()));
    dialog->Destroy();
    EXPECT_EQ(0u, textAt(1).rfind("file:", 0));
    EXPECT_EQ(second, textAt(2));
    EXPECT_EQ(0u, textAt(3).rfind("remote:", 0));
    EXPECT_FALSE(temp.exists("local/far_two.mp3"));
}

TEST_F(CLocalFileCopyDialogTest, FilesOnlyNeedNoCopyAndAnEmptyFileIsComplete) {
    peru::newArray(items);
    items->add(temp.uri("here.mp3").get());
    auto* dialog = new CRecordingDialog(-1);
    EXPECT_TRUE(dialog->copyToLocalFolder(temp.uri("local/").get(), items.get()));
    // With nothing to copy, the call succeeds without showing the dialog or reporting progress.
    EXPECT_FALSE(dialog->IsShown());
    EXPECT_TRUE(dialog->files.empty());
    // A file of no bytes shows as complete rather than dividing by zero.
    EXPECT_TRUE(dialog->onProgress(peru::String("empty.mp3"), 0, 0));
    EXPECT_EQ(100, dialog->getBytesBarForTesting()->GetValue());
    dialog->Destroy();
}

}  // namespace

namespace {

TEST_F(CLocalFileCopyDialogTest, ItemNamedOutOfTheFolderIsCopiedInsideIt) {
    temp.write("evil.mp3", "evil");
    // The escaped slash keeps "..%2Fevil.mp3" a single name in the address. Decoded and joined to
    // "local/" it would be "local/../evil.mp3", one level above the target folder.
    std::string text = "remote:" + temp.path("far") + "/..%2Fevil.mp3";
    peru::newArray(items);
    items->add(peru::makeURI(peru::String(text.c_str())).get());
    auto* dialog = new CRecordingDialog(-1);
    EXPECT_TRUE(dialog->copyToLocalFolder(temp.uri("local/").get(), items.get()));
    dialog->Destroy();
    // The folder's text ends in a slash, so the prefix check can't be met by a neighbour whose
    // name merely starts with "local".
    const std::string folder = wxutil::toWxString(temp.uri("local/")->toUTF8String()).utf8_string();
    EXPECT_EQ(0u, textAt(0).rfind(folder, 0)) << textAt(0);
    EXPECT_EQ(std::string::npos, textAt(0).find("..")) << textAt(0);
    EXPECT_EQ("evil", temp.read("evil.mp3"));
}

}  // namespace
