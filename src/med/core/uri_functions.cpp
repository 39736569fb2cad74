// med/core/uri_functions.cpp: URI helpers over the system object.
#include "med/core/uri_functions.h"

#include "peru/cast.h"
#include "peru/i_array.h"
#include "peru/system.h"
#include "peru/uri.h"
#include "peru/uri_to_path.h"
#include "peru/wxutil/wx_string.h"

namespace med {

// Converts between URI texts, paths and URI objects, leaving path mapping, folder tests and
// copying to the system object. The two array functions fetch their elements through this helper
// and allow for a null result, so an array may hold objects that aren't URIs.
static peru::IURI* uriElement(peru::IArray* uris, int32_t index) {
    return peru::query<peru::IURI>(uris->get(index));
}

wxString uriToPath(const wxString& uriText) {
    peru::P<peru::IURI> uri = peru::makeURI(wxutil::fromWxString(uriText));
    return wxutil::toWxString(peru::uriToPathViaSystem(uri.get(), 0));
}

peru::P<peru::IURI> folderToUri(const wxFileName& folder) {
    return peru::pathToURIViaSystem(wxutil::fromWxString(folder.GetFullPath()));
}

void markFolderUris(peru::IArray* uris) {
    const peru::P<peru::ISystem>& system = peru::getSystem();
    // The count is read again after each element, as the array is changed in place.
    for (int32_t i = 0; i < uris->getCount(); ++i) {
        peru::IURI* uri = uriElement(uris, i);
        // The system is asked last, only about "file" URIs that aren't marked as folders yet.
        if (!uri || !uri->isScheme("file") || uri->isFolder() || !system->isFolder(uri))
            continue;
        peru::P<peru::IURI> marked = peru::makeURI(uri->toEscapedString() + "/");
        uris->set(i, marked.get());
    }
}

int countNonFileUris(peru::IArray* uris) {
    int count = 0;
    for (int32_t i = 0; i < uris->getCount(); ++i) {
        peru::IURI* uri = uriElement(uris, i);
        // An element that isn't a URI at all counts as non-file too.
        if (!uri || !uri->isScheme("file"))
            ++count;
    }
    return count;
}

peru::P<peru::IURI> copyFileToLocal(const peru::IURI* folder, const peru::IURI* source,
                                    peru::ICopyLocalProgessListener* listener) {
    return peru::getSystem()->copyFileLocal(folder, source, listener);
}

wxString toForwardSlashes(const wxString& path) {
    // Replace edits in place, so it works on a copy and the caller's path stays as it was.
    wxString result = path;
    result.Replace("\\", "/");
    return result;
}

}  // namespace med
