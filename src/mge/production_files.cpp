// mge/production_files.cpp: first-pass file names and file deletion.
#include "mge/production_files.h"

#include <exception>

#include "peru/system.h"
#include "peru/uri.h"

namespace mge {

// Names the extra files of a two-pass production and deletes listed files. Each name is the
// output's file name, placed in a folder, with suffixes added; the statistics names add a second
// suffix to the log's name.
peru::P<peru::IURI> firstPassFileUri(const peru::IURI& output, const peru::IURI* tempFolder,
                                     const char* suffix) {
    peru::P<peru::IURI> name = peru::makeURI(output.getRawFileName());
    name->resolve(tempFolder ? tempFolder : &output);
    return peru::makeURI(name->getDescription() + suffix);
}

std::vector<peru::P<peru::IURI>> statisticsFileUris(const peru::IURI& log) {
    std::vector<peru::P<peru::IURI>> files;
    for (const char* suffix : {"", ".temp", ".mbtree", ".mbtree.temp"})
        files.push_back(peru::makeURI(log.getDescription() + suffix));
    return files;
}

std::vector<peru::P<peru::IURI>> firstPassFileUris(const peru::IURI& output,
                                                   const peru::IURI* tempFolder) {
    std::vector<peru::P<peru::IURI>> files =
        statisticsFileUris(*firstPassFileUri(output, tempFolder, ".video.firstpass"));
    // For an output named clip.mp4 the list starts with clip.mp4.video.first; statistics names
    // such as clip.mp4.video.firstpass.mbtree follow it.
    files.insert(files.begin(), firstPassFileUri(output, tempFolder, ".video.first"));
    return files;
}

void deleteProductionFiles(std::vector<peru::P<peru::IURI>>& files) {
    std::vector<peru::P<peru::IURI>> listed;
    // Taken over before the first deletion, so the caller's list is empty even when an error is
    // raised, and a repeated call has nothing left to do.
    listed.swap(files);
    std::exception_ptr first;
    for (const peru::P<peru::IURI>& uri : listed) {
        try {
            if (peru::getSystem()->exists(uri.get()))
                peru::getSystem()->deleteFile(uri.get());
        } catch (const std::exception&) {
            if (!first)
                first = std::current_exception();
        }
    }
    if (first)
        std::rethrow_exception(first);
}

}  // namespace mge
