// The fixture of the editor dialogs' tests: the toolkit, the layout file,
// the program's skin and a parent frame; clicks and slider moves sent as the
// controls send them.
#pragma once

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/slider.h>
#include <wx/xrc/xmlres.h>

#include "med/widgets/skin_manager.h"
#include "modal_answers.h"
#include "peru/p.h"
#include "support/gui_app.h"

namespace med_dialogs_test {

class CDialogTest : public lumi_test::CGuiTest {
protected:
    void SetUp() override {
        if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
            wxInitAllImageHandlers();
        static bool loaded = false;
        if (!loaded) {
            wxXmlResource::Get()->InitAllHandlers();
            ASSERT_TRUE(
                wxXmlResource::Get()->Load(LUMI_PROGRAM_DATA_DIR "/skins/default/med.xrc"));
            loaded = true;
        }
        m_skins = peru::newObject<med::CSkinManager>(
            wxFileName::DirName(LUMI_PROGRAM_DATA_DIR "/skins/default"));
        m_frame = new wxFrame(nullptr, wxID_ANY, "parent");
    }
    void TearDown() override { m_frame->Destroy(); }

    static void click(wxWindow& dialog, const char* button) {
        wxWindow* control = dialog.FindWindow(XRCID(button));
        ASSERT_NE(control, nullptr) << button;
        wxCommandEvent event(wxEVT_BUTTON, control->GetId());
        event.SetEventObject(control);
        control->GetEventHandler()->ProcessEvent(event);
    }
    static void clickButton(wxButton* button) {
        wxCommandEvent event(wxEVT_BUTTON, button->GetId());
        event.SetEventObject(button);
        button->GetEventHandler()->ProcessEvent(event);
    }
    /// Flips the box and sends its event, as a click does.
    static void toggle(wxWindow& dialog, const char* name) {
        auto* box = XRCCTRL(dialog, name, wxCheckBox);
        ASSERT_NE(box, nullptr) << name;
        box->SetValue(!box->GetValue());
        wxCommandEvent event(wxEVT_CHECKBOX, box->GetId());
        event.SetEventObject(box);
        event.SetInt(box->GetValue());
        box->GetEventHandler()->ProcessEvent(event);
    }
    /// Moves the slider and sends the thumb's event.
    static void slide(wxSlider* slider, int value) {
        slider->SetValue(value);
        wxScrollEvent event(wxEVT_SCROLL_THUMBTRACK, slider->GetId(), slider->GetValue());
        event.SetEventObject(slider);
        slider->GetEventHandler()->ProcessEvent(event);
    }

    peru::P<med::CSkinManager> m_skins;
    wxFrame* m_frame = nullptr;
    CModalAnswers m_answers;
};

}  // namespace med_dialogs_test
