// moviedisc/infilexml/track.cpp: reading and writing one track.
#include "moviedisc/infilexml/track.h"

#include <tinyxml.h>

#include "moviedisc/infilexml/attribute_io.h"
#include "moviedisc/infilexml/loop.h"
#include "moviedisc/infilexml/track_item_factory.h"

namespace moviedisc::infilexml {

namespace {

/// Placement values at or below this are not written.
constexpr double kPlacementWritten = 0.001;

void setPlacementAttribute(TiXmlElement& element, const char* name, double value) {
    // The limit itself is left out too: 0.001 and negative values write nothing, 0.002 is written.
    // A value left out reads back as 0 into a new track.
    if (value > kPlacementWritten)
        setDoubleAttribute(element, name, value);
}

}  // namespace

CTrack::CTrack() = default;

CTrack::CTrack(int32_t index, double start, double duration)
    : m_duration(duration), m_start(start), m_index(index) {}

CTrack::~CTrack() = default;

peru::P<CTrack> CTrack::create(int32_t index, double start, double duration) {
    return peru::newObject<CTrack>(index, start, duration);
}

void CTrack::setItem(const peru::P<CTrackItem>& item, double itemLength, double trackLength) {
    // The lengths only decide the wrapping and are not stored. An item of 10 seconds on a track of
    // 25 goes into a loop; on a track of 10 it is held directly, since equal lengths need no
    // repeat.
    if (trackLength <= itemLength) {
        m_item = item;
        return;
    }
    peru::P<CLoop> loop = peru::newObject<CLoop>();
    loop->setItem(item);
    m_item = loop;
}

void CTrack::readXml(const TiXmlElement& element) {
    // The numbers are not cleared first, so a missing attribute keeps the track's present value,
    // which is 0 in a track made without arguments.
    queryDoubleAttribute(element, "duration", m_duration);
    queryDoubleAttribute(element, "x", m_x);
    queryDoubleAttribute(element, "y", m_y);
    queryDoubleAttribute(element, "width", m_width);
    queryDoubleAttribute(element, "height", m_height);
    queryDoubleAttribute(element, "start", m_start);
    queryIntAttribute(element, "index", m_index);
    int32_t enabled = 1;
    // A missing or unreadable attribute means enabled, and only the integer 0 disables. The query
    // must stand on the left of the test, because it fills the variable that the right side looks
    // at.
    m_enabled = !queryIntAttribute(element, "enabled", enabled) || enabled != 0;
    // Without a child element the present item stays.
    if (const TiXmlElement* child = element.FirstChildElement())
        m_item = readTrackItem(*child);
}

void CTrack::writeXml(TiXmlElement& element) const {
    setDoubleAttribute(element, "duration", m_duration);
    setPlacementAttribute(element, "x", m_x);
    setPlacementAttribute(element, "y", m_y);
    setPlacementAttribute(element, "width", m_width);
    setPlacementAttribute(element, "height", m_height);
    setDoubleAttribute(element, "start", m_start);
    setIntAttribute(element, "index", m_index);
    setIntAttribute(element, "enabled", m_enabled ? 1 : 0);
    // A track without an item is written with its attributes alone and no child.
    if (m_item)
        writeTrackItem(element, *m_item);
}

}  // namespace moviedisc::infilexml
