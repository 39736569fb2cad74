// med/media/movie_disc_handler.h: the editor's own binding of the movie engine library for
// everything that describes media: media information, loudness, openable extensions,
// display sizes and the graphics adapter. The preview reaches the same library through
// the process-wide binding in moviedisc/handler.
#pragma once

#include <memory>

#include <wx/arrstr.h>
#include <wx/string.h>

#include "peru/i_dynamic_library.h"
#include "peru/object.h"
#include "peru/p.h"
#include "med_export.h"

struct quorvane_decoder_progress;
struct quorvane_file_types;

namespace med {

class CMovieDiscHandlerDisplaySystemInfo;
class CMovieDiscHandlerMovieInfo;
class CMovieEditorApp;

/// Releases an engine file-type enumerator.
struct SFileTypesReleaser {
    MED_EXPORT void operator()(quorvane_file_types* types) const;
};

/// The loaded engine library; every operation looks its entry point up when it is called.
/// Made by the application object through its hook (`registerMovieDiscHandler`), or
/// directly. Any thread: the handler holds no state besides the library, and the engine's
/// entry points may be called concurrently. Throws `CError` id 9 for a library that cannot
/// be loaded or a missing entry point, `CMovieDiscError` where the engine refuses.
class MED_EXPORT CMovieDiscHandler : public peru::CObject {
public:
    /// Loads the library by name from the program folder ("quorvane.dll").
    explicit CMovieDiscHandler(const wxString& libraryName = wxS("quorvane.dll"));
    /// Over an already loaded library (tests load fakes by absolute path).
    explicit CMovieDiscHandler(peru::P<peru::IDynamicLibrary> library);
    ~CMovieDiscHandler() override;

    void setFocusWindow(void* window);
    void setGraphicsAdapter(int adapter);
    int checkGraphicsAdapter();
    wxString getGraphicsInfo();
    wxString getDecodeInfoStoreXMLDebugInfo();
    /// The linear gain that brings the sound file at utf8Path to the system's loudness.
    double NormalizeAnalyze(const char* utf8Path, int reserved1, int reserved2);

    /// The display of the application's display type, TV norm and aspect setting.
    peru::P<CMovieDiscHandlerDisplaySystemInfo> queryDisplayInfo(const CMovieEditorApp& app);
    peru::P<CMovieDiscHandlerDisplaySystemInfo> queryDisplayInfo(int displayType, int videoNorm,
                                                                 int aspectRatio);
    /// The media information of path, or null when the engine has none (the engine's
    /// last error says why). kind: 1 video, 2 audio; listener may be null.
    peru::P<CMovieDiscHandlerMovieInfo> readMediaInfoEx(const wxString& path,
                                                        int thumbnailWidth, int thumbnailHeight,
                                                        double time, int kind,
                                                        quorvane_decoder_progress* listener);
    /// The engine's file types; never null.
    std::unique_ptr<quorvane_file_types, SFileTypesReleaser> enumerateFileTypes();
    /// kind 0 audio, 1 video, 2 picture: the defaults of the kind (their number in
    /// defaultCount) followed by the engine's further extensions of that kind.
    void getValidExtensions(int kind, int& defaultCount, wxArrayString& extensions);

    /// The entry point name; raises `CError` id 9 when the library has none.
    void* getFunction(const char* name);

private:
    template <class F> F function(const char* name) {
        return reinterpret_cast<F>(getFunction(name));
    }
    /// Raises the engine's last error as `CMovieDiscError`.
    [[noreturn]] void raiseLastError();

    peru::P<peru::IDynamicLibrary> m_library;
};

/// Makes the application object's handler through this class.
MED_EXPORT void registerMovieDiscHandler();

}  // namespace med
