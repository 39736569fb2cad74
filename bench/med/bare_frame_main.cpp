// med/bare_frame_main.cpp: the start-up benchmark's peer, a program that
// only shows a toolkit frame: on its first idle event it writes the line
// "first idle event" to stderr and ends.
#include <cstdio>

#include <wx/app.h>
#include <wx/frame.h>

namespace {

class CBareApp : public wxApp {
public:
    bool OnInit() override {
        m_frame = new wxFrame(nullptr, wxID_ANY, "bare frame");
        m_frame->Show();
        Bind(wxEVT_IDLE, &CBareApp::onFirstIdle, this);
        return true;
    }

private:
    void onFirstIdle(wxIdleEvent&) {
        Unbind(wxEVT_IDLE, &CBareApp::onFirstIdle, this);
        std::fputs("first idle event\n", stderr);
        m_frame->Close();
    }

    wxFrame* m_frame = nullptr;
};

}  // namespace

wxIMPLEMENT_APP(CBareApp);
