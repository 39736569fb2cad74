// The picture acquisition tests' surroundings: SANE's "test" backend in a
// private configuration folder, a loopback picture server, fixture pictures
// made by ImageMagick, and a dialog whose message boxes are recorded.
#pragma once

#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <glib.h>
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/image.h>
#include <wx/toplevel.h>

#include "graphics/components/acquire_image_dialog.h"
#include "graphics/components/app.h"
#include "graphics/components/i_dialog_provider.h"
#include "graphics/components/recent_images_manager.h"
#include "graphics/components/scan_manager.h"
#include "peru/net/win32/net_creators.h"
#include "peru/object.h"
#include "support/child_process.h"
#include "support/gui_app.h"
#include "support/main_loop.h"
#include "support/outside_tool.h"
#include "support/temp_folder.h"

namespace graphics::components::test {

/// SANE reads SANE_CONFIG_DIR once per process: one folder serves the whole
/// program. Its backend list names only "test"; options go to test.conf.
class CTestScanners {
public:
    static const std::string& folder() {
        // Removed when the program ends.
        struct SFolder : lumi_test::CTempFolder {
            SFolder() { setenv("SANE_CONFIG_DIR", path().c_str(), 1); }
        };
        static const SFolder made;
        return made.path();
    }
    static void setBackends(const std::string& list) { write("dll.conf", list); }
    /// The test backend's options, one "name value" per line.
    static void configure(const std::string& options) {
        setBackends("test\n");
        write("test.conf", "number_of_devices 2\nresolution 50\n" + options);
    }

private:
    static void write(const std::string& name, const std::string& text) {
        std::ofstream(folder() + "/" + name) << text;
    }
};

/// The picture server (picture_server.py) over a folder, on 127.0.0.1.
class CPictureServer {
public:
    /// Waits up to a minute for the server to listen (Python starts slowly
    /// on a busy machine).
    explicit CPictureServer(const std::string& folder) : CPictureServer(folder, {}) {}
    int port() const { return m_port; }
    std::string url(const std::string& path) const {
        return m_scheme + "://127.0.0.1:" + std::to_string(m_port) + path;
    }

protected:
    /// `tls`: the certificate and key files of an https server; empty for http.
    CPictureServer(const std::string& folder, const std::vector<std::string>& tls)
        : m_portFile(folder + (tls.empty() ? "/port" : "/tls-port")),
          m_scheme(tls.empty() ? "http" : "https"), m_process(command(folder, m_portFile, tls)) {
        for (int i = 0; i < 6000 && !std::filesystem::exists(m_portFile); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::ifstream(m_portFile) >> m_port;
    }

private:
    static std::vector<std::string> command(const std::string& folder, const std::string& portFile,
                                            const std::vector<std::string>& tls) {
        std::vector<std::string> arguments = {
            "python3",     "-S",    LUMI_ACQUIRE_TEST_DIR "/picture_server.py", "--folder", folder,
            "--port-file", portFile};
        if (tls.size() == 2)
            arguments.insert(arguments.end(), {"--tls-cert", tls[0], "--tls-key", tls[1]});
        return arguments;
    }

    std::string m_portFile;
    std::string m_scheme;
    lumi_test::CChildProcess m_process;
    int m_port = 0;
};

/// The picture server over https with a certificate for 127.0.0.1 signed by a
/// test authority that openssl makes in `folder` ("ca.pem" is the authority).
class CTlsPictureServer : public CPictureServer {
public:
    explicit CTlsPictureServer(const std::string& folder)
        : CPictureServer(folder, makeCertificates(folder)) {}
    static std::string authority(const std::string& folder) { return folder + "/ca.pem"; }

private:
    static std::vector<std::string> makeCertificates(const std::string& folder) {
        const std::string in = "cd '" + folder + "' && ";
        const auto made = lumi_test::runTool(
            in + "openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj '/CN=Test CA' "
                 "-keyout ca.key -out ca.pem 2>&1 && "
                 "openssl req -newkey rsa:2048 -nodes -subj '/CN=127.0.0.1' -keyout server.key "
                 "-out server.csr 2>&1 && printf 'subjectAltName=IP:127.0.0.1\\n' > san.ext && "
                 "openssl x509 -req -in server.csr -CA ca.pem -CAkey ca.key -CAcreateserial "
                 "-days 2 -extfile san.ext -out server.pem 2>&1");
        EXPECT_EQ(made.exitCode, 0) << made.output;
        return {folder + "/server.pem", folder + "/server.key"};
    }
};

/// Answers the file dialog with fixed paths.
class CFixedFileDialog : public peru::CObject, public virtual IDialogProvider {
public:
    bool showFileDialog(wxArrayString& paths, wxWindow*, const wxString&, const wxString&,
                        const wxString&, bool, long, const wxString&) override {
        ++calls;
        paths = answer;
        return !answer.empty();
    }
    wxArrayString answer;
    int calls = 0;
};

/// A fixture picture made by ImageMagick: `recipe` such as
/// "-size 200x120 gradient:red-blue".
inline std::string makePicture(const lumi_test::CTempFolder& folder, const std::string& name,
                               const std::string& recipe) {
    const std::string path = folder.path(name);
    const auto made = lumi_test::runTool("convert " + recipe + " '" + path + "' 2>&1");
    EXPECT_EQ(made.exitCode, 0) << made.output;
    return path;
}

/// "W H" of a picture file, by ImageMagick's identify.
inline std::string identifySize(const std::string& path) {
    return lumi_test::runTool("identify -format '%w %h' '" + path + "' 2>&1").output;
}

/// Runs `steps` on the acquisition dialog once it is modal. The dialog may run the main
/// loop before it is (the toolkit asks the clipboard's owner while it shows the dialog),
/// so a call queued before it opens could come too early and leave it open for good. A
/// dialog that never opens, or is still open 30 s after it did, is a failure, and the
/// open one is ended, so a test waits far less than its batch may.
inline void whenAcquireDialogIsModal(std::function<void(CAcquireImageDialog&)> steps) {
    struct SWatch {
        std::function<void(CAcquireImageDialog&)> steps;
        std::chrono::steady_clock::time_point deadline;
        const wxWindow* dialog = nullptr;  // compared, never used: it may be gone
    };
    auto* watch = new SWatch{std::move(steps),
                             std::chrono::steady_clock::now() + std::chrono::seconds(30)};
    g_timeout_add_full(
        G_PRIORITY_DEFAULT_IDLE, 10,
        [](gpointer data) -> gboolean {
            auto* watch = static_cast<SWatch*>(data);
            CAcquireImageDialog* modal = nullptr;
            for (wxWindow* window : wxTopLevelWindows)
                if (auto* dialog = dynamic_cast<CAcquireImageDialog*>(window);
                    dialog && dialog->IsModal() && (!watch->dialog || window == watch->dialog))
                    modal = dialog;
            const bool late = std::chrono::steady_clock::now() > watch->deadline;
            if (!watch->dialog && modal) {
                watch->dialog = modal;
                watch->deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
                // From the toolkit's own pending calls, as a click comes: its idle source
                // stays ready while the steps dispatch what is pending.
                wxTheApp->CallAfter([steps = watch->steps, modal] { steps(*modal); });
                return G_SOURCE_CONTINUE;
            }
            if (watch->dialog && !modal)
                return G_SOURCE_REMOVE;
            if (!late)
                return G_SOURCE_CONTINUE;
            if (modal) {
                ADD_FAILURE() << "the acquisition dialog was still open 30 s after the steps";
                modal->EndModal(wxID_CANCEL);
            } else {
                ADD_FAILURE() << "no acquisition dialog opened within 30 s";
            }
            return G_SOURCE_REMOVE;
        },
        watch, [](gpointer data) { delete static_cast<SWatch*>(data); });
}

/// A shown-or-not acquisition dialog over a parentless window, its messages
/// recorded, the file dialog answered by `m_files`.
class CAcquireTest : public lumi_test::CGuiTest {
protected:
    static void SetUpTestSuite() {
        CTestScanners::folder();
        CTestScanners::configure("");
        lumi_test::CGuiTest::SetUpTestSuite();
        wxInitAllImageHandlers();
        // The program registers the platform's network services at start.
        peru::net::win32::registerNetCreators();
    }
    void SetUp() override {
        getRecentImagesManager()->clearForTesting();
        m_files = peru::newObject<CFixedFileDialog>();
        getApp()->setDialogProvider(m_files.get());
        getScanManager()->setMessageBoxForTesting(record());
        m_dialog = new CAcquireImageDialog(nullptr, nullptr);
        m_dialog->setMessageBoxForTesting(record());
    }
    void TearDown() override {
        getApp()->setDialogProvider(nullptr);
        getScanManager()->setMessageBoxForTesting(nullptr);
        m_dialog->Destroy();
        peru::testing::drainMainLoop();
    }

    CScanManager::FMessageBox record() {
        return [this](const wxString& text, const wxString&, long, wxWindow*) {
            m_messages.push_back(text);
            return wxOK;
        };
    }
    /// Clicks `button` as the toolkit would.
    static void press(wxButton* button) {
        wxCommandEvent click(wxEVT_BUTTON, button->GetId());
        click.SetEventObject(button);
        button->GetEventHandler()->ProcessEvent(click);
    }
    /// A tool of the dialog's tool bar.
    void tool(int id) {
        wxCommandEvent click(wxEVT_MENU, id);
        m_dialog->GetEventHandler()->ProcessEvent(click);
    }
    /// Runs the dialog; `steps` run inside its modal loop and end it.
    wxBitmap* runDialog(std::function<void()> steps) {
        whenAcquireDialogIsModal([steps](CAcquireImageDialog&) { steps(); });
        return m_dialog->acquireImage();
    }
    wxButton* button(int index) const { return m_dialog->getButtonForTesting(index); }

    static constexpr int kClipboard = 0, kInternet = 1, kFile = 2, kScanner = 3, kSource = 4,
                         kReady = 6, kCancel = 7;

    lumi_test::CTempFolder m_folder;
    peru::P<CFixedFileDialog> m_files;
    CAcquireImageDialog* m_dialog = nullptr;
    std::vector<wxString> m_messages;
};

}  // namespace graphics::components::test
