// brm/filesystem/dvd/disc_creator.h: the DVD and mini DVD creator, which has the movie
// engine build the disc's video files and moves them into VIDEO_TS.
#pragma once

#include "brm_filesystem_dvd_export.h"

#include "brm/filesystem/i_disc_creator.h"
#include "moviedisc/handler/movie_disc_handler.h"
#include "peru/object.h"
#include "peru/p.h"

namespace brm::filesystem::dvd {

/// Writes the authoring XML of a disc-menu document, hands it with the infiles' movie
/// descriptions to the movie engine, and moves the engine's "VTS_" and "VIDEO_" files from
/// its temporary folder ("tlm_XXXXXXXX_tmp" in the temporary base folder, left on disk for
/// the disc production to clean) into VIDEO_TS beside an empty AUDIO_TS. Made by
/// `createDiscCreator`; keeps nothing between calls and serves one call at a time on the
/// calling thread. Raises `CError` for a document the DVD cannot hold (before any folder
/// is made) and "Moviediscerror" for a failed encoding; the binding's, the document's and
/// the base library's errors pass through.
class BRM_FILESYSTEM_DVD_EXPORT CDiscCreator : public peru::CObject, public virtual IDiscCreator {
public:
    /// `engine` null: the process-wide binding, taken at each call.
    explicit CDiscCreator(peru::P<moviedisc::handler::CMovieDiscHandler> engine = nullptr);
    ~CDiscCreator() override;

    /// Uses the format ("minidvd" or not), the free bytes and the movie durations only.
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
    peru::P<moviedisc::handler::CMovieDiscHandler> engine() const;

    peru::P<moviedisc::handler::CMovieDiscHandler> m_engine;
};

/// A new DVD creator over the process-wide movie engine binding.
BRM_FILESYSTEM_DVD_EXPORT peru::P<IDiscCreator> createDiscCreator();
/// A new DVD creator over `engine` (tests hand in a binding of a fake engine).
BRM_FILESYSTEM_DVD_EXPORT peru::P<IDiscCreator>
createDiscCreatorForTesting(peru::P<moviedisc::handler::CMovieDiscHandler> engine);

}  // namespace brm::filesystem::dvd
