// med/main_window/main_window_texts.cpp: the main window's own texts.
#include "med/main_window/main_window_texts.h"

#include "med/core/localize.h"
#include "med/timeline/track_list_box.h"

namespace med {

// Builds the strings the main window shows about itself, without touching a window. Most functions
// fetch a localized pattern and put the value in place of a named mark such as %COUNT%, so a
// translation may move the mark but must keep its spelling, or the value does not appear. The
// functions share no state and can be called in any order; only the window title looks at the
// disk, to see whether the project file exists.
wxString formatMainWindowTitle(const wxString& name, const wxString& kind,
                               const wxFileName& projectFile, bool modified) {
    const bool exists = projectFile.IsOk() && projectFile.FileExists();
    // With name "A", kind "B" and an existing file /x/p.abc the title is "A - B (/x/p.abc)";
    // before the first save it is "A - B".
    wxString title = exists ? wxString::Format("%s - %s (%s)", name, kind,
                                               projectFile.GetFullPath())
                            : wxString::Format("%s - %s", name, kind);
    if (modified)
        title += "*";
    return title;
}

wxString formatItemCountStatus(int count) {
    // Only 0 blanks the field; formatPreviewStatus below also blanks it for negative numbers.
    if (count == 0)
        return wxString();
    wxString text = localizeToWx("med.CSlideshowMovieEditorFrame.statuscount", "Itemcount: %COUNT%");
    text.Replace("%COUNT%", wxString::Format("%d", count));
    return text;
}

wxString formatPositionStatus(double seconds) {
    wxString text = localizeToWx("med.CSlideshowMovieEditorFrame.statusposition",
                                 "Position: %VIDEOPOSITION%");
    text.Replace("%VIDEOPOSITION%", formatTimeLabel(seconds));
    return text;
}

wxString formatDurationStatus(double seconds) {
    wxString text = localizeToWx("med.CSlideshowMovieEditorFrame.statusduration",
                                 "Duration: %VIDEODURATION%");
    text.Replace("%VIDEODURATION%", formatTimeLabel(seconds));
    return text;
}

wxString formatPreviewStatus(int pending) {
    if (pending <= 0)
        return wxString();
    wxString text = localizeToWx("med.CSlideshowMovieEditorFrame.creatingpreviewstatus",
                                 "Creating previews: %COUNT% items left");
    text.Replace("%COUNT%", wxString::Format("%d", pending));
    return text;
}

wxString formatFailedFilesMessage(const wxArrayString& files) {
    wxString text = localizeToWx(
        "med.CSlideshowMovieEditorFrame.erroropeningfiles",
        "The following images could not be opened and were deleted in the list.\n\n%FILENAMES%");
    // The NUL escape makes wxJoin put the names together untouched; the default backslash would be
    // inserted before a separator found inside a name. No line break follows the last name.
    text.Replace("%FILENAMES%", wxJoin(files, '\n', '\0'));
    return text;
}

wxString failedFilesCaption() {
    return localizeToWx("med.CSlideshowMovieEditorFrame.erroropeningfiles.title",
                        "Error during filecheck");
}

wxString formatNotOpenedFilesMessage(const wxArrayString& names) {
    wxString text = localizeToWx("med.openfiles.error.message",
                                 "Following files couldn't be opened. Either no codec is "
                                 "installed or the file is erroneous.\n\n");
    // The names are appended to the text rather than replacing a mark, so a translation has to end
    // with its own line breaks to keep the first name off the explanation's line.
    for (const wxString& name : names)
        text << name << "\n";
    return text;
}

wxString formatNotAddedFilesMessage(const wxArrayString& unreadable,
                                    const wxArrayString& notPictures) {
    wxString text;
    if (!unreadable.empty())
        text = formatNotOpenedFilesMessage(unreadable);
    if (!notPictures.empty()) {
        // The first part already ends with a line break, so one more leaves a blank line between
        // the two lists. With no unreadable files the second explanation starts the text, and with
        // both lists empty the result is empty.
        if (!text.empty())
            text << "\n";
        text << localizeToWx("med.openfiles.notpictures.message",
                             "The slideshow takes pictures only. Following files are not "
                             "pictures (video clips, sound or other files) and were not "
                             "added:\n\n");
        for (const wxString& name : notPictures)
            text << name << "\n";
    }
    return text;
}

wxString notOpenedFilesCaption() {
    return localizeToWx("med.openfiles.error.title", "Error while opening");
}

wxString formatNoGraphicsAdapterMessage() {
    return localizeToWx("med.CSlideshowMovieEditorFrame.nographicsadapter.message",
                        "Your graphics adapter is not compatible with this program. You need at "
                        "least a graphics adapter with pixelshader 2.0 support.") +
           "\n" +
           localizeToWx("med.CSlideshowMovieEditorFrame.nographicsadapter.hint",
                        "Please consult your manual on how to upgrade your graphics driver to "
                        "the latest version.");
}

wxString formatProjectFileFilter(const wxString& description, const wxString& extension) {
    // The extension carries its own dot: "Project" and ".abc" give "Project (*.abc)|*.abc|All
    // files (*.*)|*.*". It is passed twice, once for the visible label and once for the pattern.
    return wxString::Format("%s (*%s)|*%s|%s (*.*)|*.*", description, extension, extension,
                            localizeToWx("med.CSlideshowMovieEditorFrame.allfiles", "All files"));
}

wxArrayString makeProjectFileWildcards(const wxString& extension) {
    wxArrayString wildcards;
    wildcards.Add("*" + extension);
    return wildcards;
}

bool hasAnySuffix(const wxArrayString& suffixes, const wxString& fileName) {
    // Only the file name is lower-cased: "Photo.JPG" matches ".jpg", but a suffix given as ".JPG"
    // can match nothing. An empty suffix matches any name, an empty list none.
    const wxString lower = fileName.Lower();
    for (const wxString& suffix : suffixes)
        if (lower.EndsWith(suffix))
            return true;
    return false;
}

}  // namespace med
