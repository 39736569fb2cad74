// moviedisc/infilexml/video_tracklist.h: the list of picture tracks, element
// "videotracklist"; it may itself stand in a track.
#pragma once

#include "moviedisc/infilexml/tracklist_base.h"

namespace moviedisc::infilexml {

/// The video track list of a description, or a nested one inside a track.
/// Rules of `CTracklistBase`.
class MOVIEDISC_INFILEXML_EXPORT CVideoTracklist : public CTracklistBase {
public:
    CVideoTracklist();
    ~CVideoTracklist() override;

    peru::String getElementName() const override;
};

}  // namespace moviedisc::infilexml
