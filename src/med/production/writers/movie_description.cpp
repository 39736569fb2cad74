// med/production/writers/movie_description.cpp: the two walks of the timeline into the
// slideshow writers.
#include "med/production/writers/movie_description.h"

#include "med/effects/extra_params_impl.h"
#include "med/effects/extra_params_value.h"
#include "med/effects/plugin_manager.h"
#include "med/music/music_manager.h"
#include "med/production/writers/i_movie_description_source.h"
#include "med/production/writers/tracklist_slideshow_xml_writer.h"
#include "med/row_list_box/dynamic_row_list_box_row_item.h"
#include "med/timeline/slide_duration.h"
#include "peru/cast.h"

namespace med {

// Turns the timeline, music and credits of a description source into movie description texts.
// `makeMovieDescription` walks the timeline twice, with a new writer for each walk, and strips one
// tracklist from each; `makeMovieDescriptionWithFade` keeps both lists in one writer. In each case
// the text is requested last, after everything has been handed to the writer.
peru::P<ITracklistWriter> createMovieDescriptionWriter(const CSlideDuration& settings,
                                                       bool isPreview) {
    return peru::newObject<CTracklistSlideshowXmlWriter>(
        isPreview, !settings.isBackgroundAutomaticColour(), settings.getBackgroundColour(),
        settings.isGlobalFadeInOut());
}

void makeMovieDescription(ISlideshowDescriptionSource& source, bool isPreview, wxString& videoText,
                          wxString& audioText) {
    {
        peru::P<ITracklistWriter> video = source.createMovieDescriptionWriter(isPreview);
        source.writeTracks(*video);
        // After the walk, so that the sounds it added go as well.
        video->resetAudio(true);
        videoText = video->getInfileText();
    }
    // The video list goes before the walk, so that the walk does not build the
    // pictures, subtitles and credits this part leaves out.
    peru::P<ITracklistWriter> audio = source.createMovieDescriptionWriter(isPreview);
    audio->resetVideo(true);
    source.writeTracks(*audio);
    source.getMusicManager().write(*audio);
    // Either item may be null, when the timeline has no credits at that end.
    audio->setCreditsItems(source.getCreditsItem(0), source.getCreditsItem(1));
    audioText = audio->getInfileText();
}

void makeMovieDescriptionWithFade(ISlideshowDescriptionSource& source, bool isPreview,
                                  wxString& text) {
    peru::P<ITracklistWriter> writer = source.createMovieDescriptionWriter(isPreview);
    source.writeTracks(*writer);
    if (source.getMusicManager().getItemCount() > 0) {
        // False empties the audio list but keeps it, so the music written next still has a list to
        // go to.
        writer->resetAudio(false);
        source.getMusicManager().write(*writer);
    }
    const peru::P<CPluginManager> plugins = source.getPluginManager();
    const peru::P<CPluginItem> fade = plugins ? plugins->getSpecialFilter100() : nullptr;
    if (source.isGlobalFadeInOut() && fade) {
        peru::P<IExtraParams> params = fade->getParams();
        auto* set = peru::query<CExtraParamsImpl>(params.get());
        auto* fadeIn =
            set ? peru::query<CExtraParamsStringValue>(set->find("fadein").get()) : nullptr;
        if (fadeIn) {
            // The value must be set before each `addTransition`, which writes the filter's
            // parameters into the new track; the two calls differ only in this value and their
            // times.
            fadeIn->setValue("true");
            writer->addTransition(fade, 0.0, 1.0, false, false, 100);
            fadeIn->setValue("false");
            // For a show of 60 s this fade starts at 59 and is 1.8 s long, so its track runs to
            // 60.8.
            writer->addTransition(fade, writer->getDuration() - 1.0, 1.8, false, false, 100);
        }
    }
    text = writer->toXmlText();
}

}  // namespace med
