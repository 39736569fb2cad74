// brm/filesystem/bluray/output_files.h: how the Blu-ray writers place files in the output
// folder and name them in the created lists.
#pragma once

#include "brm_filesystem_bluray_export.h"

#include <cstdint>

#include "peru/p.h"
#include "peru/string.h"

namespace peru {
class IArray;
class IURI;
}  // namespace peru

namespace brm::structs {
class IBlurayStruct;
}

namespace brm::filesystem::bluray {

/// The "file" URI of `relative` (with "/" separators) below the output folder.
BRM_FILESYSTEM_BLURAY_EXPORT peru::P<peru::IURI> outputFileURI(const peru::IURI* outputFolder,
                                                               const peru::String& relative);

/// Appends `relative` to a created list as a relative URI; a null list is skipped.
BRM_FILESYSTEM_BLURAY_EXPORT void addCreated(peru::IArray* created, const peru::String& relative);

/// Copies `source` to `relative` below the output folder (replacing) and names it in
/// `createdFiles`. The base library's copy errors pass on.
BRM_FILESYSTEM_BLURAY_EXPORT void copyIntoOutput(const peru::IURI* source,
                                                 const peru::IURI* outputFolder,
                                                 const peru::String& relative,
                                                 peru::IArray* createdFiles);

/// Writes `size` bytes to `relative` below the output folder, replacing an existing file, and
/// names it in `createdFiles`.
BRM_FILESYSTEM_BLURAY_EXPORT void writeOutputFile(const void* data, int32_t size,
                                                  const peru::IURI* outputFolder,
                                                  const peru::String& relative,
                                                  peru::IArray* createdFiles);

/// Writes `root` to BDMV/`name` (for example "CLIPINF/00000.clpi"), copies the file to
/// BDMV/BACKUP/`name` and names both in `createdFiles`, file first. The structure is
/// written to memory first and reaches the disk in one write.
BRM_FILESYSTEM_BLURAY_EXPORT void writeStructureFile(const brm::structs::IBlurayStruct& root,
                                                     const peru::IURI* outputFolder,
                                                     const peru::String& name,
                                                     peru::IArray* createdFiles);

}  // namespace brm::filesystem::bluray
