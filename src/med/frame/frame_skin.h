// med/frame/frame_skin.h: the main window's skin pictures, with a drawn
// stand-in of the layout's size in place of a missing one.
#pragma once

#include <wx/gdicmn.h>
#include <wx/string.h>

#include "peru/p.h"
#include "med_frame_export.h"

namespace med {

class CSkinManager;
class CSkinManagerBitmap;

/// The skin picture `name`; when the skin lacks it or it does not decode,
/// the drawn stand-in at `fallbackSize` (the skin manager logs the file).
/// Main thread.
MED_FRAME_EXPORT peru::P<CSkinManagerBitmap> frameSkinBitmap(CSkinManager& skin,
                                                             const wxString& name,
                                                             const wxSize& fallbackSize);

}  // namespace med
