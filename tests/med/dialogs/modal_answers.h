// Answers the modal windows that the editor's dialogs open (message boxes,
// colour and font dialogs through `med::getModalDialogs`, and the template
// name dialog through a modal dialog hook) without showing them: a headless
// run would hang on them. Message boxes are answered with OK and recorded;
// a colour or font dialog takes the test's choice and answers OK, or
// Cancel when the test set none.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <wx/modalhook.h>
#include <wx/textctrl.h>
#include <wx/xrc/xmlres.h>

#include "med/widgets/modal_dialogs.h"

namespace med_dialogs_test {

struct SMessage {
    std::string text;
    std::string caption;
    long style = 0;
};

class CModalAnswers : public wxModalDialogHook {
public:
    CModalAnswers() {
        Register();
        med::SModalDialogs& dialogs = med::getModalDialogs();
        dialogs.messageBox = [this](const wxString& text, const wxString& caption, long style,
                                    wxWindow*) {
            messages.push_back({text.utf8_string(), caption.utf8_string(), style});
            return int(wxOK);
        };
        dialogs.chooseColour = [this](wxWindow*, wxColourData& data) {
            ++colourDialogs;
            offeredCustomColours.clear();
            for (int i = 0; i < 16; ++i)
                offeredCustomColours.push_back(data.GetCustomColour(i));
            if (!colour)
                return false;
            data.SetColour(*colour);
            if (customColour0)
                data.SetCustomColour(0, *customColour0);
            return true;
        };
        dialogs.chooseFont = [this](wxWindow*, wxFontData& data) {
            ++fontDialogs;
            if (!font)
                return false;
            data.SetChosenFont(*font);
            data.SetColour(fontColour);
            return true;
        };
    }
    ~CModalAnswers() override {
        med::getModalDialogs() = med::SModalDialogs();
        Unregister();
    }

    std::vector<SMessage> messages;
    /// The colour chosen in the next colour dialogs, with custom colour 0.
    std::optional<wxColour> colour;
    std::optional<wxColour> customColour0;
    /// The font and colour chosen in the next font dialogs.
    std::optional<wxFont> font;
    wxColour fontColour = *wxBLACK;
    /// Typed into the "NameEdit" field of the next name dialogs, which then
    /// end with OK; without one they are cancelled.
    std::optional<wxString> name;
    int colourDialogs = 0;
    int fontDialogs = 0;
    /// The custom colours a colour dialog was opened with.
    std::vector<wxColour> offeredCustomColours;

protected:
    int Enter(wxDialog* dialog) override {
        if (auto* edit = wxDynamicCast(dialog->FindWindow(XRCID("NameEdit")), wxTextCtrl)) {
            if (!name)
                return wxID_CANCEL;
            edit->SetValue(*name);
            return wxID_OK;
        }
        return wxID_NONE;
    }
    void Exit(wxDialog*) override {}
};

}  // namespace med_dialogs_test
