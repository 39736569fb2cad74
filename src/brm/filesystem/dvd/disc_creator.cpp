// brm/filesystem/dvd/disc_creator.cpp: one DVD production, from the disc-menu document to
// the VIDEO_TS folder.
#include "brm/filesystem/dvd/disc_creator.h"

#include <tinyxml.h>

#include "brm/discmenuxml/content.h"
#include "brm/filesystem/dvd/disc.h"
#include "brm/filesystem/dvd/video_file.h"
#include "brm/filesystem/dvd/video_ts_files.h"
#include "brm/filesystem/movie_disc_encode.h"
#include "moviedisc/infilexml/xml_text.h"
#include "peru/i_array.h"
#include "peru/system.h"
#include "peru/uri_to_path.h"

namespace brm::filesystem::dvd {

namespace {

using moviedisc::handler::CEngineContext;
using moviedisc::handler::CMovieDiscHandler;

/// `folder` and `name` joined by one "/".
peru::String joinPath(const peru::String& folder, const char* name) {
    // An empty folder gives a path from the root, such as "/VIDEO_TS".
    return folder->endsWith("/") ? folder + name : folder + "/" + name;
}

peru::String localPath(const peru::IURI* uri) { return peru::uriToPathViaSystem(uri, 0); }

/// The disc's writers for the document: movie infiles become video files; every infile's
/// description goes to the engine context, video text first.
peru::P<CDisc> buildDisc(brm::discmenuxml::CContent& content, CEngineContext& context) {
    peru::P<CDisc> disc = peru::newObject<CDisc>(content.getDisplaySettings(), content.getMenu());
    peru::P<brm::discmenuxml::CInfiles> infiles = content.getInfiles();
    for (int32_t i = 0; i < infiles->getInfileCount(); ++i) {
        peru::P<brm::discmenuxml::CInfile> infile = infiles->getInfile(i);
        // Only movies take a position on the disc: for the infiles movie, other, movie, the two
        // movies get 0 and 1.
        if (infile->getType() == brm::discmenuxml::CInfile::TYPE_MOVIE)
            disc->addVideofile(
                peru::newObject<CVideoFile>(infile->getId(), infile->getMovieDescription()).get());
        // Both descriptions are filed under the infile's id, the same id that names the
        // `CVideoFile`, so the authoring XML and the context refer to a movie alike.
        context.registerInfile(infile->getId(), infile->getVideoXml());
        context.registerAudioInfile(infile->getId(), infile->getAudioXml());
    }
    return disc;
}

/// Makes `name` in the output folder and names it in the created folders.
void createOutputFolder(const peru::String& outputPath, const char* name,
                        peru::IArray* createdFolders) {
    peru::getSystem()->createFolder(peru::pathToURIViaSystem(joinPath(outputPath, name)).get(),
                                    false);
    // The list may be null. It receives the bare name, not the joined path, and only after the
    // folder has been made, so a failed creation is not listed.
    if (createdFolders)
        createdFolders->add(peru::pathToURIViaSystem(peru::String(name)).get());
}

}  // namespace

CDiscCreator::CDiscCreator(peru::P<CMovieDiscHandler> engine) : m_engine(std::move(engine)) {}

CDiscCreator::~CDiscCreator() = default;

// Looks up the process-wide binding on use, so making a creator without an engine does not touch
// it.
peru::P<CMovieDiscHandler> CDiscCreator::engine() const {
    return m_engine ? m_engine : CMovieDiscHandler::getInstance();
}

// Adds up the durations, so movies of 3600 and 1800 seconds count as 5400. With a count of 0 the
// array is not read.
int64_t CDiscCreator::getTempSpaceNeeded(const peru::String& format, int32_t availableLow,
                                         int32_t availableHigh, int32_t, int32_t,
                                         int32_t movieCount, const int32_t*, const int32_t*,
                                         const double* movieDurations) {
    double seconds = 0;
    for (int32_t i = 0; i < movieCount; ++i)
        seconds += movieDurations[i];
    // Any format text other than "minidvd" is reckoned as a full-size DVD.
    const bool miniDvd = format == peru::String("minidvd");
    return engine()->getTempSpaceBytesNeeded(miniDvd, seconds, availableLow, availableHigh);
}

// Goes from document to authoring XML, then to folders, encoding and finally the move into
// VIDEO_TS. Nothing is rolled back when a step raises: folders made by then stay on disk, and the
// two lists tell the caller what was created. `content` is used without a null check.
void CDiscCreator::create(const peru::IURI* outputFolder, const peru::IURI* tempBaseFolder,
                          peru::IArray* createdFolders, peru::IArray* createdFiles,
                          const peru::IURI* filterFolder, const peru::IURI* animationsFolder,
                          const peru::IURI* themesFolder, brm::discmenuxml::CContent* content,
                          int32_t availableLow, int32_t availableHigh,
                          IDiscCreatorListener* listener) {
    // Fetched once and held, so that the context and the encoding come from the same engine.
    peru::P<CMovieDiscHandler> movieEngine = engine();
    peru::P<CEngineContext> context = movieEngine->createContext(0);
    // Also fills `context` with the infiles' descriptions, so it has to run before the encoding
    // that is given that context.
    peru::P<CDisc> disc = buildDisc(*content, *context);

    TiXmlElement root("moviedisc");
    // Unknown formats, aspects and norms raise here, while nothing has been created on disk.
    disc->writeXml(root);
    // From here on only this text is used; the tree lives on the stack and frees its children when
    // the call ends.
    const peru::String authoring = moviedisc::infilexml::printXmlElement(root);

    peru::String tempBase = localPath(tempBaseFolder);
    // Ends the path in exactly one slash when it had none: "/tmp" becomes "/tmp/", and "/tmp/"
    // stays as it is.
    if (!tempBase->endsWith("/"))
        tempBase = tempBase + "/";
    peru::P<peru::IURI> tempFolder = peru::getSystem()->createUniqueFolder(
        peru::pathToURIViaSystem(tempBase).get(), peru::String("tlm_"), peru::String("_tmp"));

    const peru::String outputPath = localPath(outputFolder);
    // VIDEO_TS has to exist before the finished files are moved into it at the end.
    createOutputFolder(outputPath, "VIDEO_TS", createdFolders);
    createOutputFolder(outputPath, "AUDIO_TS", createdFolders);

    // All video files must be complete in the temporary folder when this returns, since the next
    // step moves them at once.
    runMovieDiscEncode(*movieEngine, authoring, peru::String("file:///C:/"),
                       localPath(tempFolder.get()), localPath(filterFolder),
                       localPath(animationsFolder), localPath(themesFolder), availableLow,
                       availableHigh, listener, context.get());
    // Reached only when the encoding has not raised, so a failed one puts no files into VIDEO_TS
    // or the created-files list.
    moveVideoTsFiles(tempFolder.get(), outputPath, createdFiles);
}

peru::P<IDiscCreator> createDiscCreator() { return peru::newObject<CDiscCreator>(); }

// A null `engine` gives the same creator as `createDiscCreator`.
peru::P<IDiscCreator> createDiscCreatorForTesting(peru::P<CMovieDiscHandler> engine) {
    return peru::newObject<CDiscCreator>(std::move(engine));
}

}  // namespace brm::filesystem::dvd
