// graphics/animation/gif_animation.cpp
#include "graphics/animation/gif_animation.h"

#include <algorithm>

#include <wx/filename.h>
#include <wx/wfstream.h>
#include <wx/xml/xml.h>

#include "graphics/animation/animation.h"
#include "graphics/animation/gif_frames.h"
#include "graphics/resource_store.h"
#include "peru/wxutil/xml_attributes.h"
#include "peru/wxutil/xml_nodes.h"

namespace graphics::animation {

// Holds decoded GIF frames and plays them by moving one index. Frames and delays sit in two
// parallel lists that load, readXml and clear change together, so that an index is good for both.
// The object keeps no clock: a caller reads getDelay for the current frame, waits, then calls
// nextFrame, and rewinds when that answers false. Start and stop only choose whether draw shows
// the current frame or the first.
CGIFAnimation::CGIFAnimation() = default;

CGIFAnimation::~CGIFAnimation() = default;

bool CGIFAnimation::load(const wxFileName& file) {
    wxFFileInputStream in(file.GetFullPath());
    return in.IsOk() && load(in);
}

bool CGIFAnimation::load(wxInputStream& in) {
    // Decoding goes into a local first, so a refused file leaves the present frames and size
    // untouched.
    SGifFrames decoded;
    if (!decodeGifFrames(in, decoded))
        return false;
    // The size is replaced while frames are appended, so after a second load it is that of the
    // newest file.
    m_size = decoded.size;
    for (size_t i = 0; i < decoded.frames.size(); ++i) {
        // Converting and releasing frame by frame means that at most one frame is held both as
        // image and as bitmap.
        m_frames.push_back(std::make_unique<wxBitmap>(decoded.frames[i]));
        decoded.frames[i] = wxImage();  // the pixels are the bitmap's now
        m_delays.push_back(decoded.delays[i]);
    }
    return true;
}

void CGIFAnimation::rewind() { m_current = 0; }

// At the last frame, or without frames, the index does not move and the answer is false.
bool CGIFAnimation::nextFrame() {
    if (m_current + 1 >= static_cast<int>(m_frames.size()))
        return false;
    ++m_current;
    return true;
}

wxBitmap* CGIFAnimation::getFirstFrame() {
    return m_frames.empty() ? nullptr : m_frames.front().get();
}

wxBitmap* CGIFAnimation::getCurrentFrame() {
    if (m_current < 0 || m_current >= static_cast<int>(m_frames.size()))
        return nullptr;
    return m_frames[m_current].get();
}

void CGIFAnimation::setLoop(bool loop) { m_loop = loop; }

bool CGIFAnimation::isLoop() { return m_loop; }

// Follows m_current, so the value can change with each step. It may be -1, which decoding gives to
// a frame without a graphic control extension.
int CGIFAnimation::getDelay() {
    if (m_current < 0 || m_current >= static_cast<int>(m_delays.size()))
        return 0;
    return m_delays[m_current];
}

// The size and the loop and running flags are kept, so getWidth and getHeight still answer the old
// size.
void CGIFAnimation::clear() {
    m_frames.clear();
    m_delays.clear();
    m_current = 0;
}

bool CGIFAnimation::isEmpty() { return m_frames.empty(); }

int CGIFAnimation::getWidth() { return m_size.x; }

int CGIFAnimation::getHeight() { return m_size.y; }

void CGIFAnimation::writeXml(wxXmlNode* node, IResourceOutputStore* store) {
    wxutil::setXmlIntAttribute(node, "count", static_cast<int>(m_frames.size()));
    wxutil::setXmlBoolAttribute(node, "loop", m_loop);
    wxXmlNode* size = wxutil::addXmlChild(node, "size");
    wxutil::setXmlIntAttribute(size, "x", m_size.x);
    wxutil::setXmlIntAttribute(size, "y", m_size.y);
    const wxBitmap none;
    for (size_t i = 0; i < m_frames.size(); ++i) {
        // Each frame gets a child element of its own, frame0 onwards, because its delay is stored
        // beside its bitmap.
        wxXmlNode* frame = wxutil::addXmlChild(node, wxString::Format("frame%d", int(i)));
        store->addBitmap(frame, "frame", m_frames[i] ? *m_frames[i] : none, wxFileName());
        wxutil::setXmlIntAttribute(frame, "delay", m_delays[i]);
    }
}

void CGIFAnimation::readXml(const wxXmlNode* node, IResourceInputStore* store) {
    // The stored count is outside input; only frames present are read, so a
    // huge one costs no more than the document's own elements.
    const int count =
        std::clamp(wxutil::getXmlIntAttribute(node, "count", 0), 0, CAnimation::kMaxReadFrames);
    m_loop = wxutil::getXmlBoolAttribute(node, "loop", m_loop);
    if (const wxXmlNode* size = wxutil::findChildNode(node, "size")) {
        m_size.x = wxutil::getXmlIntAttribute(size, "x", m_size.x);
        m_size.y = wxutil::getXmlIntAttribute(size, "y", m_size.y);
    }
    for (int i = 0; i < count; ++i) {
        const wxXmlNode* frame = wxutil::findChildNode(node, wxString::Format("frame%d", i));
        // A missing element adds neither frame nor delay, so the lists stay equally long: frame0
        // and frame2 alone become indices 0 and 1.
        if (!frame)
            continue;
        wxFileName none;
        // A bitmap the store answers as null still takes a place with its delay; drawing it shows
        // nothing.
        m_frames.emplace_back(store->getBitmap(frame, "frame", none));
        m_delays.push_back(wxutil::getXmlIntAttribute(frame, "delay", 0));
    }
}

void CGIFAnimation::start() { m_running = true; }

bool CGIFAnimation::isRunning() { return m_running; }

void CGIFAnimation::stop() { m_running = false; }

void CGIFAnimation::draw(wxGraphicsContext* context, const SRect& rect) {
    if (m_frames.empty())
        return;
    // The frame passed may be null, which drawFrameScaled ignores.
    drawFrameScaled(context, m_running ? getCurrentFrame() : getFirstFrame(), rect);
}

peru::P<IAnimation> CGIFAnimation::createNew() { return peru::newObject<CGIFAnimation>(); }

wxString CGIFAnimation::getTypeName() { return "gif"; }

}  // namespace graphics::animation
