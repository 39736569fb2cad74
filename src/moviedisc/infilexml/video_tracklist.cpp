// moviedisc/infilexml/video_tracklist.cpp: the video track list.
#include "moviedisc/infilexml/video_tracklist.h"

namespace moviedisc::infilexml {

CVideoTracklist::CVideoTracklist() = default;
CVideoTracklist::~CVideoTracklist() = default;

peru::String CVideoTracklist::getElementName() const { return "videotracklist"; }

}  // namespace moviedisc::infilexml
