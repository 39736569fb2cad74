// brm/filesystem/bluray/disc_creator.h: one Blu-ray production, from the disc-menu document
// to the BDMV tree.
#pragma once

#include "brm_filesystem_bluray_export.h"

#include <functional>

#include "brm/discmenuxml/display_settings.h"
#include "brm/discmenuxml/infile.h"
#include "brm/filesystem/i_disc_creator.h"
#include "brm/filesystem/i_video_encoder.h"
#include "peru/i_uri.h"
#include "peru/object.h"

namespace brm::filesystem::bluray {

/// Makes the stream encoder of one `create`: (worker flag, display settings, available bytes
/// low and high half, infiles, filter, animations and themes folders).
using TVideoEncoderFactory = std::function<peru::P<IVideoEncoder>(
    bool, peru::P<brm::discmenuxml::CDisplaySettings>, int32_t, int32_t,
    peru::P<brm::discmenuxml::CInfiles>, const peru::IURI*, const peru::IURI*, const peru::IURI*)>;

/// Encodes every movie and background of the document into the temporary base folder (the
/// streams and their metadata files), then writes the disc: one clip per encoded infile, named
/// by the infile's position, the navigation files and, for a document whose menu holds pages,
/// the BD-J object with the JAR and the certificates. An abort heard after the encoding ends
/// `create` quietly with nothing written. Raises `brm::filesystem::CError` "could not map infileid
/// to video uri" ("map error") when the encoder left a movie without its stream or metadata; the
/// encoder's and the writers' errors pass on. Keeps nothing between calls.
class BRM_FILESYSTEM_BLURAY_EXPORT CDiscCreator : public peru::CObject,
                                                  public virtual IDiscCreator {
public:
    CDiscCreator(const peru::IURI* jarSource, const peru::IURI* certificateSource, bool inWorkers,
                 TVideoEncoderFactory encoderFactory);
    ~CDiscCreator() override;

    /// The bitrate calculator's estimate; the format is not used. Here and in `create`, 0
    /// available bytes mean no limit.
    int64_t getTempSpaceNeeded(const peru::String& format, int32_t availableLow,
                               int32_t availableHigh, int32_t displayWidth, int32_t displayHeight,
                               int32_t movieCount, const int32_t* movieWidths,
                               const int32_t* movieHeights, const double* movieDurations) override;
    void create(const peru::IURI* outputFolder, const peru::IURI* tempBaseFolder,
                peru::IArray* createdFolders, peru::IArray* createdFiles,
                const peru::IURI* filterFolder, const peru::IURI* animationsFolder,
                const peru::IURI* themesFolder, brm::discmenuxml::CContent* content,
                int32_t availableLow, int32_t availableHigh,
                IDiscCreatorListener* listener) override;

private:
    peru::P<peru::IURI> m_jarSource;
    peru::P<peru::IURI> m_certificateSource;
    bool m_inWorkers;
    TVideoEncoderFactory m_encoderFactory;
};

/// A clip name: `number` in decimal with leading zeros up to five digits.
BRM_FILESYSTEM_BLURAY_EXPORT peru::String formatFileNumber(int32_t number);

/// The creator over the parallel stream encoder.
BRM_FILESYSTEM_BLURAY_EXPORT peru::P<IDiscCreator>
createDiscCreator(bool inWorkers, const peru::IURI* jarSource, const peru::IURI* certificateSource);

/// The same with another stream encoder (tests).
BRM_FILESYSTEM_BLURAY_EXPORT peru::P<IDiscCreator>
createDiscCreatorForTesting(const peru::IURI* jarSource, const peru::IURI* certificateSource,
                            TVideoEncoderFactory encoderFactory);

}  // namespace brm::filesystem::bluray
