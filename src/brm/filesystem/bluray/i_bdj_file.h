// brm/filesystem/bluray/i_bdj_file.h: a BD-J object of a Blu-ray disc with its application
// archive.
#pragma once

#include "brm_filesystem_bluray_export.h"

#include "brm/filesystem/i_output_writer.h"
#include "peru/string.h"

namespace brm::filesystem::bluray {

/// Writes BDMV/BDJO/<name>.bdjo and copies the JAR (with backups) into the output folder.
class BRM_FILESYSTEM_BLURAY_EXPORT IBDJfile : public virtual IOutputWriter {
public:
    /// The five-digit name of the object, its JAR and the application's base folder.
    virtual peru::String getName() = 0;
    /// The application's initial class.
    virtual peru::String getXletClass() = 0;
};

}  // namespace brm::filesystem::bluray
