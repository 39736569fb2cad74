// The disc production dialog's test environment under Xvfb: the layouts and
// the skin of the program data, a parent frame, pressing the dialog's one
// button, and pressing "&Close" once a run shows the dialog modally.
#pragma once

#include <functional>
#include <memory>

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/timer.h>
#include <wx/xrc/xmlres.h>

#include "med/production/status/moviedisc_encode_status_dialog.h"
#include "med/widgets/skin_manager.h"
#include "support/gui_app.h"

namespace med_test {

class CDiscDialogFixture : public lumi_test::CGuiTest {
protected:
    void SetUp() override {
        wxXmlResource::Get()->InitAllHandlers();
        ASSERT_TRUE(wxXmlResource::Get()->Load(LUMI_PROGRAM_DATA_DIR "/skins/default/med.xrc"));
        m_skins = peru::newObject<med::CSkinManager>(
            wxFileName::DirName(LUMI_PROGRAM_DATA_DIR "/skins/default"));
        m_frame = new wxFrame(nullptr, wxID_ANY, "parent");
    }
    void TearDown() override {
        m_closer.reset();
        m_frame->Destroy();
    }

    static void pressButton(wxDialog& dialog) {
        wxWindow* button = dialog.FindWindow(XRCID("AbortButton"));
        wxCommandEvent click(wxEVT_BUTTON, button->GetId());
        click.SetEventObject(button);
        button->GetEventHandler()->ProcessEvent(click);
    }
    /// Polls until `dialog` runs modally, calls `atEnd` and presses the
    /// button, which reads "&Close" by then.
    void pressCloseWhenModal(wxDialog& dialog, std::function<void()> atEnd = {}) {
        m_closer = std::make_unique<wxTimer>();
        m_closer->Bind(wxEVT_TIMER, [this, &dialog, atEnd](wxTimerEvent&) {
            if (!dialog.IsModal())
                return;
            m_closer->Stop();
            if (atEnd)
                atEnd();
            pressButton(dialog);
        });
        m_closer->Start(20);
    }

    peru::P<med::CSkinManager> m_skins;
    wxFrame* m_frame = nullptr;
    std::unique_ptr<wxTimer> m_closer;
};

}  // namespace med_test
