// brm/filesystem/bluray/navigation_files.h: the index and the movie objects of a Blu-ray disc,
// with the BD-J menu title or as a plain chain of the movies.
#pragma once

#include "brm_filesystem_bluray_export.h"

#include <cstdint>
#include <vector>

#include "brm/structs/index_bdmv.h"
#include "brm/structs/movie_object_bdmv.h"
#include "peru/p.h"

namespace brm::filesystem::bluray {

/// First play and top menu run movie object 0 and 1, which start title 1: the BD-J object
/// `bdjoName`. Titles 2 and 3 are movie objects 2 (play all) and 3 (play one).
BRM_FILESYSTEM_BLURAY_EXPORT peru::P<brm::structs::IndexBdmv> buildMenuIndex(const char* bdjoName);

/// Objects 0 and 1 clear the menu's place (register 1984: the menu opens on its first page) and
/// jump to the BD-J title; object 2 plays `playlists` (the clip numbers of the movies that are
/// not menu backgrounds) in order and returns to the menu; object 3 plays the playlist and mark
/// that the menu application left in registers 1983 and 1602 and returns to the menu, which
/// finds its place in register 1984 and those after it.
BRM_FILESYSTEM_BLURAY_EXPORT peru::P<brm::structs::MovieObjectBdmv>
buildMenuMovieObjects(const std::vector<uint32_t>& playlists);

/// One title per movie (title i + 1 runs movie object i); first play runs the last object,
/// which starts title 1. No top menu.
BRM_FILESYSTEM_BLURAY_EXPORT peru::P<brm::structs::IndexBdmv> buildPlainIndex(uint16_t movieCount);

/// Object i plays playlist `playlists[i]` and jumps to the next movie's title; the last movie's
/// object jumps to the last object, which closes the playlist and stops the disc. The object
/// after the movies' (first play) jumps to title 1.
BRM_FILESYSTEM_BLURAY_EXPORT peru::P<brm::structs::MovieObjectBdmv>
buildPlainMovieObjects(const std::vector<uint32_t>& playlists);

}  // namespace brm::filesystem::bluray
