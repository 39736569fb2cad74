// med/transitions/transition_preview.cpp: the shared transition preview: its defaults,
// its panel and the delayed sample.
#include "med/transitions/transition_preview.h"

#include <exception>
#include <utility>

#include <wx/dc.h>
#include <wx/filesys.h>
#include <wx/sizer.h>

#include "med/effects/plugin_manager.h"
#include "med/shell/app_hooks.h"
#include "med/shell/movie_editor_app.h"
#include "med/widgets/skin_manager.h"
#include "moviedisc/preview/overlay_preview_panel.h"
#include "moviedisc/preview/wx_preview_error.h"
#include "peru/log_manager.h"
#include "peru/wxutil/wx_string.h"

namespace med {

namespace {

using moviedisc::wx::preview::CwxOverlayPreviewPanel;
using moviedisc::wx::preview::CwxPreviewPanel;

constexpr double kPreviewAspect = 16.0 / 9.0;
constexpr int kPreviewBorder = 2;
constexpr int kTransitionIconMargin = 10;

STransitionPreviewTexts writeWithRegisteredWriter(const STransitionPreviewSample& sample) {
    auto writer = getAppHooks().writeTransitionPreview;
    if (!writer) {
        logMissingHook("The slideshow writer");
        return STransitionPreviewTexts();
    }
    return writer(sample);
}

}  // namespace

bool isOfferedTransition(const CPluginItem& item) {
    return item.getUseOnly() == 0 || item.getUseOnly() == 2;
}

void drawTransitionIcon(wxDC& dc, const wxRect& area, const wxBitmap* icon) {
    if (!icon || !icon->IsOk())
        return;
    dc.DrawBitmap(*icon, area.x + area.width - icon->GetWidth() - kTransitionIconMargin,
                  area.y + area.height - icon->GetHeight() - kTransitionIconMargin, true);
}

STransitionPreviewServices withEditorDefaults(STransitionPreviewServices services) {
    if (!services.skins)
        services.skins = getSkinManager().get();
    if (!services.plugins || services.filterFolder.empty() || services.animationsFolder.empty() ||
        services.themesFolder.empty()) {
        const peru::P<CMovieEditorApp>& app = getMovieEditorApp();
        if (!services.plugins)
            services.plugins = app->getPluginManager();
        if (services.filterFolder.empty())
            services.filterFolder = wxFileSystem::FileNameToURL(app->getFilterFolder());
        if (services.animationsFolder.empty())
            services.animationsFolder = wxFileSystem::FileNameToURL(app->getAnimationsFolder());
        if (services.themesFolder.empty())
            services.themesFolder = wxFileSystem::FileNameToURL(app->getThemesFolder());
    }
    if (!services.writeSample)
        services.writeSample = &writeWithRegisteredWriter;
    if (!services.makePreviewPanel)
        services.makePreviewPanel = [](wxWindow* parent) {
            return new CwxOverlayPreviewPanel(parent, wxID_ANY);
        };
    if (!services.showEffectPreview)
        services.showEffectPreview = [](CwxPreviewPanel& panel,
                                        const STransitionEffectPreview& preview) {
            panel.showEffectPreview(preview.videoText, preview.audioText, preview.size,
                                    preview.filterFolder, preview.animationsFolder,
                                    preview.themesFolder);
        };
    return services;
}

CTransitionPreview::CTransitionPreview(wxWindow& owner, const STransitionPreviewServices& services)
    : m_services(withEditorDefaults(services)), m_timer(&owner, kTimerId) {}

CTransitionPreview::~CTransitionPreview() { m_timer.Stop(); }

CwxOverlayPreviewPanel*
CTransitionPreview::createPanel(wxWindow* placeholder,
                                moviedisc::wx::preview::IOverlayPainterListener* painter) {
    try {
        m_panel = m_services.makePreviewPanel(placeholder);
    } catch (const moviedisc::wx::preview::CwxPreviewError& error) {
        // Without a sound output the dialog still works; only the preview
        // is missing, and the log says why.
        peru::logException(u"med", error);
        return nullptr;
    }
    m_panel->stopPreview(false);
    m_panel->setBorder(kPreviewBorder);
    m_panel->setControlsAlwaysVisible(true);
    m_panel->setFrameDropAllowed(false);
    m_panel->setOverlayPainterListener(painter);
    m_panel->setLoop(true);
    m_panel->setAspectRatio(kPreviewAspect);
    if (!placeholder->GetSizer())
        placeholder->SetSizer(new wxBoxSizer(wxVERTICAL));
    placeholder->GetSizer()->Add(m_panel, 1, wxEXPAND | wxALL, 0);
    return m_panel;
}

void CTransitionPreview::stop() {
    m_timer.Stop();
    if (m_panel)
        m_panel->stop();
}

void CTransitionPreview::preview(const peru::P<CPluginItem>& item) {
    stop();
    if (!item)
        return;
    m_item = item;
    m_timer.StartOnce(kDelayMs);
}

void CTransitionPreview::onTimer() {
    if (!m_item && m_services.plugins)
        m_item = m_services.plugins->getSpecialTransition1();
    if (!m_panel || !m_item)
        return;
    STransitionPreviewSample sample;
    sample.firstPicture = m_services.skins->getResourcePath("preview_transition_first_image.jpg");
    sample.secondPicture = m_services.skins->getResourcePath("preview_transition_second_image.jpg");
    sample.transition = m_item;
    STransitionEffectPreview preview;
    try {
        const STransitionPreviewTexts texts = m_services.writeSample(sample);
        if (texts.videoText.empty())
            return;
        preview.videoText = texts.videoText;
        preview.audioText = texts.audioText;
        preview.size = wxSize(kWidth, kHeight);
        preview.filterFolder = m_services.filterFolder;
        preview.animationsFolder = m_services.animationsFolder;
        preview.themesFolder = m_services.themesFolder;
        m_panel->stop();
        m_services.showEffectPreview(*m_panel, preview);
    } catch (const peru::CException& error) {
        // A sample the engine refuses leaves the panel stopped; the dialog
        // goes on and the log keeps the reason.
        peru::logException(u"med", error);
        m_panel->stop();
    }
}

}  // namespace med
