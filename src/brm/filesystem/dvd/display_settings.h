// brm/filesystem/dvd/display_settings.h: the DVD writer of the disc's display system.
#pragma once

#include "brm_filesystem_dvd_export.h"

#include "brm/discmenuxml/display_settings.h"
#include "brm/filesystem/i_xml_writer.h"
#include "peru/object.h"
#include "peru/p.h"

namespace brm::filesystem::dvd {

/// Writes "format", "aspect-ratio" and "norm" of the disc-menu display settings onto the
/// "display-system" element. Made by `CDisc`; one thread at a time. Raises `CError` for a
/// format other than DVD or mini DVD, an unknown aspect or an unknown display format.
class BRM_FILESYSTEM_DVD_EXPORT CDisplaySettings : public peru::CObject, public virtual IXmlWriter {
public:
    explicit CDisplaySettings(peru::P<brm::discmenuxml::CDisplaySettings> settings);
    ~CDisplaySettings() override;

    void writeXml(TiXmlElement& displaySystem) override;

private:
    peru::P<brm::discmenuxml::CDisplaySettings> m_settings;
};

}  // namespace brm::filesystem::dvd
