// med/production/wizard/slideshow_encode_wizard.cpp
#include "med/production/wizard/slideshow_encode_wizard.h"

#include <wx/filename.h>

#include "med/core/localize.h"
#include "med/shell/movie_editor_app.h"

namespace med {

namespace {

// Supplies the slideshow version of the production wizard with its page texts and with the target
// file name it proposes. A constant table ties each page text's key to a localisation key and an
// English text. `createPageTexts` turns that table into a new map at each call, and
// `getDefaultFileName` joins the application's last save folder, a localised name and the selected
// profile's extension. Both are overrides of the wizard base class and keep no state of their own.
struct SPageText {
    const char* key;
    const char* localisationKey;
    const char* english;
};

// Rows go in pairs, a title and the same key with ".description", except
// "moviediscdefaultdisctitle", which stands alone. Rows hold plain pointers, so their texts must
// be literals or live as long as the table.
const SPageText kPageTexts[] = {
    {"targetformat", "med.CSlideshowEncodeWizard.1.firstlabel", "Target format"},
    {"targetformat.description", "med.CSlideshowEncodeWizard.1.secondlabel",
     "Please select a target format for this slideshow."},
    {"filesize", "med.CSlideshowEncodeWizard.2.firstlabel", "Filesize"},
    {"filesize.description", "med.CSlideshowEncodeWizard.2.secondlabel",
     "Please select the quality and filesize of the slideshow."},
    {"targetprofile", "med.CSlideshowEncodeWizard.1.1.firstlabel", "Target Profile"},
    {"targetprofile.description", "med.CSlideshowEncodeWizard.1.1.secondlabel",
     "Please select a formatprofile for this slideshow"},
    {"targetfile", "med.CSlideshowEncodeWizard.3.firstlabel", "Select file"},
    {"targetfile.description", "med.CSlideshowEncodeWizard.3.secondlabel",
     "Please choose the destination filename for this slideshow."},
    {"targetburner", "med.CSlideshowEncodeWizard.4.firstlabel", "Select burner"},
    {"targetburner.description", "med.CSlideshowEncodeWizard.4.secondlabel",
     "Please choose a burner on which the encoded slideshow will be burned."},
    {"moviediscdvdoutput", "med.CSlideshowEncodeWizard.MoviediscFormat", "DVD Output"},
    {"moviediscdvdoutput.description",
     "med.CSlideshowEncodeWizard.MoviediscFormat.Caption.description",
     "Produce and burn your slideshow on a DVD"},
    {"moviediscblurayoutput720", "med.CSlideshowEncodeWizard.BluRayFormat.720",
     "Blu-ray Output (HD)"},
    {"moviediscblurayoutput720.description",
     "med.CSlideshowEncodeWizard.BluRayFormat.720.Caption.description",
     "Produce and burn your slideshow on a Blu-ray with 720p resolution"},
    {"moviediscblurayoutput1080", "med.CSlideshowEncodeWizard.BluRayFormat.1080",
     "Blu-ray Output (Full HD)"},
    {"moviediscblurayoutput1080.description",
     "med.CSlideshowEncodeWizard.BluRayFormat.1080.Caption.description",
     "Produce and burn your slideshow on a Blu-ray with 1080p resolution"},
    {"moviediscselectnorm", "med.CSlideshowEncodeWizard.MoviediscSelectNorm", "TV-System"},
    {"moviediscselectnorm.description", "med.CSlideshowEncodeWizard.MoviediscSelectNorm.Caption",
     "Please select your TV-System"},
    {"moviediscdefaultdisctitle", "med.CSlideshowEncodeWizard.Moviedisc.DefaultDiscTitle",
     "MySlideshow"},
    {"disctitle", "med.CSlideshowEncodeWizard.Moviedisc.Disctitle", "Disc settings"},
    {"disctitle.description", "med.CSlideshowEncodeWizard.Moviedisc.Disctitle.caption",
     "Please select a title for your disc."},
};

}  // namespace

std::map<wxString, wxString> CSlideshowEncodeWizard::createPageTexts() {
    std::map<wxString, wxString> texts;
    // Assignment through the map's index means that a key listed twice raises no error: the later
    // row replaces the earlier one.
    for (const SPageText& text : kPageTexts)
        texts[text.key] = localizeToWx(text.localisationKey, text.english);
    return texts;
}

wxString CSlideshowEncodeWizard::getDefaultFileName() {
    // A copy, so setting the name and extension below leaves the application's own folder
    // unchanged.
    wxFileName name = app().getLastEncodedFileSaveDir();
    name.SetName(localizeToWx("med.CSlideshowEncodeWizard.defaultfilename", "My slideshow"));
    peru::P<profile::IProfile> profile = getSelectedProfile();
    // Without a selected profile the extension is empty, and `SetExt` then leaves out the dot too:
    // "My slideshow" instead of "My slideshow.mp4".
    name.SetExt(wxString::FromUTF8(profile ? profile->getExtension() : ""));
    return name.GetFullPath();
}

}  // namespace med
