// brm/filesystem/i_menu.h: the menu of a disc, which writes authoring XML and files.
#pragma once

#include "brm_filesystem_export.h"

#include "brm/filesystem/i_output_writer.h"
#include "brm/filesystem/i_xml_writer.h"

namespace brm::filesystem {

/// A disc's menus; adds nothing to the two writer interfaces. One thread at a time.
class BRM_FILESYSTEM_EXPORT IMenu : public virtual IXmlWriter, public virtual IOutputWriter {};

}  // namespace brm::filesystem
