// med/production/writers/dialog_preview_writers.h: the slideshow writer's movie descriptions
// for the small previews of the Ken Burns and transition dialogs, and their
// registration in the application hooks (the dialogs live in the library below).
#pragma once

#include "med/effects/ken_burns_preview_writer.h"
#include "med/transitions/transition_preview_writer.h"
#include "med_production_export.h"

namespace med {

/// The picture alone on white with shadow and its Ken Burns values, from 0 for its
/// duration. Errors of the writer pass to the caller.
MED_PRODUCTION_EXPORT SKenBurnsPreviewTexts
writeKenBurnsPreview(const SKenBurnsPreviewPicture& picture);

/// The two sample pictures on black joined by the sample's transition. Errors of the
/// writer pass to the caller.
MED_PRODUCTION_EXPORT STransitionPreviewTexts
writeTransitionPreview(const STransitionPreviewSample& sample);

/// Fills `writeKenBurnsPreview` and `writeTransitionPreview` of `getAppHooks`. Once at
/// start, before the dialogs are used; main thread.
MED_PRODUCTION_EXPORT void registerDialogPreviewWriters();

}  // namespace med
