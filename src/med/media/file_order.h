// med/media/file_order.h: the orders in which added files can be put before they
// reach the slideshow: name with numbers by value, name as exact text,
// creation time, date taken and random. The dialog that offers them is in
// select_file_order_dialog.h.
#pragma once

#include <cstdint>
#include <functional>

#include <wx/arrstr.h>
#include <wx/datetime.h>
#include <wx/filename.h>
#include <wx/string.h>

#include "med_export.h"

namespace peru {
class CMersenneTwisterRandomNumberGenerator;
}

namespace med {

/// The sort keys by their index in the dialog's radio box.
enum EFileOrderKey : int {
    kOrderNumericName = 0,
    kOrderTextName = 1,
    kOrderCreationTime = 2,
    kOrderDateTaken = 3,
    kOrderRandom = 4,
};

/// The creation time of `path` in milliseconds since 1900: the birth time
/// where the file system keeps one, else the last change of the contents;
/// 0 when the file cannot be examined (removed, unreadable).
MED_EXPORT int64_t fileCreationTime(const wxString& path);

/// Sorts full paths by one of the keys 0, 1 or 2, comparing the names
/// without folder for 0 and 1; descending is the exact reverse. Equal
/// files keep their order. Other keys leave the list unchanged.
MED_EXPORT void sortFilesByKey(wxArrayString& files, int key, bool ascending);

/// A uniform random order (Fisher-Yates) drawing from `random`.
MED_EXPORT void shuffleFiles(wxArrayString& files,
                             peru::CMersenneTwisterRandomNumberGenerator& random);

/// Reads the date taken of `file`; never raises.
using TPictureDateReader = std::function<wxDateTime(const wxFileName& file)>;
/// Told the index of the file about to be read; answers false to cancel.
using TDateProgress = std::function<bool(int index)>;

/// Sorts by date taken, reading every file's date in list order: ascending
/// puts undated files (invalid dates) last, descending first. Answers false,
/// with the list unchanged, when `progress` cancels.
MED_EXPORT bool sortFilesByDateTaken(wxArrayString& files, bool ascending,
                                     const TPictureDateReader& readDate,
                                     const TDateProgress& progress);

}  // namespace med
