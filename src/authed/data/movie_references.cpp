// authed/data/movie_references.cpp: movies stored once per store job.
#include "authed/data/movie_references.h"

#include "authed/data/movie.h"
#include "peru/cast.h"
#include "peru/wxutil/xml_nodes.h"

namespace authed::data {

peru::P<CMovie> readUniqueMovie(const wxXmlNode* child, graphics::IResourceInputStore* store) {
    const wxString type = store->getTypeName(child);
    // An unknown type throws here, before the store is asked for the resource. The prototype is an
    // empty movie of the stored kind, so the type text alone decides which class is handed to the
    // store.
    peru::P<CMovie> prototype = createMovie(MovieKindFromXml(type));
    peru::P<graphics::IReusableResource> resource =
        store->getUniqueResource(child, type, prototype);
    return peru::P<CMovie>(peru::query<CMovie>(resource.get()));
}

void addUniqueMovie(wxXmlNode* parent, CMovie* movie, graphics::IResourceOutputStore* store) {
    // The text has to be one that `MovieKindFromXml` accepts, or the entry can't be read again.
    store->addUniqueResource(wxutil::addXmlChild(parent, "movie"), MovieKindToXml(movie->getKind()),
                             movie);
}

}  // namespace authed::data
