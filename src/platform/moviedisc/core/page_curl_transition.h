// quorvane/page_curl_transition.h: the outgoing picture curls away like a page: a cylinder
// of shrinking radius rolls across the frame, the page wound round it shows its lighter
// back, and the page casts a soft shadow on the incoming picture beneath. Forward, the page
// is taken at its right edge and rolls to the left; backward the other way round.
#pragma once

namespace quorvane {

class StripMap;
struct TransitionOptions;

/// Maps the frame at progress p (0..1) into map, with columns of the given width.
void mapPageCurl(const TransitionOptions& options, double p, int width, StripMap& map);

}  // namespace quorvane
