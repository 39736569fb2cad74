// med/project/project_state_apply.cpp: making the toolkit parts of a read project, then
// the replacement of the editor's content in the order the file lists it.
#include "med/project/project_state_apply.h"

#include <fstream>
#include <string>

#include "graphics/base64_resources.h"
#include "graphics/graphic_container.h"
#include "med/core/error.h"
#include "med/credits/credits_wizard_result.h"
#include "med/effects/plugin_item.h"
#include "med/effects/text_effect.h"
#include "med/media/movie_disc_handler_movie_info.h"
#include "med/music/music_item.h"
#include "med/music/music_manager.h"
#include "med/recording/recording_manager.h"
#include "med/shell/movie_editor_app.h"
#include "med/shell/registry_settings.h"
#include "med/timeline/track_list_box.h"
#include "med/timeline_items/empty_item_data.h"
#include "med/timeline_items/track_list_box_credits_item.h"
#include "med/timeline_items/track_list_box_music_item.h"
#include "med/timeline_items/track_list_box_picture_item.h"
#include "med/timeline_items/track_list_box_subtitle_item.h"
#include "med/timeline_items/track_list_box_video_clip_item.h"
#include "med/timeline_items/track_list_box_video_transition_item.h"
#include "peru/exception.h"
#include "peru/win32/os/temp_file.h"
#include "peru/win32/os/whole_file.h"
#include "peru/wxutil/wx_string.h"

namespace med {
namespace {

/// The toolkit objects of a state, made before anything of the editor changes.
struct SPreparedProject {
    // Filled by `prepare` in track order, with no gap for a track of this kind, since `addTracks`
    // finds each entry by counting and not by a key. The same holds for `transitions` and `clips`.
    std::vector<peru::P<CCreditsWizardResult>> credits;  // one per credits track
    std::vector<peru::P<CAnimationItem>> transitions;    // one per transition track
    std::vector<peru::P<CMovieDiscHandlerMovieInfo>> clips;  // one per clip track
    // Same length and order as the state's subtitles; `addSubtitles` uses one index for both.
    std::vector<peru::P<graphics::CGraphicDocument>> subtitles;
    // Not parallel to the state's music: files that give no valid item are left out, so never pair
    // the two by index.
    std::vector<peru::P<CMusicItem>> music;
    // This and `recordingItems` both run parallel to the state's recordings. A recording without a
    // music item still has a null entry there.
    std::vector<wxFileName> recordingCopies;
    std::vector<peru::P<CMusicItem>> recordingItems;
    /// The subtitles' document size; asking for it involves the engine.
    wxRect2DDouble preview;
};

// Builds the wizard result from its XML element. A `CError` leaves with its own code, while
// another `peru::CException` becomes a `kProjectXmlError` with the same text, so the caller meets
// one error type for a broken element.
peru::P<CCreditsWizardResult> makeCredits(const wxXmlNode& node) {
    peru::P<CCreditsWizardResult> result;
    CCreditsWizardResult::create(result);
    try {
        result->readXml(&node);
    } catch (const CError&) {
        throw;
    } catch (const peru::CException& error) {
        throw CError(kProjectXmlError, wxutil::toWxString(error.getText()));
    }
    return result;
}

// Reads one subtitle document, translating exceptions as `makeCredits` does. The store is fully
// set up before `readXml`, because that call is handed the store and works with the settings it
// has by then.
peru::P<graphics::CGraphicDocument> makeDocument(const wxXmlNode& node,
                                                 SProjectTargets& targets) {
    peru::P<graphics::CGraphicDocument> document = graphics::CGraphicDocument::create();
    peru::P<graphics::CBase64Resources> store = peru::newObject<graphics::CBase64Resources>();
    store->setLinkFiles(true);
    // Without a factory the store is left with its own way of making rich text buffers.
    if (targets.textFactory)
        store->setRichTextBufferFactory(targets.textFactory.get());
    try {
        document->readXml(&node, store.get());
    } catch (const CError&) {
        throw;
    } catch (const peru::CException& error) {
        throw CError(kProjectXmlError, wxutil::toWxString(error.getText()));
    }
    return document;
}

/// The recording's copy in the project's new temporary folder; a copy of the
/// same name there is the same project's and stays. The copy is made without
/// following a link at its place.
wxFileName copyRecording(const wxString& source, const wxFileName& folder) {
    // Only the file name is taken from the source, so "show/recs/one.wav" ends up as "one.wav"
    // directly in `folder`.
    const wxFileName copy(folder.GetFullPath(), wxFileName(source).GetFullName());
    const std::string target = std::string(copy.GetFullPath().utf8_str());
    // The folder has to exist before the file is created in it. The result is not looked at here;
    // a folder that could not be made shows up as a failed creation on the next step.
    peru::win32::os::makePrivateFolder(std::string(folder.GetFullPath().utf8_str()));
    // Gives 0 when this call made the file, otherwise an error number. Mode 0600 lets only the
    // owner read and write the copy.
    const int created = peru::win32::os::createNewFile(target, 0600);
    if (created == EEXIST)
        return copy;
    std::string bytes;
    if (created != 0 || !peru::win32::os::readWholeFile(std::string(source.utf8_str()), bytes))
        throw CError(kFileNotFoundError, source);
    std::ofstream out(target, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
    // The flush brings out errors of bytes still buffered, and the test also catches an open or
    // write that failed earlier. The partial file is removed because a later call would meet
    // `EEXIST` and take it for a finished copy.
    if (!out.flush()) {
        peru::win32::os::removeFile(target);
        throw CError(kFileNotFoundError, source);
    }
    return copy;
}

/// What stands in for a transition the catalogue no longer has, so that the others keep
/// their places between the slides: the show's single transition, else the first
/// installed one of its random list, else the crossfade; the same at every opening.
peru::P<CAnimationItem> standInTransition(const SProjectState& state,
                                          const SProjectTargets& targets) {
    // The order of adding is the order of preference. With an empty "transition" setting and the
    // random list a, b, of which only b is installed, the loop skips the empty id, gets null for a
    // and returns b.
    wxArrayString candidates;
    candidates.Add(state.settings.getSetting("transition"));
    for (const wxString& id : state.settings.getSettingList("randomplugins"))
        candidates.Add(id);
    candidates.Add("med.plugins.transition.crossfade");
    for (const wxString& id : candidates)
        if (peru::P<CAnimationItem> found = id.empty() ? nullptr : targets.findTransition(id))
            return found;
    // Reached when not even the crossfade is installed; the track then stays without a transition.
    return nullptr;
}

// Does the work that may raise while the timeline still holds the old project. It only reads the
// state, and the results are matched to it later by order, so `addTracks` and `addSubtitles` must
// be given the same state.
SPreparedProject prepare(const SProjectState& state, SProjectTargets& targets) {
    SPreparedProject prepared;
    for (const SProjectTrack& track : state.tracks) {
        if (track.kind == SProjectTrack::kCredits) {
            prepared.credits.push_back(makeCredits(*track.credits));
        } else if (track.kind == SProjectTrack::kTransition) {
            peru::P<CAnimationItem> plugin =
                targets.findTransition ? targets.findTransition(track.transitionId) : nullptr;
            // `standInTransition` calls `findTransition` without testing it, so this check has to
            // stay in front of it.
            if (!plugin && targets.findTransition)
                plugin = standInTransition(state, targets);
            // A null plugin is stored as well; leaving it out would shift each later transition to
            // the wrong place.
            prepared.transitions.push_back(plugin);
        } else if (track.kind == SProjectTrack::kVideo) {
            // The engine may raise here; the timeline is not touched yet.
            prepared.clips.push_back(CTrackListBoxVideoClipItem::readMediaInfo(
                *targets.trackList, wxFileName(track.path), nullptr));
        }
    }
    for (const SProjectSubtitle& subtitle : state.subtitles)
        prepared.subtitles.push_back(makeDocument(*subtitle.document, targets));
    prepared.preview = targets.trackList->getApp().getPreviewSize();
    for (const SProjectMusic& music : state.music) {
        peru::P<CMusicItem> item =
            targets.makeMusicItem ? targets.makeMusicItem(wxFileName(music.path), music.volume)
                                  : nullptr;
        // The validity test drops unusable files here, before the old music list is cleared.
        if (item && item->isValid())
            prepared.music.push_back(item);
    }
    for (const SProjectRecording& recording : state.recordings) {
        const wxFileName copy = copyRecording(recording.path, targets.recordingCopyFolder);
        prepared.recordingCopies.push_back(copy);
        // Pushed even when null, to keep the index in step with `recordingCopies`.
        prepared.recordingItems.push_back(
            targets.makeMusicItem ? targets.makeMusicItem(copy, recording.volume) : nullptr);
    }
    return prepared;
}

// Inserts the tracks in document order, taking the prepared objects with one cursor per kind. For
// picture, transition, credits, transition, the transitions use entries 0 and 1 and the credits
// entry 0.
void addTracks(const SProjectState& state, SPreparedProject& prepared, CTrackListBox& box) {
    size_t credits = 0, transitions = 0, clips = 0;
    for (const SProjectTrack& track : state.tracks) {
        switch (track.kind) {
        case SProjectTrack::kPicture: {
            peru::P<CTrackListBoxPictureItem> picture =
                track.missing ? box.addMissingPicture(wxFileName(track.path), track.duration, -1)
                              : box.addPicture(wxFileName(track.path), track.duration, -1, true);
            // Pictures have no cursor, so skipping one disturbs nothing after it.
            if (!picture)
                break;
            picture->setRotation(track.rotation);
            picture->setAutoresizable(track.autoresizable);
            if (track.kenBurns)
                picture->setKenBurnsEffect(track.kenBurns);
            break;
        }
        case SProjectTrack::kVideo:
            // The cursor advances while the arguments are evaluated, so it moves on even if the
            // box returns no clip.
            if (peru::P<CTrackListBoxVideoClipItem> clip = box.addVideoClipWithInfo(
                    wxFileName(track.path), track.startTime, track.duration,
                    prepared.clips[clips++]))
                clip->setCuts(track.cuts);
            break;
        case SProjectTrack::kTransition:
            // The increment sits in the condition so that a null entry is also consumed.
            if (peru::P<CAnimationItem> plugin = prepared.transitions[transitions++]) {
                if (peru::P<CTrackListBoxVideoTransitionItem> item =
                        box.addTransition(plugin, track.duration)) {
                    item->setAutoresizable(track.autoresizable);
                    item->setManualTransition(track.manualTransition);
                }
            }
            break;
        case SProjectTrack::kCredits:
            box.addCredits(prepared.credits[credits++], track.duration);
            break;
        case SProjectTrack::kBlank: {
            peru::P<CEmptyItemData> data = peru::newObject<CEmptyItemData>();
            data->setColour(wxColour(track.colourText));
            data->setKind(track.blankKind);
            // The box returns the general row type; the autoresizable flag exists on the common
            // item, hence the cast.
            if (peru::P<CDynamicRowListBoxRowItem> blank =
                    box.addBlankItem(data, track.duration, -1))
                if (auto* common = dynamic_cast<CTrackListBoxCommonItem*>(blank.get()))
                    common->setAutoresizable(track.autoresizable);
            break;
        }
        }
    }
}

void addSubtitles(const SProjectState& state, SPreparedProject& prepared, CTrackListBox& box) {
    for (size_t i = 0; i < state.subtitles.size(); ++i) {
        const SProjectSubtitle& read = state.subtitles[i];
        graphics::CGraphicDocument& document = *prepared.subtitles[i];
        // The elements are gathered first because the box takes them all in one call and makes a
        // single item of them.
        std::vector<peru::P<graphics::CGraphicElement>> elements;
        for (int e = 0; e < document.getCount(); ++e)
            elements.push_back(document.getElement(e));
        const bool information = read.specialUse == kPictureInformationSubtitle;
        peru::P<CTrackListBoxSubtitleItem> item =
            box.addSubtitleElementsInPreview(elements, read.start, read.duration, information,
                                             prepared.preview);
        if (!item)
            continue;
        // Needs exactly one element. An information subtitle with two elements goes to the other
        // branch: it keeps its special use and the fade from the file, but is not hidden or
        // locked.
        if (information && elements.size() == 1) {
            // A picture-information subtitle: fixed to its picture and hidden.
            item->setFadeDuration(0.5);
            item->setSpecialUse(kPictureInformationSubtitle);
            item->setResizable(false);
            item->setDraggable(false);
            item->setVisible(false);
        } else {
            item->setFadeDuration(read.fade);
            item->setSpecialUse(read.specialUse);
        }
    }
}

void applyTextEffect(const SProjectTextEffect& read, CTextEffect& effect) {
    effect.setShown(read.shown);
    effect.setDateShown(read.date);
    effect.setFilenameShown(read.filename);
    effect.setDimensionsShown(read.dimensions);
    effect.setPosition(read.position);
    // The description carries no underline, so that is added afterwards to the font set here.
    effect.setFont(CTextEffect::fontFromDescription(read.font, wxFontFamily(read.fontFamily),
                                                    read.pointSize, wxFontStyle(read.fontStyle),
                                                    read.fontWeight));
    if (read.fontUnderlined) {
        // `font` is a copy; changing it has no effect on the text effect until it is set again.
        wxFont font = effect.getFont();
        font.SetUnderlined(true);
        effect.setFont(font);
    }
    effect.setColour(colourFromSettingText(read.colourText));
}

// Sets just the attributes the project stores. A `wxRichTextAttr` records which ones were set, so
// the others, such as alignment, remain unspecified.
wxRichTextAttr subtitleFontAttributes(const SProjectSubtitleFont& read) {
    wxRichTextAttr attributes;
    attributes.SetFontFaceName(read.face);
    attributes.SetFontSize(read.size);
    attributes.SetFontStyle(wxFontStyle(read.style));
    attributes.SetFontUnderlined(read.underlined);
    attributes.SetFontWeight(wxFontWeight(read.weight));
    attributes.SetTextColour(colourFromSettingText(read.colourText));
    return attributes;
}

}  // namespace

SAppliedProject applyProjectState(const SProjectState& state, SProjectTargets& targets) {
    SPreparedProject prepared = prepare(state, targets);

    SAppliedProject applied;
    // Uses the file's version along with the stored entries. The result is needed again below for
    // the music list.
    applied.settings = readProjectSettings(state.settings, state.version);
    applied.hasSubtitleFont = state.hasSubtitleFont;
    if (state.hasSubtitleFont)
        applied.subtitleFont = subtitleFontAttributes(state.subtitleFont);
    applied.aspectRatio = state.aspectRatio;
    applied.videoNorm = state.videoNorm;
    applied.askForTitle = state.title.empty();
    // With an empty title and the default "Show", the result is "Show" with `askForTitle` true.
    applied.title = applied.askForTitle ? state.defaultTitle : state.title;
    applied.missingPictures = state.missingPictures;

    // Nothing of the open project has changed so far.
    CTrackListBox& box = *targets.trackList;
    // Clearing comes after `beginUpdate`, so that emptying and refilling the timeline count as one
    // update.
    box.beginUpdate();
    box.clear();
    addTracks(state, prepared, box);
    for (const SProjectMusicEffect& effect : state.musicEffects)
        box.addMusicEffect(wxFileName(effect.path), effect.start, effect.duration, effect.textId,
                           effect.originalText);
    // The manager is switched to the new folder before items are added, so they are added to this
    // project. The copies already lie there.
    if (targets.recordings)
        targets.recordings->openProject(targets.recordingCopyFolder);
    for (size_t i = 0; i < state.recordings.size(); ++i) {
        // A null item is kept from the manager, yet the timeline still gets the recording from its
        // copied file.
        if (targets.recordings && prepared.recordingItems[i])
            targets.recordings->add(prepared.recordingItems[i]);
        box.addRecording(prepared.recordingCopies[i], state.recordings[i].start,
                         state.recordings[i].duration);
    }
    addSubtitles(state, prepared, box);
    box.endUpdate();

    targets.musicList->clear();
    for (const peru::P<CMusicItem>& item : prepared.music)
        targets.musicList->addItem(item);
    targets.musicList->setMusicAllowedOnStartCredits(applied.settings.musicOnStartCredits);
    targets.musicList->setMusicAllowedOnEndCredits(applied.settings.musicOnEndCredits);
    // Without an "effects" entry the present text effect is left as it is.
    if (state.hasTextEffect && targets.textEffect)
        applyTextEffect(state.textEffect, *targets.textEffect);
    return applied;
}

}  // namespace med
