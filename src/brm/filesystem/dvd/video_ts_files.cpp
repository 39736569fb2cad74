// brm/filesystem/dvd/video_ts_files.cpp: collecting the engine's VIDEO_TS files.
#include "brm/filesystem/dvd/video_ts_files.h"

#include "peru/file_system_manager.h"
#include "peru/i_array.h"
#include "peru/i_file_object.h"
#include "peru/system.h"
#include "peru/uri_to_path.h"

namespace brm::filesystem::dvd {

namespace {

// Names such as "VTS_01_1.VOB" and "VIDEO_TS.IFO" pass; anything else in the temporary folder is
// left alone.
bool isDvdVideoFile(const peru::String& name) {
    return name->startsWith("VTS_") || name->startsWith("VIDEO_");
}

}  // namespace

void moveVideoTsFiles(const peru::IURI* tempFolder, const peru::String& outputPath,
                      peru::IArray* createdFiles) {
    peru::P<peru::IFileObjectCursor> cursor =
        peru::getFileSystemManager()->createFolderCursor(tempFolder, peru::String(peru::SNull()));
    // Both "out" and "out/" give "out/VIDEO_TS/", so no doubled slash gets into the target paths.
    const peru::String videoTs =
        outputPath->endsWith("/") ? outputPath + "VIDEO_TS/" : outputPath + "/VIDEO_TS/";
    // Without a cursor the loop is skipped and the function returns normally, with nothing moved.
    while (cursor && cursor->moveToNext()) {
        if (cursor->isFolder())
            continue;
        peru::P<peru::IURI> source = cursor->getURI();
        const peru::String name = source->getFileName();
        if (!isDvdVideoFile(name))
            continue;
        peru::P<peru::IURI> target = peru::pathToURIViaSystem(videoTs + name);
        peru::getSystem()->moveFile(source.get(), target.get(), true);
        // Recorded after the move, so if a move throws, the list names just the files already
        // moved. The entry is relative to the output folder, unlike `target`.
        if (createdFiles)
            createdFiles->add(peru::pathToURIViaSystem("VIDEO_TS/" + name).get());
    }
}

}  // namespace brm::filesystem::dvd
