// brm/filesystem/bluray/videofile.h: one movie of a Blu-ray disc: its clip information,
// playlist and stream in the BDMV tree.
#pragma once

#include "brm_filesystem_bluray_export.h"

#include <vector>

#include "brm/filesystem/i_output_writer.h"
#include "brm/filesystem/i_videofile.h"
#include "peru/i_array.h"
#include "peru/i_uri.h"
#include "peru/object.h"

namespace brm::filesystem::bluray {

/// Clip name n: writes BDMV/CLIPINF/n.clpi and BDMV/PLAYLIST/n.mpls with their backups from
/// the muxer's metadata file, then moves the stream to BDMV/STREAM/n.m2ts, naming each file in
/// the created-files list. `write` raises `brm::filesystem::CError` when the metadata cannot
/// be read (before any file is written); structure and file errors pass on. One thread.
class BRM_FILESYSTEM_BLURAY_EXPORT CVideofile : public peru::CObject,
                                                public virtual IOutputWriter,
                                                public virtual IVideofile {
public:
    CVideofile(const peru::String& clipName, const peru::IURI* streamUri,
               peru::IArray* createdFiles, bool background);
    ~CVideofile() override;

    peru::String getName() override { return m_clipName; }
    peru::P<peru::IURI> getStreamUri() override { return m_streamUri; }
    bool isBackground() override { return m_background; }
    void addChapter(double seconds) override { m_chapters.push_back(seconds); }
    int32_t getChapterCount() override { return int32_t(m_chapters.size()); }
    /// Raises `peru::CInvalidArgError` for an index outside the chapters.
    double getChapterTime(int32_t index) override;
    void setMetadataUri(const peru::IURI* uri) override;
    peru::P<peru::IURI> getMetadataUri() override { return m_metadataUri; }

    void write(const peru::IURI* outputFolder) override;

private:
    peru::String m_clipName;
    peru::P<peru::IURI> m_metadataUri;
    peru::P<peru::IURI> m_streamUri;
    bool m_background;
    std::vector<double> m_chapters;
    peru::P<peru::IArray> m_createdFiles;
};

BRM_FILESYSTEM_BLURAY_EXPORT peru::P<CVideofile> createVideofile(const peru::String& clipName,
                                                                 const peru::IURI* streamUri,
                                                                 peru::IArray* createdFiles,
                                                                 bool background);

}  // namespace brm::filesystem::bluray
