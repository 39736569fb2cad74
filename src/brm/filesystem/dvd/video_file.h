// brm/filesystem/dvd/video_file.h: one movie of a DVD, which writes its track lists,
// clip and playlist entry into the authoring XML.
#pragma once

#include "brm_filesystem_dvd_export.h"

#include "brm/filesystem/i_output_writer.h"
#include "brm/filesystem/i_videofile.h"
#include "brm/filesystem/i_xml_writer.h"
#include "moviedisc/infilexml/infile.h"
#include "peru/object.h"
#include "peru/p.h"

namespace brm::filesystem::dvd {

/// A movie infile of the disc: its id and its movie description. Made by the DVD creator;
/// one thread at a time. Only the name is its own: no stream, no chapters, no metadata (the
/// engine makes the files). Writing renames the description's track lists to
/// "<id>_video" and "<id>_audio".
class BRM_FILESYSTEM_DVD_EXPORT CVideoFile : public peru::CObject,
                                             public virtual IVideofile,
                                             public virtual IXmlWriter,
                                             public virtual IOutputWriter {
public:
    CVideoFile(const peru::String& name, peru::P<moviedisc::infilexml::CInfile> description);
    ~CVideoFile() override;

    peru::String getName() override { return m_name; }
    peru::P<peru::IURI> getStreamUri() override { return nullptr; }
    bool isBackground() override { return false; }
    void addChapter(double) override {}
    int32_t getChapterCount() override { return 0; }
    double getChapterTime(int32_t) override { return 0.0; }
    void setMetadataUri(const peru::IURI*) override {}
    peru::P<peru::IURI> getMetadataUri() override { return nullptr; }

    /// `root` is the "moviedisc" element with its "infile", "clips" and "playlists" children.
    void writeXml(TiXmlElement& root) override;
    void write(const peru::IURI*) override {}

private:
    peru::String m_name;
    peru::P<moviedisc::infilexml::CInfile> m_description;
};

}  // namespace brm::filesystem::dvd
