// med/widgets/editor_controls_xml_handler.h: the layout loader's handler of the
// editor's own controls, so that "med.xrc" can name "CMovieEditorButton"
// and "CClickableStaticBitmap" as object classes.
#pragma once

#include <wx/xrc/xmlres.h>

#include "med_export.h"

namespace med {

/// Added to the process's layout resources before "med.xrc" loads; owned
/// by them. Main thread only.
class MED_EXPORT CEditorControlsXmlHandler : public wxXmlResourceHandler {
public:
    CEditorControlsXmlHandler();
    wxObject* DoCreateResource() override;
    bool CanHandle(wxXmlNode* node) override;
};

}  // namespace med
