// med/production/disc/menu_content_producer.h: the content of a disc with a main
// menu made from the default disc-menu theme.
#pragma once

#include <wx/filename.h>

#include "med/production/disc/menu_content_producer_base.h"

namespace authed::data {
class CProject;
class CTheme;
}  // namespace authed::data

namespace med {

/// Assembles an authoring project (one main menu page from the default
/// theme, one slideshow) and lets the authoring model render the menu into
/// the work folder and fill the content. Loads the theme when made: a
/// missing, unreadable or damaged theme raises `CError` 4 (kMissingResource)
/// naming the theme file, for a damaged one followed by a line with what the
/// theme reader raised. Rules of `CMenuContentProducerBase`.
class MED_PRODUCTION_EXPORT CMenuContentProducer : public CMenuContentProducerBase {
public:
    /// `menuThemesFolder` holds the skin packages ("*.grskn") the theme
    /// uses; `themeFile` is the theme archive; `workFolder` receives the
    /// rendered menu; the producer removes it when it ends, so the caller
    /// keeps the producer until the disc is made.
    CMenuContentProducer(bool pal, bool bluray, bool bluray720, bool wide,
                         const wxString& videoText, const wxString& audioText,
                         const wxFileName& menuThemesFolder, const wxFileName& themeFile,
                         const wxFileName& workFolder, const wxString& discLabel);
    ~CMenuContentProducer() override;

    peru::P<brm::discmenuxml::CContent> produce() override;
    /// The authoring project `produce` renders: the slideshow and the main
    /// menu page filled from the theme's template for the aspect.
    peru::P<authed::data::CProject> buildProject() const;

private:
    peru::P<authed::data::CTheme> m_theme;
    const wxFileName m_workFolder;
    const wxString m_discLabel;
};

}  // namespace med
