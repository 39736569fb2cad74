// common/anvil/wx/error_texts.cpp: the disc library's error codes as
// localised texts.
#include <iterator>

#include "common/anvil/wx/anvil.h"
#include "peru/wxutil/wx_string.h"

namespace common::anvil::wx {

namespace {

// Maps the disc library's numeric error codes to localised messages. A code is used directly as
// the position in a constant table of key and English text, and `errorTextOf` passes the pair
// found there to the localisation. Codes outside the table get a general message that shows the
// number. `CAnvil::getErrorText` feeds it the last library error.
struct SErrorText {
    // Identifies the message to the localisation, so changing a key cuts it off from translations
    // stored under it.
    const char* key;
    // Shown without any replacement, so a placeholder such as %CODE% would appear literally here.
    const char* english;
};

// Indexed by the library's error code.
const SErrorText g_errorTexts[] = {
    {"common.anvil.wx.Error.NoError", "No error occurred."},
    {"common.anvil.wx.Error.Internal", "Internal error."},
    {"common.anvil.wx.Error.UnsupportedApiVersiom",
     "The requested API version is not supported by the DSKB component."},
    {"common.anvil.wx.Error.OutOfMemory", "Not enough memory."},
    {"common.anvil.wx.Error.InvalidParam", "An invalid parameter was passed to the function."},
    {"common.anvil.wx.Error.NoSuchObject", "The specified object does not exist."},
    {"common.anvil.wx.Error.NotFound", "The specified object was not found."},
    {"common.anvil.wx.Error.NotSupported", "The operation is not supported."},
    {"common.anvil.wx.Error.Aborted", "The operation has been aborted."},
    {"common.anvil.wx.Error.AlreadyExists", "The specified object already exists."},
    {"common.anvil.wx.Error.NotAFile", "The object is not a file."},
    {"common.anvil.wx.Error.NotAFolder", "The object is not a folder."},
    {"common.anvil.wx.Error.UnsupportedFormat", "Unsupported file or stream format."},
    {"common.anvil.wx.Error.NotPrepared",
     "The object has not been prepared for the operation yet."},
    {"common.anvil.wx.Error.IncompatibleFileFormat",
     "The file format is not compatible with the requested operation."},
    {"common.anvil.wx.Error.Device", "Error accessing the device."},
    {"common.anvil.wx.Error.CanNotWrite", "The device cannot be used for writing."},
    {"common.anvil.wx.Error.BufferUnderrun", "A buffer underrun has occurred."},
    {"common.anvil.wx.Error.NoDiscInDrive", "There is no disc in the drive."},
    {"common.anvil.wx.Error.DiscNotVirtual",
     "The disc is not virtual. Only virtual discs can be changed."},
    {"common.anvil.wx.Error.DiscNotWritable", "The disc cannot be written to."},
    {"common.anvil.wx.Error.DiscNotErasable", "The disc is not erasable."},
    {"common.anvil.wx.Error.DiscLost", "The disc is lost, i.e. it is not in the drive any more."},
    {"common.anvil.wx.Error.DiscContentsInUse", "The contents of the disc are in use."},
    {"common.anvil.wx.Error.DiscEmpty", "The disc is empty."},
    {"common.anvil.wx.Error.DiscNotEmpty", "The disc is not empty."},
    {"common.anvil.wx.Error.NoDataComponent", "The disc has no data component."},
    {"common.anvil.wx.Error.NoAudioComponent", "The disc has no audio component."},
    {"common.anvil.wx.Error.NoVideoComponent", "The disc has no video component."},
    {"common.anvil.wx.Error.UnsupportedDiscType", "The disc has an unsupported type."},
    {"common.anvil.wx.Error.NoDestDisc", "No destination disc has been set."},
    {"common.anvil.wx.Error.NoResourceDisc", "No source disc has been set."},
    {"common.anvil.wx.Error.NotEnoughSpaceOnDestDisc",
     "There is not enough free space on the destination disc."},
    {"common.anvil.wx.Error.ProjectNotWritten",
     "The operation cannot be performed because the project has not been written yet."},
    {"common.anvil.wx.Error.ReadInput", "Error reading input data."},
    {"common.anvil.wx.Error.StreamAlreadyOpen", "The stream is already open."},
    {"common.anvil.wx.Error.StreamNotOpen", "The stream has not been opened yet."},
    {"common.anvil.wx.Error.IncompatibleFileSystem",
     "The filesystem is not compatible with the operation."},
    {"common.anvil.wx.Error.BrokenFileSystem", "The filesystem on the disc is broken."},
    {"common.anvil.wx.Error.DestDiscLost", "The destination disc is lost."},
    {"common.anvil.wx.Error.SourceDiscLost", "The source disc is lost."},
};

}  // namespace

// Works without a library instance and changes no state, so it can be called for a code saved
// earlier. Code 0 also has a text, "No error occurred.", so the result is not empty on success.
wxString errorTextOf(int32_t code) {
    // The table holds 41 entries, so codes 0 to 40 are found: 18 gives "There is no disc in the
    // drive.", while -1 and 41 fall through to the general text. The upper bound follows the
    // table's size, so new texts go at the end; one inserted in the middle would shift the meaning
    // of all later codes.
    if (code >= 0 && code < int32_t(std::size(g_errorTexts))) {
        const SErrorText& text = g_errorTexts[code];
        return wxutil::localizeWx(peru::String(text.key), peru::String(text.english));
    }
    // Reached for negative codes and for codes beyond the table, such as those a newer library
    // might add.
    wxString text = wxutil::localizeWx("common.anvil.wx.Error.Unknown", "Unknown error %CODE%.");
    // The number is put in after localisation, so a translation can place it anywhere but must
    // keep %CODE%. Code 41 gives "Unknown error 41." in English.
    text.Replace("%CODE%", wxString::Format("%d", int(code)));
    return text;
}

}  // namespace common::anvil::wx
