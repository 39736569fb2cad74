// peru/win32/help_manager.h: help objects for compiled HTML help files. A
// ".chm" file is shown from the book folder beside it (the same name without
// the extension: its pages and the project file "<name>.hhp" with the contents
// and the index), in the program's own help window, the viewer module
// libhhctrl.so loaded from the program folder at the first page.
#pragma once

#include <string>

#include "peru/i_help_manager.h"
#include "peru/object.h"

namespace peru::win32 {

/// The global help manager (`getHelpManager`); no state, any thread.
class PERU_EXPORT CHelpManager : public CObject, public virtual IHelpManager {
public:
    /// A `CChmHelp` for a URI whose extension is ".chm" in any case, else null.
    P<IHelp> createHelp(const IURI* helpFile) override;
};

/// Opens topics of one help file; used on the GUI thread.
class PERU_EXPORT CChmHelp : public CObject, public virtual IHelp {
public:
    /// Opens a page URI; answers false when nothing could show it.
    using Launcher = bool (*)(const std::string& uri);

    explicit CChmHelp(const IURI* helpFile);
    ~CChmHelp() override;

    void showHelp(const String& topic) override;

    /// The page a topic opens: the topic with "." and "/" turned into "_",
    /// ".htm" before its "#" anchor (or at its end); empty for the null topic
    /// (the book's default page).
    static std::string getTopicPage(const String& topic);
    /// The page URI a topic opens, in the book folder of the help file; the
    /// folder's "index.htm" for the null topic.
    std::string getTopicURI(const String& topic) const;
    /// The path of the book's project file, "<folder>/<name>.hhp".
    std::string getBookFile() const;

    /// Replaces the help window by `launcher`, which gets the page URI (null:
    /// the help window again).
    static void setLauncherForTesting(Launcher launcher);

private:
    std::string getBookFolder() const;

    P<IURI> m_helpFile;
};

PERU_EXPORT const P<IHelpManager>& getHelpManager();

/// True once a help page could not be shown because nothing opens it.
PERU_EXPORT bool isHelpViewerMissing();

}  // namespace peru::win32
