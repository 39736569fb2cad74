// quorvane/dvd/dvd_api.cpp: the two DVD entry points of the C interface.
#include "quorvane.h"

#include <cmath>
#include <new>

#include "platform/moviedisc/core/dvd/bit_rate.h"
#include "platform/moviedisc/core/dvd/dvd_encoder.h"
#include "platform/moviedisc/core/dvd/dvd_error.h"
#include "platform/moviedisc/core/last_error.h"

using namespace quorvane;

extern "C" {

// Exceptions of the encoding end here, as C callers cannot catch them: 1 means success, 0 that the
// last error has been set. The two unnamed texts are ignored.
int MovieDisc_encode(const char* authoring, const char* baseUri, const char* tempPath, const char*,
                     const char*, const char* themesPath, int32_t availableLow,
                     int32_t availableHigh, quorvane_status_callback callback, void* user,
                     quorvane_context* context) {
    // Copied before the try block, because the handlers below report this text with the error.
    const std::string authoringText = authoring ? authoring : "";
    try {
        if (!tempPath || !*tempPath)
            throw dvd::DvdError("no temporary folder given", "moviedisc");
        dvd::EncodeRequest request;
        request.authoring = authoringText;
        request.baseUri = baseUri ? baseUri : "";
        request.tempPath = tempPath;
        request.themesPath = themesPath ? themesPath : "";
        // Low 0 and high 1 make 4294967296 bytes; both 0 mean unknown, and videoBitRate then
        // answers its default.
        request.availableBytes = dvd::joinHalves(availableLow, availableHigh);
        request.callback = callback;
        request.user = user;
        request.context = context;
        dvd::encodeDvd(request);
        return 1;
    } catch (const dvd::DvdError& e) {
        // The error's own text wins, such as the error output of dvdauthor; the authoring text
        // stands in when there is none.
        setLastErrorTexts(e.code(), e.what(), e.subject(),
                          e.xml().empty() ? authoringText : e.xml());
    } catch (const std::bad_alloc&) {
        setLastErrorTexts(2, "out of memory", "moviedisc", authoringText);
    } catch (const std::exception& e) {
        setLastErrorTexts(3, e.what(), "moviedisc", authoringText);
    } catch (...) {
        setLastErrorTexts(4, "unknown failure", "moviedisc", authoringText);
    }
    return 0;
}

int64_t MovieDisc_getTempSpaceBytesNeeded(int mini, double* seconds, int count, int32_t, int32_t) {
    double total = 0;
    // A null array or a count of 0 or less leaves the total at 0, which yields the fixed minimum.
    // Lengths of 60, NaN and -5 add up to 60.
    for (int i = 0; seconds && i < count; ++i)
        if (std::isfinite(seconds[i]) && seconds[i] > 0)
            total += seconds[i];
    return dvd::tempSpaceBytesNeeded(mini != 0, total);
}

}  // extern "C"
