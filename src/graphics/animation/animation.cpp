// graphics/animation/animation.cpp
#include "graphics/animation/animation.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include <wx/filename.h>
#include <wx/graphics.h>
#include <wx/log.h>
#include <wx/wfstream.h>
#include <wx/xml/xml.h>
#include <wx/zipstrm.h>

#include "graphics/resource_store.h"
#include "graphics/zip_catalogue.h"
#include "peru/wxutil/xml_attributes.h"

namespace graphics::animation {

namespace {

/// The decimal digits of an entry name read as one number; 0 when there are
/// none or too many for an int.
int frameNumberOf(const wxString& name) {
    // Digits from anywhere in the name are joined, the extension included: "frame12.png" gives 12
    // and "a1b2.jpg" also gives 12. The sum is 64 bits wide and checked after each digit, so it
    // cannot overflow before the int limit is tested.
    int64_t number = 0;
    bool any = false;
    for (wxUniChar c : name) {
        if (c < '0' || c > '9')
            continue;
        number = number * 10 + (c - '0');
        if (number > INT32_MAX)
            return 0;
        any = true;
    }
    return any ? static_cast<int>(number) : 0;
}

}  // namespace

void drawFrameScaled(wxGraphicsContext* context, const wxBitmap* frame, const SRect& rect) {
    if (!context || !frame || !frame->IsOk())
        return;
    // The saved state keeps the interpolation quality set here from leaking into whatever the
    // caller draws next.
    context->PushState();
    context->SetInterpolationQuality(wxINTERPOLATION_GOOD);
    context->DrawBitmap(*frame, rect.x, rect.y, rect.width, rect.height);
    context->PopState();
}

CAnimation::CAnimation(int delay) : m_delay(delay) {}

CAnimation::~CAnimation() = default;

// m_frames lists the frames in showing order, while m_ownedFrames holds just those to delete. A
// null bitmap still takes a place in the order. Hand a bitmap over with ownership once at most,
// because each owning entry deletes it.
void CAnimation::addFrame(wxBitmap* bitmap, bool takeOwnership) {
    m_frames.push_back(bitmap);
    if (takeOwnership && bitmap)
        m_ownedFrames.emplace_back(bitmap);
}

bool CAnimation::loadFromZip(const wxFileName& file, const wxSize& largest) {
    // The old frames go before the archive is opened, so a failed load leaves the animation empty.
    clear();
    wxLogNull quiet;  // a missing or damaged archive answers false
    wxFFileInputStream in(file.GetFullPath());
    if (!in.IsOk())
        return false;
    wxZipInputStream zip(in, wxConvLocal);
    peru::P<CZipCatalogue> catalogue = peru::newObject<CZipCatalogue>(&zip);
    std::vector<std::pair<int, wxZipEntry*>> numbered;
    const int count = catalogue->getEntryCount();
    for (int i = 0; i < count; ++i) {
        wxZipEntry* entry = catalogue->getEntry(i);
        numbered.emplace_back(frameNumberOf(entry->GetName()), entry);
    }
    // Numeric order puts frame 2 before frame 10, which sorting by name would not. Names without
    // digits count as 0 and come first; entries with equal numbers have no guaranteed order among
    // themselves.
    std::sort(numbered.begin(), numbered.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [number, entry] : numbered) {
        // An entry that cannot be opened or read as a picture is left out, and the later frames
        // close up without a null place.
        if (!catalogue->openZipEntry(*entry))
            continue;
        if (wxBitmap* frame = catalogue->loadOpenEntryImage(entry->GetName(), largest))
            addFrame(frame, true);
    }
    return !isEmpty();
}

void CAnimation::rewind() { m_current = 0; }

// Stays on the last frame and answers false there, leaving it to the caller to rewind or stop.
// With 3 frames the index goes 0, 1, 2 and then holds at 2.
bool CAnimation::nextFrame() {
    if (m_current + 1 >= static_cast<int>(m_frames.size()))
        return false;
    ++m_current;
    return true;
}

wxBitmap* CAnimation::getFirstFrame() { return m_frames.empty() ? nullptr : m_frames.front(); }

// Null can mean that there are no frames, or that the current place holds a null frame.
wxBitmap* CAnimation::getCurrentFrame() {
    if (m_current < 0 || m_current >= static_cast<int>(m_frames.size()))
        return nullptr;
    return m_frames[m_current];
}

void CAnimation::setLoop(bool loop) { m_loop = loop; }

bool CAnimation::isLoop() { return m_loop; }

// With no delay set, 8 frames get 1000 / 8 = 125 ms each.
int CAnimation::getDelay() {
    if (m_delay > 0)
        return m_delay;
    // Without a delay of its own the animation runs through its frames in
    // about a second; 100 ms keeps a repaint timer sane while it is empty.
    return m_frames.empty() ? 100 : 1000 / static_cast<int>(m_frames.size());
}

// Borrowed bitmaps are only forgotten, not deleted. Delay, loop and running state survive.
void CAnimation::clear() {
    m_ownedFrames.clear();
    m_frames.clear();
    m_current = 0;
}

bool CAnimation::isEmpty() { return m_frames.empty(); }

// Also -1 when frame 0 is null or not a valid bitmap, even if later frames are usable.
int CAnimation::getWidth() {
    wxBitmap* first = getFirstFrame();
    return first && first->IsOk() ? first->GetWidth() : -1;
}

int CAnimation::getHeight() {
    wxBitmap* first = getFirstFrame();
    return first && first->IsOk() ? first->GetHeight() : -1;
}

void CAnimation::writeXml(wxXmlNode* node, IResourceOutputStore* store) {
    wxutil::setXmlIntAttribute(node, "count", static_cast<int>(m_frames.size()));
    // The raw field is stored rather than getDelay(), so -1 survives and the shared second is
    // worked out again after reading.
    wxutil::setXmlIntAttribute(node, "delay", m_delay);
    wxutil::setXmlBoolAttribute(node, "loop", m_loop);
    for (size_t i = 0; i < m_frames.size(); ++i) {
        // Frames are stored as JPEG or JNG whatever the store's PNG switch.
        const bool png = store->isPngMode();
        store->setPngMode(false);
        const wxBitmap empty;
        // A null frame is stored as an empty bitmap, which keeps the numbering from frame0 in step
        // with "count".
        store->addBitmap(node, wxString::Format("frame%d", static_cast<int>(i)),
                         m_frames[i] ? *m_frames[i] : empty, wxFileName());
        store->setPngMode(png);
    }
}

void CAnimation::readXml(const wxXmlNode* node, IResourceInputStore* store) {
    // A stored count is outside input: negative reads as none, and a huge
    // one cannot make more than kMaxReadFrames empty places.
    const int count =
        std::clamp(wxutil::getXmlIntAttribute(node, "count", 0), 0, kMaxReadFrames);
    // A missing attribute leaves the present value as it is.
    m_delay = wxutil::getXmlIntAttribute(node, "delay", m_delay);
    m_loop = wxutil::getXmlBoolAttribute(node, "loop", m_loop);
    for (int i = 0; i < count; ++i) {
        wxFileName none;
        // Frames are appended to those already held. A null result is kept as a null frame, so
        // later frames keep their numbers.
        addFrame(store->getBitmap(node, wxString::Format("frame%d", i), none), true);
    }
}

// Sets the flag alone; the position stays, so a caller wanting to begin at frame 0 also calls
// rewind.
void CAnimation::start() { m_running = true; }

bool CAnimation::isRunning() { return m_running; }

void CAnimation::stop() { m_running = false; }

void CAnimation::draw(wxGraphicsContext* context, const SRect& rect) {
    if (m_frames.empty())
        return;
    // A stopped animation shows frame 0 wherever m_current stands.
    drawFrameScaled(context, m_running ? getCurrentFrame() : getFirstFrame(), rect);
}

peru::P<IAnimation> CAnimation::createNew() { return peru::newObject<CAnimation>(-1); }

// This name is stored in documents and looked up again through the prototype list, so changing it
// would stop stored animations from being found.
wxString CAnimation::getTypeName() { return "animation"; }

}  // namespace graphics::animation
