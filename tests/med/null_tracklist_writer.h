// A track-list writer that ignores everything, for tests that look at a few calls.
#pragma once

#include <wx/xml/xml.h>

#include "med/timeline/i_tracklist_writer.h"
#include "peru/object.h"

namespace lumi_test {

/// Every operation does nothing and answers empty; tests override what they record.
class CNullTracklistWriter : public peru::CObject, public virtual med::ITracklistWriter {
public:
    // Parameters are unnamed because nothing is kept: the file, cut list and times are dropped. A
    // test that wants to see a call overrides that one operation and inherits the rest.
    void addVideo(const wxFileName&, const CutList&, double, double, double, double, bool,
                  med::IExtraParams*) override {}
    void addPicture(const wxFileName&, double, double, double, double, const wxColour&, bool, bool,
                    bool, med::IExtraParams*) override {}
    // The plug-in item arrives as a reference to a smart pointer and is not copied, so this writer
    // does not prolong its life.
    void addTransition(const peru::P<med::CPluginItem>&, double, double, bool, bool,
                       int32_t) override {}
    void addMusic(const wxFileName&, double, double) override {}
    void addSubtitle(int32_t, graphics::CGraphicDocument&, double, double, double,
                     int32_t) override {}
    void addCredits(med::CCreditsWizardResult&, double, double, int32_t) override {}
    void addBlankItem(const med::CEmptyItemData&, double, double, double, bool) override {}
    void addMusicEffect(const wxFileName&, double, double, bool, const wxString&,
                        const wxString&) override {}
    void addRecording(const wxFileName&, double, double, bool, double) override {}
    void resetVideo(bool) override {}
    void resetAudio(bool) override {}
    // Stays 0.0 however many items were added, so code that positions items by the writer's
    // running length sees an empty timeline unless a test overrides this.
    double getDuration() const override { return 0.0; }
    // Gives an empty string, not an empty XML document, so the result cannot be parsed as XML.
    wxString toXmlText() override { return wxString(); }
    wxString getInfileText() override { return wxString(); }
    void setCreditsItems(const peru::P<med::CDynamicRowListBoxRowItem>&,
                         const peru::P<med::CDynamicRowListBoxRowItem>&) override {}
    void setMusicUnderCredits(bool, bool) override {}
    // There is no node to hand out. A test whose code walks or takes over the node must override
    // this.
    wxXmlNode* getInfileXmlNode() override { return nullptr; }
};

}  // namespace lumi_test
