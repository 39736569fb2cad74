// med/production/writers/dialog_preview_writers.cpp: each preview is written twice, once for
// its pictures and once for its sound, as the main window's show is.
#include "med/production/writers/dialog_preview_writers.h"

#include <functional>

#include "med/production/writers/tracklist_slideshow_xml_writer.h"
#include "med/shell/app_hooks.h"

namespace med {

namespace {

using TSampleWalk = std::function<void(CTracklistSlideshowXmlWriter& writer)>;

/// The video text of one walk and the audio text of a second one; `colour` is the
/// background of every picture when `fixedColour` is set.
template <class TTexts>
TTexts writeBothParts(bool fixedColour, const wxColour& colour, const TSampleWalk& walk) {
    TTexts texts;
    {
        auto video = peru::newObject<CTracklistSlideshowXmlWriter>(true, fixedColour, colour,
                                                                   false);
        walk(*video);
        video->resetAudio(true);
        texts.videoText = video->getInfileText();
    }
    auto audio = peru::newObject<CTracklistSlideshowXmlWriter>(true, fixedColour, colour, false);
    audio->resetVideo(true);
    walk(*audio);
    texts.audioText = audio->getInfileText();
    return texts;
}

}  // namespace

SKenBurnsPreviewTexts writeKenBurnsPreview(const SKenBurnsPreviewPicture& picture) {
    return writeBothParts<SKenBurnsPreviewTexts>(
        true, *wxWHITE, [&picture](CTracklistSlideshowXmlWriter& writer) {
            writer.addPicture(picture.file, picture.duration, 0.0, picture.duration,
                              picture.rotation, *wxWHITE, true, true, false,
                              picture.values.get());
        });
}

STransitionPreviewTexts writeTransitionPreview(const STransitionPreviewSample& sample) {
    using Sample = STransitionPreviewSample;
    return writeBothParts<STransitionPreviewTexts>(
        false, *wxBLACK, [&sample](CTracklistSlideshowXmlWriter& writer) {
            writer.addPicture(sample.firstPicture, Sample::kPictureLength, 0.0,
                              Sample::kPictureLength, 0.0, *wxBLACK, false, false, false,
                              nullptr);
            writer.addPicture(sample.secondPicture, Sample::kPictureLength,
                              Sample::kTransitionStart, Sample::kPictureLength, 0.0, *wxBLACK,
                              false, false, false, nullptr);
            writer.addTransition(sample.transition, Sample::kTransitionStart,
                                 Sample::kTransitionLength, false, false, 0);
        });
}

void registerDialogPreviewWriters() {
    SAppHooks& hooks = getAppHooks();
    hooks.writeKenBurnsPreview = &writeKenBurnsPreview;
    hooks.writeTransitionPreview = &writeTransitionPreview;
}

}  // namespace med
