// mge/moviedisc/moviedisc_handler.h: the empty reference-counted object every
// graph builder holds for its life.
#pragma once

#include "mge_moviedisc_export.h"
#include "peru/object.h"

namespace mge::moviedisc {

/// Has no operations of its own: a builder makes one in its constructor and
/// releases it with itself. It is not the movie engine binding
/// (`moviedisc::handler::CMovieDiscHandler`). Any thread.
class MGE_MOVIEDISC_EXPORT CMoviediscHandler : public peru::CObject {};

}  // namespace mge::moviedisc
