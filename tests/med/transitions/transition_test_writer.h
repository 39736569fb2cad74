// The slideshow writer's stand-in for the transition previews: the sample's
// two pictures (each shown through the catalogue's picture animation) and
// the transition between them, written through the movie description's own
// classes; and a fixture with what every transition dialog test needs.
#pragma once

#include <string>
#include <vector>

#include <wx/filesys.h>

#include "med/dialogs/dialog_test_fixture.h"
#include "med/effects/plugin_item.h"
#include "med/effects/plugin_manager.h"
#include "med/transitions/transition_preview.h"
#include "moviedisc/infilexml/filter.h"
#include "moviedisc/infilexml/infile.h"
#include "moviedisc/infilexml/track.h"
#include "moviedisc/infilexml/uri.h"
#include "moviedisc/preview/overlay_preview_panel.h"
#include "moviedisc/preview/skin_manager.h"
#include "peru/wxutil/wx_string.h"
#include "support/paced_sink_device.h"

namespace med_transitions_test {

inline wxFileName programFolder(const char* name) {
    return wxFileName::DirName(LUMI_PROGRAM_DATA_DIR "/" + wxString(name));
}

/// The sample as the slideshow writer lays it out.
inline med::STransitionPreviewTexts writeSample(const med::STransitionPreviewSample& sample) {
    using namespace moviedisc::infilexml;
    auto infile = CInfile::create();
    peru::P<CVideoTracklist> video = infile->getVideoTracklist();
    video->setDuration(med::STransitionPreviewSample::kTransitionStart +
                       med::STransitionPreviewSample::kPictureLength);
    const auto addPicture = [&](const wxFileName& file, double start) {
        auto picture = peru::newObject<CFilter>(med::STransitionPreviewSample::kPictureLength,
                                                u"anim_picture.seq");
        picture->addParameter(peru::newObject<CUri>(
            u"first", wxutil::fromWxString(wxFileSystem::FileNameToURL(file))));
        picture->addFloatParameter(u"rotation", 0.0);
        picture->addStringParameter(u"color", u"#000000");
        auto track = CTrack::create(0, start, med::STransitionPreviewSample::kPictureLength);
        track->setItem(picture);
        video->addTrack(track);
    };
    addPicture(sample.firstPicture, 0.0);
    addPicture(sample.secondPicture, med::STransitionPreviewSample::kTransitionStart);
    auto transition = peru::newObject<CFilter>(
        med::STransitionPreviewSample::kTransitionLength,
        wxutil::fromWxString(med::getPluginSourceUriText(
            *sample.transition, programFolder("animations"), programFolder("filter"))));
    sample.transition->getParams()->addToFilter(*transition);
    auto track = CTrack::create(5, med::STransitionPreviewSample::kTransitionStart,
                                med::STransitionPreviewSample::kTransitionLength);
    track->setItem(transition);
    video->addTrack(track);
    med::STransitionPreviewTexts texts;
    texts.videoText = wxutil::toWxString(infile->getVideoXml());
    texts.audioText = wxutil::toWxString(infile->getAudioXml());
    return texts;
}

/// The dialogs' fixture: the shipped catalogue, the program's skin, a paced
/// sound sink for the preview panels, and a counting writer seam. Previews
/// are recorded, not played, unless `m_playPreviews` is set.
class CTransitionDialogTest : public med_dialogs_test::CDialogTest {
protected:
    void SetUp() override {
        CDialogTest::SetUp();
        moviedisc::wx::preview::getSkinManager()->setSkinFolder(programFolder("skins/wxpreview"));
        m_plugins =
            med::CPluginManager::create(programFolder("animations"), programFolder("filter"));
        ASSERT_TRUE(m_plugins->load());
        m_services.plugins = m_plugins.get();
        m_services.skins = m_skins.get();
        m_services.filterFolder = wxFileSystem::FileNameToURL(programFolder("filter"));
        m_services.animationsFolder = wxFileSystem::FileNameToURL(programFolder("animations"));
        m_services.themesFolder = wxFileSystem::FileNameToURL(programFolder("themes"));
        m_services.writeSample = [this](const med::STransitionPreviewSample& sample) {
            m_samples.push_back(sample);
            return writeSample(sample);
        };
        m_services.makePreviewPanel = [](wxWindow* parent) {
            auto device = peru::newObject<lumi_test::CPacedSinkDevice>(
                &lumi_test::monotonicSeconds, lumi_test::CPacedSinkDevice::cdFormat());
            moviedisc::wx::preview::SPlayerServices player{nullptr, device, nullptr, nullptr};
            return new moviedisc::wx::preview::CwxOverlayPreviewPanel(parent, wxID_ANY, &player);
        };
        m_services.showEffectPreview = [this](moviedisc::wx::preview::CwxPreviewPanel& panel,
                                              const med::STransitionEffectPreview& preview) {
            m_shown.push_back(preview);
            if (m_playPreviews)
                panel.showEffectPreview(preview.videoText, preview.audioText, preview.size,
                                        preview.filterFolder, preview.animationsFolder,
                                        preview.themesFolder);
        };
    }

    /// Sends `control` the command event a user's change sends, carrying
    /// `value`; the control itself is set by the caller.
    static void notify(wxWindow& control, wxEventType type, int value) {
        wxCommandEvent event(type, control.GetId());
        event.SetEventObject(&control);
        event.SetInt(value);
        control.GetEventHandler()->ProcessEvent(event);
    }

    /// The catalogue's items the dialogs offer, in catalogue order.
    std::vector<peru::P<med::CPluginItem>> offered() const {
        std::vector<peru::P<med::CPluginItem>> items;
        for (int i = 0; i < m_plugins->getItemCount(); ++i)
            if (med::isOfferedTransition(*m_plugins->getItemAt(i)))
                items.push_back(m_plugins->getItemAt(i));
        return items;
    }

    peru::P<med::CPluginManager> m_plugins;
    med::STransitionPreviewServices m_services;
    std::vector<med::STransitionPreviewSample> m_samples;
    std::vector<med::STransitionEffectPreview> m_shown;
    bool m_playPreviews = false;
};

}  // namespace med_transitions_test
