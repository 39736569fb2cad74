// mge/production_files.h: the files a production writes besides its output, named the
// same way in process and in the editor for a worker, and their deletion.
#pragma once

#include <vector>

#include "mge_export.h"
#include "peru/i_uri.h"
#include "peru/p.h"

namespace mge {

/// A file of the first pass of a two-pass FFmpeg-family production: the output's file name
/// followed by `suffix` (".video.first": the first pass's stream, ".video.firstpass": the
/// encoder's statistics), in the temporary folder, or beside the output without one.
MGE_EXPORT peru::P<peru::IURI> firstPassFileUri(const peru::IURI& output,
                                                const peru::IURI* tempFolder, const char* suffix);

/// The encoder's statistics of a two-pass production: the log `log` and the files the H.264
/// encoder names after it (its macroblock tree, and both under a ".temp" name while it writes
/// them), which the second pass reads and nothing needs after it.
MGE_EXPORT std::vector<peru::P<peru::IURI>> statisticsFileUris(const peru::IURI& log);

/// Every first-pass file of a two-pass production: the first pass's stream, then the
/// statistics, in the order the build lists them.
MGE_EXPORT std::vector<peru::P<peru::IURI>> firstPassFileUris(const peru::IURI& output,
                                                              const peru::IURI* tempFolder);

/// Deletes each listed file that exists and empties the list. A file that cannot go does
/// not stop the others; the first such failure is raised once all were tried.
MGE_EXPORT void deleteProductionFiles(std::vector<peru::P<peru::IURI>>& files);

}  // namespace mge
