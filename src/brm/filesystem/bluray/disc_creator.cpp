// brm/filesystem/bluray/disc_creator.cpp: one Blu-ray production.
#include "brm/filesystem/bluray/disc_creator.h"

#include <cstdio>

#include "brm/discmenuxml/content.h"
#include "brm/filesystem/bluray/bdj_file.h"
#include "brm/filesystem/bluray/bitrate_calculator.h"
#include "brm/filesystem/bluray/disc.h"
#include "brm/filesystem/bluray/video_encoder.h"
#include "brm/filesystem/bluray/videofile.h"
#include "brm/filesystem/error.h"
#include "brm/filesystem/i_disc_creator_listener.h"
#include "peru/uri.h"

namespace brm::filesystem::bluray {

namespace {

using brm::discmenuxml::CInfile;

constexpr const char* kBdjName = "00000";
constexpr const char* kXletClass = "tolmerra.bdj.MasterXlet";
/// Chapters this close to the start would only repeat the start mark.
constexpr double kFirstChapterAfter = 0.1;

/// The encoder's output map entry of `key`; empty when there is none.
peru::String outputOf(const TOutputMap& outputs, const peru::String& key) {
    const auto found = outputs.find(key);
    return found == outputs.end() ? peru::String("") : found->second;
}

}  // namespace

CDiscCreator::CDiscCreator(const peru::IURI* jarSource, const peru::IURI* certificateSource,
                           bool inWorkers, TVideoEncoderFactory encoderFactory)
    : m_jarSource(const_cast<peru::IURI*>(jarSource)),
      m_certificateSource(const_cast<peru::IURI*>(certificateSource)), m_inWorkers(inWorkers),
      m_encoderFactory(std::move(encoderFactory)) {}

CDiscCreator::~CDiscCreator() = default;

int64_t CDiscCreator::getTempSpaceNeeded(const peru::String&, int32_t availableLow,
                                         int32_t availableHigh, int32_t displayWidth,
                                         int32_t displayHeight, int32_t movieCount,
                                         const int32_t* movieWidths, const int32_t* movieHeights,
                                         const double* movieDurations) {
    return estimateNeededSpace(availableBytesOf(availableLow, availableHigh), displayWidth,
                               displayHeight, movieCount, movieWidths, movieHeights,
                               movieDurations);
}

void CDiscCreator::create(const peru::IURI* outputFolder, const peru::IURI* tempBaseFolder,
                          peru::IArray* createdFolders, peru::IArray* createdFiles,
                          const peru::IURI* filterFolder, const peru::IURI* animationsFolder,
                          const peru::IURI* themesFolder, brm::discmenuxml::CContent* content,
                          int32_t availableLow, int32_t availableHigh,
                          IDiscCreatorListener* listener) {
    TOutputMap outputs;
    peru::P<brm::discmenuxml::CInfiles> infiles = content->getInfiles();
    peru::P<IVideoEncoder> encoder =
        m_encoderFactory(m_inWorkers, content->getDisplaySettings(), availableLow, availableHigh,
                         infiles, filterFolder, animationsFolder, themesFolder);
    encoder->setListener(listener);
    encoder->encode(tempBaseFolder, filterFolder, animationsFolder, themesFolder, outputs);
    if (listener && listener->isAborted())
        return;

    peru::P<CDisc> disc =
        createDisc(m_jarSource.get(), m_certificateSource.get(), createdFolders, createdFiles,
                   tempBaseFolder, content->getDisplaySettings(), content->getMenu());
    TMenuIdMap menuIds;
    for (int32_t m = 0; m < infiles->getInfileCount(); ++m) {
        peru::P<CInfile> infile = infiles->getInfile(m);
        if (!infile->isMovieOrBackground())
            continue;
        const peru::String id = infile->getId();
        const peru::String stream = outputOf(outputs, id);
        const peru::String metadata = outputOf(outputs, id + "-meta");
        if (stream->getLength() == 0 || metadata->getLength() == 0)
            throw CError(peru::String("could not map infileid to video uri"),
                         peru::String("map error"));
        const peru::String clipName = formatFileNumber(m);
        peru::P<CVideofile> videofile =
            createVideofile(clipName, peru::newObject<peru::CURI>(stream).get(), createdFiles,
                            infile->getType() == CInfile::TYPE_BACKGROUND);
        videofile->setMetadataUri(peru::newObject<peru::CURI>(metadata).get());
        for (int32_t c = 0; c < infile->getChapterCount(); ++c)
            if (infile->getChapter(c) > kFirstChapterAfter)
                videofile->addChapter(infile->getChapter(c));
        disc->addVideofile(videofile.get());
        menuIds[id] = clipName;
    }

    // Only a disc with a menu starts the menu application: a plain one holds what it plays.
    if (disc->getMenu()->hasPages()) {
        const bool display720 = content->getDisplaySettings()->getHeight() != 1080;
        disc->addBDJfile(
            createBDJfile(kBdjName, kXletClass, display720, m_jarSource.get(), createdFiles).get());
    }
    disc->setMenuIdMap(menuIds);
    disc->write(outputFolder);
}

peru::String formatFileNumber(int32_t number) {
    char text[16];
    std::snprintf(text, sizeof text, "%05d", number);
    return peru::String(text);
}

peru::P<IDiscCreator> createDiscCreator(bool inWorkers, const peru::IURI* jarSource,
                                        const peru::IURI* certificateSource) {
    return peru::newObject<CDiscCreator>(jarSource, certificateSource, inWorkers,
                                         &createVideoEncoder);
}

peru::P<IDiscCreator> createDiscCreatorForTesting(const peru::IURI* jarSource,
                                                  const peru::IURI* certificateSource,
                                                  TVideoEncoderFactory encoderFactory) {
    return peru::newObject<CDiscCreator>(jarSource, certificateSource, false,
                                         std::move(encoderFactory));
}

}  // namespace brm::filesystem::bluray
