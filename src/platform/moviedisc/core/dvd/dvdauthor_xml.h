// quorvane/dvd/dvdauthor_xml.h: dvdauthor's project text for a disc without menus.
#pragma once

#include <string>
#include <vector>

#include "platform/moviedisc/core/dvd/dvd_format.h"

namespace quorvane::dvd {

/// One title per program stream file (names relative to dvdauthor's working folder), each
/// followed by the next; first play starts title 1. The video format is given for the
/// VMGM too, which dvdauthor needs even without menus. Written with TinyXML, so every
/// text is escaped.
std::string dvdauthorXml(const DvdFormat& format, const std::vector<std::string>& titleFiles);

}  // namespace quorvane::dvd
