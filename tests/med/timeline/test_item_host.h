// med/timeline/test_item_host.h: the track list box as the timeline items
// and the resolver see it: a skin over the program's default skin, its own
// resolver, and the resolver's events recorded and handled as the box does.
#pragma once

#include <string>
#include <vector>

#include <wx/app.h>
#include <wx/event.h>
#include <wx/utils.h>

#include "med/media/movie_disc_handler.h"
#include "med/row_list_box/dynamic_row_list_box_row_item.h"
#include "med/timeline_items/i_track_list_box_item_host.h"
#include "med/timeline_items/track_list_box_item_resolver_command_event.h"
#include "med/timeline_items/track_list_box_picture_item.h"
#include "med/timeline_items/track_list_box_video_item_resolver.h"
#include "med/widgets/skin_manager.h"
#include "peru/p.h"

namespace med::test {

/// Handles 6543 (applies the result) and 6551 (marks the picture, lists its
/// file) like the track list box, and counts 6552 as the main window would.
class CTestItemHost : public wxEvtHandler, public ITrackListBoxItemHost {
public:
    explicit CTestItemHost(CTrackListBoxVideoItemResolver::SSources sources)
        : m_skin(peru::newObject<CSkinManager>(
              wxFileName::DirName(LUMI_PROGRAM_DATA_DIR "/skins/default"))) {
        m_resolver = peru::newObject<CTrackListBoxVideoItemResolver>(this, std::move(sources));
        m_resolver->setIdleHandler(this);
        Bind(EVT_TRACK_LIST_BOX_RESOLVER, &CTestItemHost::onResolved, this);
        Bind(EVT_MED_POSTED_COMMAND, [this](wxCommandEvent& event) {
            if (event.GetId() == kResolverIdleCommand)
                ++idleEvents;
        });
    }
    ~CTestItemHost() override { m_resolver->shutdown(5000); }

    CTrackListBoxVideoItemResolver* getItemResolver() override { return m_resolver.get(); }
    CSkinManager& getSkin() override { return *m_skin; }
    double getAspectRatioValue() const override { return 16.0 / 9.0; }
    int getDisplayWidth() const override { return 640; }
    void refreshItems() override { ++refreshes; }
    void removeItem(CDynamicRowListBoxRowItem* item) override { removed.push_back(item); }
    CMovieDiscHandler* getMovieDiscHandler() override { return engine.get(); }
    CKVRVideoManager* getVideoManager() override { return nullptr; }
    void writeLog(const wxString& text) override { log.push_back(text.ToStdString()); }

    /// Runs the toolkit until `done` or about `milliseconds` passed.
    template <class F>
    bool pumpUntil(F done, int milliseconds = 20000) {
        for (int waited = 0; waited < milliseconds; waited += 5) {
            wxTheApp->ProcessPendingEvents();
            if (done())
                return true;
            wxMilliSleep(5);
        }
        return done();
    }

    struct SResult {
        CTrackListBoxVideoItem* item;
        std::vector<double> times;
    };
    std::vector<SResult> results;
    std::vector<CTrackListBoxVideoItem*> failed;
    std::vector<CDynamicRowListBoxRowItem*> removed;
    std::vector<std::string> log;
    int idleEvents = 0;
    /// The movie engine clips are opened with; none unless a test sets one.
    peru::P<CMovieDiscHandler> engine;
    int refreshes = 0;

private:
    void onResolved(CTrackListBoxItemResolverCommandEvent& event) {
        peru::P<CTrackListBoxVideoItem> item = event.getItem();
        if (event.GetId() == kPictureFailedCommand) {
            failed.push_back(item.get());
            if (auto* picture = toTrackListBoxPictureItem(item.get())) {
                picture->markLoadFailed();
                m_resolver->addFailedFile(picture->getFileName().GetFullPath());
            }
            return;
        }
        SResult result{item.get(), {}};
        for (int i = 0; i < event.getThumbnailCount(); ++i)
            result.times.push_back(event.getTime(i));
        results.push_back(result);
        item->applyResolvedData(event);
    }

    peru::P<CSkinManager> m_skin;
    peru::P<CTrackListBoxVideoItemResolver> m_resolver;
};

}  // namespace med::test
