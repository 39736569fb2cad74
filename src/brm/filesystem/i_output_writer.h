// brm/filesystem/i_output_writer.h: a piece of a disc that writes files of its own
// into the output folder.
#pragma once

#include "brm_filesystem_export.h"

#include "peru/i_base.h"

namespace peru {
class IURI;
}

namespace brm::filesystem {

/// Writes the object's files into `outputFolder`. The DVD pieces write nothing: the movie
/// engine makes their files. One thread at a time; raises the base library's file errors.
class BRM_FILESYSTEM_EXPORT IOutputWriter : public virtual peru::IBase {
public:
    virtual void write(const peru::IURI* outputFolder) = 0;
};

}  // namespace brm::filesystem
