// authed/data/movie_references.h: "movie" children that refer to a movie
// stored once per store job (page music, theme movie lists). Used inside
// this library only.
#pragma once

#include "peru/p.h"

class wxXmlNode;

namespace graphics {
class IResourceInputStore;
class IResourceOutputStore;
}  // namespace graphics

namespace authed::data {

class CMovie;

/// The movie of a "movie" child written by `addUniqueMovie`: its kind from
/// the stored type ("Unknown Movie type" for none), read once per store job
/// and shared afterwards; null when the stored resource is no movie.
peru::P<CMovie> readUniqueMovie(const wxXmlNode* child, graphics::IResourceInputStore* store);
/// Appends a "movie" child to `parent` and hands the movie to the store
/// with its kind text as type.
void addUniqueMovie(wxXmlNode* parent, CMovie* movie, graphics::IResourceOutputStore* store);

}  // namespace authed::data
