// brm/filesystem/dvd/disc.h: the DVD disc, root writer of the authoring XML.
#pragma once

#include "brm_filesystem_dvd_export.h"

#include <vector>

#include "brm/discmenuxml/display_settings.h"
#include "brm/discmenuxml/menu.h"
#include "brm/filesystem/dvd/display_settings.h"
#include "brm/filesystem/dvd/menu.h"
#include "brm/filesystem/i_disc.h"
#include "brm/filesystem/i_output_writer.h"
#include "brm/filesystem/i_xml_writer.h"
#include "peru/object.h"
#include "peru/p.h"

namespace brm::filesystem::dvd {

/// The disc's display system, menu and movies (`CVideoFile`s). Made by the DVD creator from
/// the disc-menu document's display settings and menu; one thread at a time. `writeXml`
/// fills the "moviedisc" element and raises what its writers raise; `write` writes nothing.
class BRM_FILESYSTEM_DVD_EXPORT CDisc : public peru::CObject,
                                        public virtual IDisc,
                                        public virtual IXmlWriter,
                                        public virtual IOutputWriter {
public:
    CDisc(peru::P<brm::discmenuxml::CDisplaySettings> settings,
          peru::P<brm::discmenuxml::CMenu> menu);
    ~CDisc() override;

    /// `videofile` must be a `CVideoFile` (it writes itself into the authoring XML).
    void addVideofile(IVideofile* videofile) override;
    int32_t getVideofileCount() override { return int32_t(m_videofiles.size()); }
    peru::P<IVideofile> getVideofile(int32_t index) override;

    /// `root` is the empty "moviedisc" element.
    void writeXml(TiXmlElement& root) override;
    void write(const peru::IURI*) override {}

private:
    peru::P<CDisplaySettings> m_displaySettings;
    peru::P<CMenu> m_menu;
    std::vector<peru::P<IVideofile>> m_videofiles;
};

}  // namespace brm::filesystem::dvd
