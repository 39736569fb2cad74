// med/production/encode_wizard_fixture.h: the production wizard over a test
// application object, a fixture catalogue (file, portal, 4:3-only, 16:9-only
// and profile-less formats), a scripted disc writer and portal, and message
// boxes answered by the test.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/radiobut.h>
#include <wx/stattext.h>
#include <wx/wizard.h>
#include <wx/xrc/xmlres.h>

#include "med/app_test_folders.h"
#include "med/production/wizard/i_portal_login.h"
#include "med/production/wizard/slideshow_encode_wizard.h"
#include "med/profile/media_formats_reader.h"
#include "med/shell/i_anvil_handler.h"
#include "med/shell/movie_editor_app.h"
#include "med/widgets/skin_manager.h"
#include "peru/object.h"
#include "support/gui_app.h"

namespace med_test {

// Levels that give the calculator a size range for both aspects.
#define LUMI_WIZARD_LEVELS                                                                         \
    "<quality width=\"1024\" height=\"576\" quality=\"1.0\">"                                      \
    "<param name=\"maxbpp\" value=\"0.0782\"/></quality>"                                          \
    "<quality width=\"1024\" height=\"576\" quality=\"0.5\">"                                      \
    "<param name=\"minbpp\" value=\"0.0071\"/></quality>"
// One audio quality is enough for a profile; adjacent string literals join, so the macro can stand
// inside the catalogue text.
#define LUMI_WIZARD_AUDIO "<audio><quality bitrate=\"128\" quality=\"1\"/></audio>"

// The formats differ in what a wizard page must cope with. The first has two profiles, of which
// "Good" covers both aspects and "Small" only 16:9. The second is marked as a portal upload and
// names its uploader. The next two cover a single aspect each, and the last has no profile at all.
inline const char* const kWizardCatalogue =
    "<mediaformats>"
    "<format textid=\"fmt.file\" text=\"Video file\" icon=\"videodvdfile.png\""
    " toprighticon=\"bluray720.png\">"
    "<description text=\"For computers and players\"/>"
    "<param name=\"maxduration\" value=\"600\"/>"
    "<profile textid=\"prof.good\" text=\"Good\" extension=\"mp4\">"
    "<description text=\"Large and sharp\"/>"
    "<video><aspect type=\"16:9\">" LUMI_WIZARD_LEVELS "</aspect>"
    "<aspect type=\"4:3\">" LUMI_WIZARD_LEVELS "</aspect></video>" LUMI_WIZARD_AUDIO "</profile>"
    "<profile textid=\"prof.small\" text=\"Small\" extension=\"mkv\">"
    "<video><aspect type=\"16:9\">" LUMI_WIZARD_LEVELS "</aspect></video>" LUMI_WIZARD_AUDIO
    "</profile></format>"
    "<format textid=\"fmt.portal\" text=\"Video portal\" subtype=\"portalupload\">"
    "<param name=\"portaluploaderkey\" value=\"youtube\"/>"
    "<profile textid=\"prof.portal\" text=\"Portal\" extension=\"mp4\">"
    "<video><aspect type=\"16:9\">" LUMI_WIZARD_LEVELS "</aspect></video>" LUMI_WIZARD_AUDIO
    "</profile></format>"
    "<format textid=\"fmt.narrow\" text=\"Narrow\">"
    "<profile textid=\"prof.narrow\" text=\"Narrow\" extension=\"avi\">"
    "<video><aspect type=\"4:3\">" LUMI_WIZARD_LEVELS "</aspect></video>" LUMI_WIZARD_AUDIO
    "</profile></format>"
    "<format textid=\"fmt.wide\" text=\"Wide\">"
    "<profile textid=\"prof.wide\" text=\"Wide\" extension=\"mp4\">"
    "<video><aspect type=\"16:9\">" LUMI_WIZARD_LEVELS "</aspect></video>" LUMI_WIZARD_AUDIO
    "</profile></format>"
    "<format textid=\"fmt.empty\" text=\"No profiles\"/>"
    "</mediaformats>";

// A text that cannot be read fails the test with the reader's reason, but the function still
// returns, and the caller then holds a null catalogue.
inline peru::P<med::profile::IMediaFormats> readWizardCatalogue(const std::string& text) {
    std::string reason;
    peru::P<med::profile::IMediaFormats> catalogue = med::profile::readMediaFormats(text, reason);
    EXPECT_TRUE(catalogue) << reason;
    return catalogue;
}

/// Drives, their discs and speeds as the test sets them; the state lists
/// answer by drive index (0 beyond them).
class CFakeAnvilHandler : public peru::CObject, public virtual med::IAnvilHandler {
public:
    // The position in this list is the drive index that the other methods take.
    wxArrayString getDriveNames() override {
        wxArrayString names;
        for (const std::string& name : drives)
            names.Add(name);
        return names;
    }
    void rescanDrives() override { ++rescans; }
    void openTray(int32_t drive) override { openedTrays.push_back(drive); }
    void closeTray(int32_t) override {}
    wxString getLogText() override { return wxString(); }
    wxString getSystemInfoText() override { return wxString(); }
    // The number is passed on as the test set it. A drive without an entry in the list reports 0.
    int32_t getDvdDiscState(int32_t drive) override { return at(dvdStates, drive); }
    int32_t getBlurayDiscState(int32_t drive) override { return at(blurayStates, drive); }
    // The list holds integers, and any value but 0 reads as true.
    bool isDvd(int32_t drive) override { return at(dvds, drive); }
    bool isDualLayer(int32_t drive) override { return at(dualLayers, drive); }
    bool isCd(int32_t) override { return false; }
    bool isRewritable(int32_t) override { return false; }
    // Derived from the DVD state, so the two cannot contradict each other. With dvdStates {2, 1}
    // drive 0 is empty and drive 1 is not; drive 5 has no entry, reads as 0 and is not empty
    // either.
    bool isEmpty(int32_t drive) override { return at(dvdStates, drive) == 2; }
    // One figure serves for the free and for the writable bytes, whatever the drive.
    uint64_t getFreeBytesOnDisc(int32_t) override { return freeBytesOnDisc; }
    uint64_t getWritableBytes(int32_t) override { return freeBytesOnDisc; }
    void abortWriting() override {}
    int32_t getMaxTitleLength(int32_t) override { return 32; }
    // Every listed drive has the same speeds. An index outside the list gets an empty array, as a
    // drive without a usable speed would.
    wxArrayDouble getWriteSpeeds(int32_t drive) override {
        wxArrayDouble result;
        if (drive >= 0 && drive < static_cast<int32_t>(drives.size()))
            for (double speed : speeds)
                result.Add(speed);
        return result;
    }
    // Erasing and burning are refused at once and send no event to the handler. A test that needs
    // a burn sets realAnvil in the fixture.
    bool eraseDisc(int32_t, wxEvtHandler*, double) override { return false; }
    bool burnVideoTs(int32_t, const wxFileName&, wxEvtHandler*, double, const wxString&) override {
        return false;
    }
    bool burnBluray(int32_t, const wxFileName&, wxEvtHandler*, double, const wxString&) override {
        return false;
    }

    std::vector<std::string> drives;
    // These lists run parallel to drives and may be shorter; at() fills the gap with 0.
    std::vector<int32_t> dvdStates, blurayStates;
    std::vector<int32_t> dvds, dualLayers;
    std::vector<double> speeds;
    // Drive indexes in the order in which the trays were opened, repeats included.
    std::vector<int32_t> openedTrays;
    uint64_t freeBytesOnDisc = 0;
    int rescans = 0;

private:
    // Checks both ends of the range, so a negative index, such as one for no selection, is
    // answered with 0 as well.
    static int32_t at(const std::vector<int32_t>& values, int32_t drive) {
        return drive >= 0 && drive < static_cast<int32_t>(values.size()) ? values[drive] : 0;
    }
};

/// A portal whose login answers `answer` or raises.
class CFakePortal : public peru::CObject, public virtual med::IPortalLogin {
public:
    void setCallbackValue(int32_t, const wxString&) override {}
    // The login is counted before the exception, so a test sees the attempt even when it raised.
    bool authorize(int32_t) override {
        ++logins;
        if (raises)
            throw std::runtime_error("portal down");
        return answer;
    }
    bool answer = true;
    // Takes precedence over answer: when set, no answer is returned at all.
    bool raises = false;
    int logins = 0;
};

/// Keeps the message boxes and answers them from a queue (OK, or No for a
/// question, when it is empty).
class CTestEncodeWizard : public med::CSlideshowEncodeWizard {
public:
    using med::CSlideshowEncodeWizard::CSlideshowEncodeWizard;

    // Each entry reads "caption: text", in the order shown.
    std::vector<std::string> messages;
    // Taken from the front, one for each message box, and returned as they are, so they have to be
    // wxID_ values such as wxID_YES.
    std::deque<int> answers;
    /// Answers the save dialog (cancelled when unset).
    std::function<bool(const wxString& title, const wxString& defaultName, const wxString& folder,
                       const wxString& filter, wxFileName& chosen)>
        saveDialog;

protected:
    bool showSaveDialog(const wxString& title, const wxString& defaultName, const wxString& folder,
                        const wxString& filter, wxFileName& chosen) override {
        // The check comes first because calling an empty std::function throws.
        return saveDialog && saveDialog(title, defaultName, folder, filter, chosen);
    }
    // The message is recorded before it is answered, so boxes answered from the queue and by
    // default both appear in messages.
    int showMessage(const wxString& text, const wxString& caption, long style) override {
        messages.push_back(std::string(caption.utf8_str()) + ": " + std::string(text.utf8_str()));
        if (!answers.empty()) {
            int answer = answers.front();
            answers.pop_front();
            return answer;
        }
        // Either bit of wxYES_NO makes it a question. No is the cautious default: a test that
        // wants the wizard to go on has to queue its answer.
        return style & wxYES_NO ? wxID_NO : wxID_OK;
    }
};

// A test adjusts the fakes, calls make(), and then drives single pages with enter(), leave() and
// clickEntry() without running the wizard modally. The fakes stay reachable as members, so a test
// can change their answers and read their counters while the wizard exists.
class CEncodeWizardTest : public lumi_test::CGuiTest, public CAppTestFolders {
protected:
    void SetUp() override {
        // Temporary files and user data go into the test's own folder instead of the user's.
        environment.set("TMPDIR", folder.path("temp"));
        environment.set("XDG_DATA_HOME", folder.path("data"));
        // Loaded once from the shipped data: the toolkit checks a loaded
        // file again later, and each test's copy goes with its test.
        static const bool layoutLoaded = [] {
            // The initialiser of a static runs once for the whole program, and its result is kept.
            // If the load fails, each test stops at the assertion below, not only the first.
            wxXmlResource::Get()->InitAllHandlers();
            return wxXmlResource::Get()->Load(LUMI_PROGRAM_DATA_DIR "/skins/default/med.xrc");
        }();
        ASSERT_TRUE(layoutLoaded);
        // The skin, unlike the layout, is read from the folder that program() gives.
        skins = peru::newObject<med::CSkinManager>(
            wxFileName::DirName(wxString::FromUTF8(program("skins/default"))));
        app->setAspectRatio(1);
        // Defaults for all tests; a test may replace them before it calls make().
        anvil->drives = {"Drive A", "Drive B"};
        anvil->speeds = {4, 8, 16};
    }
    // Destroy() only schedules a top-level window for deletion. Pending events and one idle round
    // are processed here, so the wizard goes while the members it refers to are still alive. A
    // test that made no wizard skips the first step.
    void TearDown() override {
        if (wizard)
            wizard->Destroy();
        wxTheApp->ProcessPendingEvents();
        wxTheApp->ProcessIdle();
    }

    /// The client the wizard's login hands to the portal.
    med::SPortalClient portalClient{"id", "secret", "https://example.test/", "scope"};

    /// The wizard over the fixture's services, its pages made.
    CTestEncodeWizard& make(int32_t kind, double duration = 60,
                            const char* catalogue = kWizardCatalogue) {
        // Call make() once in a test: the fixture keeps one wizard pointer, and TearDown destroys
        // the wizard it holds.
        med::SEncodeWizardServices services;
        services.app = app.get();
        services.skins = skins.get();
        // A null catalogue text leaves the service empty, for tests of a wizard without formats.
        services.formats =
            catalogue ? readWizardCatalogue(catalogue) : peru::P<med::profile::IMediaFormats>();
        services.anvilHandler = realAnvil ? realAnvil : peru::P<med::IAnvilHandler>(anvil);
        // Each request hands out the same portal and is counted, so a test can tell a wizard that
        // never asked from one whose login failed.
        services.createPortal = [this]() -> peru::P<med::IPortalLogin> {
            ++portalsMade;
            return portal;
        };
        services.portalClient = portalClient;
        // Read at each call, so a test can change freeBytes after the wizard was made.
        services.freeSpace = [this](const wxString&) { return freeBytes; };
        wizard = new CTestEncodeWizard(nullptr, duration, kind, services);
        // The pages must exist before page() or find() can look them up.
        wizard->createPages();
        return *wizard;
    }

    med::CXrcHelpWizardPage* page(const char* name) { return wizard->findPageForTesting(name); }

    /// Sends the page-changing event of leaving `page`; true when allowed.
    bool leave(wxWizardPage* left, bool forward = true) {
        // The event starts out allowed and only a handler's veto changes that. It goes straight to
        // the page, so the wizard's current page stays the same.
        wxWizardEvent changing(wxEVT_WIZARD_PAGE_CHANGING, med::kEncodeWizardId, forward, left);
        left->GetEventHandler()->ProcessEvent(changing);
        return changing.IsAllowed();
    }
    bool leave(const char* name, bool forward = true) { return leave(page(name), forward); }
    /// Sends the page-changed event of entering `page`.
    void enter(const char* name) {
        wxWizardEvent changed(wxEVT_WIZARD_PAGE_CHANGED, med::kEncodeWizardId, true, page(name));
        page(name)->GetEventHandler()->ProcessEvent(changed);
    }
    /// Clicks the radio button of `entry` and lets the posted selection arrive.
    void clickEntry(med::CProfileFormatSelectionPanelBase* entry) {
        // The entries share this control id; the event object tells which one was clicked.
        wxCommandEvent click(wxEVT_RADIOBUTTON, XRCID("RadioButton"));
        click.SetEventObject(entry->getRadio());
        entry->getRadio()->GetEventHandler()->ProcessEvent(click);
        wxTheApp->ProcessPendingEvents();
    }
    /// Selects the format entry `key` as a click does.
    void chooseFormat(const wxString& key) {
        // A key that no entry has clicks nothing and reports nothing; tickedFormat() shows what is
        // selected.
        for (med::CProfileFormatSelectionPanelBase* entry : wizard->getFormatPanelsForTesting())
            if (entry->getKey() == key)
                clickEntry(entry);
    }
    std::vector<std::string> formatKeys() {
        std::vector<std::string> keys;
        for (med::CProfileFormatSelectionPanelBase* entry : wizard->getFormatPanelsForTesting())
            keys.push_back(std::string(entry->getKey().utf8_str()));
        return keys;
    }
    // Gives the key of the first ticked entry, or an empty string when none is ticked.
    std::string tickedFormat() {
        for (med::CProfileFormatSelectionPanelBase* entry : wizard->getFormatPanelsForTesting())
            if (entry->isTicked())
                return std::string(entry->getKey().utf8_str());
        return {};
    }
    // Null when the control is missing and also when it is of another type.
    template <class T> T* find(const char* name) {
        return dynamic_cast<T*>(wizard->FindWindow(XRCID(name)));
    }

    // The roots come from a base class, which is complete before this initialiser runs.
    peru::P<med::CMovieEditorApp> app = peru::newObject<med::CMovieEditorApp>(roots);
    peru::P<med::CSkinManager> skins;
    peru::P<CFakeAnvilHandler> anvil = peru::newObject<CFakeAnvilHandler>();
    /// When set, the wizard's binding in place of the scripted one.
    peru::P<med::IAnvilHandler> realAnvil;
    peru::P<CFakePortal> portal = peru::newObject<CFakePortal>();
    // One tebibyte, far above the needs of the short test shows. The cast comes before the shift,
    // as shifting a 32-bit 1 by 40 is undefined.
    std::optional<uint64_t> freeBytes = uint64_t(1) << 40;
    int portalsMade = 0;
    // Null until make(). The toolkit deletes the window after Destroy(), so this is a plain
    // pointer.
    CTestEncodeWizard* wizard = nullptr;
};

}  // namespace med_test
