// The editor services object: without host providers a plain file dialog
// (answered here through the toolkit's dialog test hook) and no help; with a
// host dialog provider every argument reaches it.
#include "graphics/components/app.h"

#include <chrono>

#include <wx/filedlg.h>
#include <wx/testing.h>

#include "peru/p.h"
#include "support/gui_app.h"
#include "support/main_loop.h"
#include "support/temp_folder.h"

namespace graphics::components {
namespace {

class AppTest : public lumi_test::CGuiTest {};

/// Notes the dialog's start path and filter, then answers as a person would.
/// GTK's chooser selects a file only once it has read its folder, so the
/// selection is awaited first.
class CExpectFileDialog : public wxExpectModalBase<wxFileDialog> {
public:
    CExpectFileDialog(wxString& seenPath, wxString& seenFilter, int answer)
        : m_seenPath(seenPath), m_seenFilter(seenFilter), m_answer(answer) {}

protected:
    int OnInvoked(wxFileDialog* dialog) const override {
        peru::testing::runMainLoopUntil([&] { return !dialog->GetPath().empty(); },
                                        std::chrono::seconds(3));
        m_seenPath = dialog->GetPath();
        m_seenFilter = dialog->GetWildcard();
        return m_answer;
    }

private:
    wxString& m_seenPath;
    wxString& m_seenFilter;
    int m_answer;
};

TEST_F(AppTest, ThePlainDialogStartsAtTheGivenFileAndACancelGivesNothing) {
    peru::P<CApp> app = CApp::createApp();
    lumi_test::CTempFolder folder;
    const std::string file = folder.path() + "/picture.png";
    lumi_test::writeBytes(file, "png");
    const wxString start = wxString::FromUTF8(file);
    wxString seenPath, seenFilter;
    wxArrayString paths;
    paths.Add("left over");
    bool chosen = true;
    wxTEST_DIALOG(chosen = app->showFileDialog(paths, nullptr, "Open", "Pictures|*.png;*.jpg",
                                               start, false, 0, "graphics"),
                  CExpectFileDialog(seenPath, seenFilter, wxID_CANCEL));
    EXPECT_FALSE(chosen);
    EXPECT_TRUE(paths.empty());
    EXPECT_EQ(seenPath, start);
    EXPECT_EQ(seenFilter, "Pictures|*.png;*.PNG;*.jpg;*.JPG");
}

TEST_F(AppTest, AnsweredWithOkTheDialogGivesThePath) {
    peru::P<CApp> app = CApp::createApp();
    lumi_test::CTempFolder folder;
    folder.write("picture.png", "png");
    const wxString file = wxString::FromUTF8(folder.path("picture.png"));
    wxArrayString paths;
    wxString seenPath, seenFilter;
    bool chosen = false;
    wxTEST_DIALOG(chosen = app->showFileDialog(paths, nullptr, "Open", "*.png", file, false, 0,
                                               "graphics"),
                  CExpectFileDialog(seenPath, seenFilter, wxID_OK));
    EXPECT_TRUE(chosen);
    ASSERT_EQ(paths.size(), 1u);
    EXPECT_EQ(paths[0], file);
}

class CRecordingProviders : public peru::CObject,
                            public virtual IDialogProvider,
                            public virtual IHelpProvider {
public:
    bool showFileDialog(wxArrayString& paths, wxWindow* parent, const wxString& title,
                        const wxString& filter, const wxString& startPath, bool multiple,
                        long flags, const wxString& context) override {
        seen = wxString::Format("%p|%s|%s|%s|%d|%ld|%s", static_cast<void*>(parent), title, filter,
                                startPath, multiple ? 1 : 0, flags, context);
        paths.Add("/chosen");
        return true;
    }
    void showHelp(const wxString& topic) override { help = topic; }

    wxString seen;
    wxString help;
};

TEST_F(AppTest, HostProvidersGetEveryArgumentAndHelpExistsOnlyWithOne) {
    peru::P<CApp> app = CApp::createApp();
    EXPECT_FALSE(app->hasHelp());
    app->showHelp("graphics_edit_shape");  // nothing to show it with

    auto host = peru::newObject<CRecordingProviders>();
    app->setDialogProvider(host.get());
    app->setHelpProvider(host.get());
    wxArrayString paths;
    EXPECT_TRUE(app->showFileDialog(paths, nullptr, "Title", "*.png", "/start", true, 3, "graphics"));
    EXPECT_EQ(host->seen, wxString::Format("%p|Title|*.png|/start|1|3|graphics",
                                           static_cast<void*>(nullptr)));
    EXPECT_EQ(paths.size(), 1u);
    EXPECT_TRUE(app->hasHelp());
    app->showHelp("graphics_edit_shape");
    EXPECT_EQ(host->help, "graphics_edit_shape");
}

TEST(WithUpperCasePatternsTest, AddsTwinsOnlyWhereTheyDiffer) {
    const struct {
        const char* given;
        const char* expected;
    } cases[] = {
        {"Pictures|*.png;*.jpg", "Pictures|*.png;*.PNG;*.jpg;*.JPG"},
        {"A|*.png|B|*.bmp", "A|*.png;*.PNG|B|*.bmp;*.BMP"},
        {"*.tif", "*.tif;*.TIF"},
        {"All|*", "All|*"},
        {"Mixed|*.png;*.PNG", "Mixed|*.png;*.PNG"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(withUpperCasePatterns(c.given), c.expected) << c.given;
}

}  // namespace
}  // namespace graphics::components
