// moviedisc/preview/audio_analyzer_animation_extractor.cpp: analysis of the queued sound and the
// painting of bars (a vertical gradient under faint stripes) and peak markers, in pixels.
#include "moviedisc/preview/audio_analyzer_animation_extractor.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include <wx/image.h>

#include "moviedisc/preview/skin_manager.h"

namespace moviedisc::wx::preview {

namespace {

// Turns queued sound into pictures of a spectrum meter. addChunk queues samples with their time;
// nextPicture advances the clock, drops chunks behind it, has analyse turn the following samples
// into levels, feeds these to the bar and peak holders and lets paint draw them over a copy of the
// background. lockPicture then lends the result out until unlockPicture. The queue lock covers
// queue, clock and holders, the picture lock both pictures; where both are held, the queue lock is
// taken first.
constexpr double kPictureStep = 0.04;
constexpr int kSampleBudget = 1024;  // samples of all channels analysed per picture

uint32_t argbOf(const wxColour& c) {
    return 0xFF000000u | uint32_t(c.Red()) << 16 | uint32_t(c.Green()) << 8 | uint32_t(c.Blue());
}

int channelOf(uint32_t argb, int shift) { return int(argb >> shift & 0xFF); }
uint32_t argbOf(int r, int g, int b) {
    return 0xFF000000u | uint32_t(std::clamp(r, 0, 255)) << 16 |
           uint32_t(std::clamp(g, 0, 255)) << 8 | uint32_t(std::clamp(b, 0, 255));
}

/// The skin's "background.png" covering the size, as pixels (GUI thread).
SMeterPicture skinBackground(int width, int height) {
    SMeterPicture picture;
    picture.width = width, picture.height = height;
    picture.pixels.assign(size_t(width) * size_t(height), 0xFF000000u);
    wxBitmap* skin = getSkinManager()->getBitmap("background.png");
    std::unique_ptr<wxBitmap> covered(
        scaleToCover(skin ? *skin : wxBitmap(), wxSize(width, height)));
    const wxImage image = covered->ConvertToImage();
    const unsigned char* rgb = image.GetData();
    // If the size differs, the loop is skipped and the picture stays opaque black; the check also
    // keeps the reads within the three bytes per pixel of rgb.
    if (rgb && image.GetWidth() == width && image.GetHeight() == height)
        for (size_t i = 0; i < picture.pixels.size(); ++i)
            picture.pixels[i] = argbOf(rgb[i * 3], rgb[i * 3 + 1], rgb[i * 3 + 2]);
    return picture;
}

/// A background of the asked size whatever the source gave (a wrong size is cut or padded).
SMeterPicture fittedBackground(const CAudioAnalyzerAnimationExtractor::BackgroundSource& source,
                               int width, int height) {
    SMeterPicture given = source ? source(width, height) : SMeterPicture();
    if (given.width == width && given.height == height &&
        given.pixels.size() == size_t(width) * size_t(height))
        return given;
    // Reached with no source or with a picture of another size or pixel count: the result is plain
    // opaque black, and nothing of the given picture is kept.
    SMeterPicture fitted;
    fitted.width = width, fitted.height = height;
    fitted.pixels.assign(size_t(width) * size_t(height), 0xFF000000u);
    return fitted;
}

/// Fills rows [top, top + height) of columns [left, left + width), clipped to the picture.
template <class F>
void forEachRow(SMeterPicture& p, int left, int top, int width, int height, F f) {
    // f receives y in picture coordinates and an already clipped count, so a caller that needs the
    // offset within its own shape must subtract its own top, as paint does.
    const int x0 = std::max(0, left), x1 = std::min(p.width, left + width);
    for (int y = std::max(0, top); y < std::min(p.height, top + height); ++y)
        if (x0 < x1)
            f(y, &p.pixels[size_t(y) * size_t(p.width) + size_t(x0)], x1 - x0);
}

}  // namespace

CAudioAnalyzerAnimationExtractor::CAudioAnalyzerAnimationExtractor(double duration, int width,
                                                                   int height)
    : CAudioAnalyzerAnimationExtractor(
          duration, width, height, &skinBackground,
          SColours{argbOf(getSkinManager()->getColour("audio_analyzer_top")),
                   argbOf(getSkinManager()->getColour("audio_analyzer_bottom")),
                   argbOf(getSkinManager()->getColour("audio_analyzer_peak"))}) {}

CAudioAnalyzerAnimationExtractor::CAudioAnalyzerAnimationExtractor(double duration, int width,
                                                                   int height,
                                                                   BackgroundSource background,
                                                                   SColours colours)
    : m_duration(duration), m_width(std::max(1, width)), m_height(std::max(1, height)),
      m_backgroundSource(std::move(background)), m_colours(colours) {
    // Passes the clamped members, not the arguments, so the background has at least one pixel and
    // matches getWidth and getHeight.
    m_background = fittedBackground(m_backgroundSource, m_width, m_height);
}

CAudioAnalyzerAnimationExtractor::~CAudioAnalyzerAnimationExtractor() = default;

// The caller must hold m_queueLock. Both holders are null until the first analysis and again after
// a resize.
void CAudioAnalyzerAnimationExtractor::resetHolders() {
    if (m_barHolder)
        m_barHolder->reset();
    if (m_peakHolder)
        m_peakHolder->reset();
}

void CAudioAnalyzerAnimationExtractor::start() { rewind(); }

void CAudioAnalyzerAnimationExtractor::rewind() { seek(0, false); }

void CAudioAnalyzerAnimationExtractor::seek(double seconds, bool) {
    {
        // The two locks are taken one after the other, not nested. Dropping m_picture makes
        // lockPicture fall back to the bare background, so no bars from before the jump are shown.
        std::lock_guard<std::mutex> queue(m_queueLock);
        m_queue.clear();
        resetHolders();
        m_currentTime = seconds;
    }
    std::lock_guard<std::mutex> picture(m_pictureLock);
    m_picture = SMeterPicture();
}

double CAudioAnalyzerAnimationExtractor::getCurrentTime() {
    std::lock_guard<std::mutex> queue(m_queueLock);
    return m_currentTime;
}

int CAudioAnalyzerAnimationExtractor::getWidth() { return m_width; }
int CAudioAnalyzerAnimationExtractor::getHeight() { return m_height; }

bool CAudioAnalyzerAnimationExtractor::nextPicture() {
    std::lock_guard<std::mutex> queue(m_queueLock);
    m_currentTime += kPictureStep;
    if (m_currentTime > 0 && !m_queue.empty()) {
        // A chunk goes as soon as its start time is behind the clock: at 0.08, chunks at 0.00 and
        // 0.05 are dropped and one at 0.10 stays. Only the front is tested, so this relies on
        // chunks being queued in rising time order.
        while (!m_queue.empty() && m_queue.front().time < m_currentTime)
            m_queue.pop_front();
        std::vector<SGathered> gathered;
        int budget = kSampleBudget, channels = 1;
        for (const SQueued& entry : m_queue) {
            if (budget <= 0)
                break;
            const int count = std::max(0, entry.chunk->getSampleCount());
            const auto* samples = static_cast<const int16_t*>(entry.chunk->getData());
            if (!samples || count == 0)
                continue;
            // Only the pointer is kept: the queue entry owns the samples, and m_queueLock stays
            // held until analyse is done. With two chunks of 700 samples, 700 and then 324 are
            // taken, and the budget of -376 ends the loop.
            gathered.push_back({samples, std::min(count, budget)});
            budget -= count;
            channels = std::max(1, entry.chunk->getChannelCount());
        }
        if (!gathered.empty()) {
            std::vector<float> levels = analyse(gathered, channels);
            // Only the lower half of the analysed frequencies is shown. 1024 stereo samples are
            // 512 frames, which give a transform size of 256, 128 levels and 64 bands.
            const int bands = int(levels.size()) / 2;
            if (!m_barHolder)
                m_barHolder = peru::newObject<CAudioAnalyzerCache>(bands, 10, 3);
            if (!m_peakHolder)
                m_peakHolder = peru::newObject<CAudioAnalyzerCache>(bands, 1000, 3);
            // A holder keeps the band count it was made with. An analysis with another count is
            // not fed in, because its bands would stand for other frequencies.
            for (CAudioAnalyzerCache* holder : {m_barHolder.get(), m_peakHolder.get()})
                if (holder->getBandCount() == bands)
                    holder->update(levels.data(), bands);
            // paint reads the holders and replaces m_picture, so it needs both locks, taken here
            // in the required order.
            std::lock_guard<std::mutex> picture(m_pictureLock);
            paint();
        }
    }
    // Decay follows paint, so a fresh level is drawn at full height before it can fall. It also
    // runs when no sound was queued.
    if (m_barHolder)
        m_barHolder->decay();
    if (m_peakHolder)
        m_peakHolder->decay();
    return m_duration > m_currentTime;
}

std::vector<float> CAudioAnalyzerAnimationExtractor::analyse(const std::vector<SGathered>& chunks,
                                                             int channels) {
    int frames = 0;
    for (const SGathered& c : chunks)
        frames += c.count / channels;
    // Picks the largest power of two strictly below frames: 513 gives 512, but 512 gives 256. With
    // 2 frames or fewer it stays 1, and levels comes out empty.
    int n = 1;
    if (frames > 2)
        while (n * 2 < frames)
            n *= 2;
    const size_t count = static_cast<size_t>(n);
    std::vector<double> mono(count), spectrum(count);
    size_t filled = 0;
    for (const SGathered& c : chunks)
        for (int f = 0; f < c.count / channels && filled < size_t(n); ++f) {
            const int16_t* frame = c.samples + size_t(f) * size_t(channels);
            // A second channel only where the chunk has one: a mono chunk ends at its sample.
            mono[filled++] = frame[0] + (channels >= 2 ? 0.5 * frame[1] : 0.0);
        }
    if (m_plan.size != n || m_plan.work.empty())
        m_plan.init(n);
    m_plan.forward(spectrum.data(), mono.data());
    m_plan.rescale(spectrum.data());
    std::vector<float> levels(size_t(n / 2));
    for (int j = 0; j < n / 2; ++j) {
        // Real parts lie in the first half of spectrum and imaginary parts in the second. The
        // entry for j = 0 has no imaginary part, as the mean of a real signal is real.
        const double re = spectrum[size_t(j)], im = j == 0 ? 0 : spectrum[size_t(n / 2 + j)];
        const double logMagnitude = std::log10(std::sqrt(re * re + im * im));
        // Magnitudes up to 100 give 0, 1000 gives 40 and 10000 gives 80. Silence has a logarithm
        // of minus infinity, fails the comparison and so gives 0 as well.
        levels[size_t(j)] = logMagnitude > 2 ? float((logMagnitude - 2) * 40) : 0.f;
    }
    return levels;
}

void CAudioAnalyzerAnimationExtractor::paint() {
    // Both locks must be held. Starting from a fresh copy of the background leaves no trace of
    // earlier bars.
    SMeterPicture p = m_background;
    const int bands = m_barHolder ? m_barHolder->getBandCount() : 0;
    if (bands > 0) {
        // At width 320 with 64 bands this is 3.75: bars are 3 pixels wide and x advances by 4.75.
        // Keeping x fractional spreads the rounding over the whole width instead of adding it up
        // at the right edge.
        const double barWidth = double(p.width - 16 - bands) / bands;
        const int width = std::max(1, int(barWidth));
        const int baseline = (p.height - 8) - m_bottomMargin;
        double x = 8;
        for (int band = 0; band < bands; ++band, x += barWidth + 1) {
            // At least 1, so a silent band still shows one row and the gradient below never
            // divides by zero.
            const int v = std::max(1, m_barHolder->value(band));
            int r = channelOf(m_colours.top, 16), g = channelOf(m_colours.top, 8),
                b = channelOf(m_colours.top, 0);
            if (v > 50) {  // loud bars turn towards red
                // Red moves towards 200 while green and blue fade. For v = 65, a is 127: a red of
                // 100 becomes 150 and a green of 200 becomes 101. From v = 80 on, a stays at 255.
                const int a = int(std::min(1.0, (v - 50) / 30.0) * 255);
                r = std::min(255, r - ((a * (r - 200)) >> 8));
                g = g - g * a / 256;
                b = b - b * a / 256;
            }
            const int r1 = channelOf(m_colours.bottom, 16), g1 = channelOf(m_colours.bottom, 8),
                      b1 = channelOf(m_colours.bottom, 0);
            const int top = baseline - v;
            forEachRow(p, int(x), top, width, v, [&](int y, uint32_t* row, int count) {
                // Counted from the bar's own top even when its upper rows are clipped, so clipping
                // does not shift the gradient.
                const int i = y - top;  // gradient downwards from the top colour
                uint32_t colour =
                    argbOf(r + (r1 - r) * i / v, g + (g1 - g) * i / v, b + (b1 - b) * i / v);
                // White stripes 2 pixels high every 4, from 4 above the bar's foot, at 50/255.
                const int fromFoot = v - 1 - i;
                // fromFoot is 0 on the lowest row, so rows 2, 3, 6, 7, 10, 11 and so on are
                // lifted. Without the first test rows 0 and 1 would pass too, since the remainder
                // is negative there. lift turns 55 into 94.
                if (fromFoot >= 2 && (fromFoot - 2) % 4 < 2 && fromFoot < v + 2) {
                    auto lift = [](int c) { return c + (255 - c) * 50 / 255; };
                    colour = argbOf(lift(channelOf(colour, 16)), lift(channelOf(colour, 8)),
                                    lift(channelOf(colour, 0)));
                }
                std::fill(row, row + count, colour);
            });
        }
        // Markers need a second pass after the bars: a peak as high as its bar lies on the bar's
        // top row and would be painted over.
        x = 8;
        for (int band = 0; band < bands; ++band, x += barWidth + 1) {
            const int v = std::max(1, m_peakHolder ? m_peakHolder->value(band) : 0);
            forEachRow(p, int(x), baseline - v, width, 1, [&](int, uint32_t* row, int count) {
                std::fill(row, row + count, m_colours.peak);
            });
        }
    }
    m_picture = std::move(p);
}

bool CAudioAnalyzerAnimationExtractor::lockPicture(void** pixels, int* pitch) {
    if (m_beforePictureLock)
        m_beforePictureLock();
    m_pictureLock.lock();  // held until unlockPicture
    // The pointer leads into a member, not a copy. It stays valid because seek, paint and resize
    // all need this lock before they replace a picture.
    SMeterPicture& shown = m_picture.pixels.empty() ? m_background : m_picture;
    *pixels = shown.pixels.data();
    *pitch = shown.width * 4;
    return true;
}

// Must be called on the thread that called lockPicture, as std::mutex requires.
void CAudioAnalyzerAnimationExtractor::unlockPicture() { m_pictureLock.unlock(); }

void CAudioAnalyzerAnimationExtractor::addChunk(double time,
                                                peru::P<moviedisc::IAudioChunk> chunk) {
    if (!chunk)
        return;
    std::lock_guard<std::mutex> queue(m_queueLock);
    m_queue.push_back({time, std::move(chunk)});
}

void CAudioAnalyzerAnimationExtractor::resize(const wxSize& size) {
    const int width = std::max(1, size.GetWidth()), height = std::max(1, size.GetHeight());
    // Prepared before the lock is taken, so a player thread is not kept waiting while the
    // background is made.
    SMeterPicture background = fittedBackground(m_backgroundSource, width, height);
    {
        std::lock_guard<std::mutex> picture(m_pictureLock);
        m_width = width, m_height = height;
        m_background = std::move(background);
        m_picture = SMeterPicture();
    }
    // Taken only after the picture lock is released; nesting it inside would reverse the order in
    // nextPicture and could deadlock. A paint that lands in between still fits, since it takes its
    // size from the new background.
    std::lock_guard<std::mutex> queue(m_queueLock);
    m_barHolder = nullptr;
    m_peakHolder = nullptr;
}

void CAudioAnalyzerAnimationExtractor::setBottomMargin(int margin) {
    std::lock_guard<std::mutex> queue(m_queueLock);
    m_bottomMargin = margin;
}

peru::P<CAudioAnalyzerCache> CAudioAnalyzerAnimationExtractor::getBarHolderForTesting() {
    std::lock_guard<std::mutex> queue(m_queueLock);
    return m_barHolder;
}

peru::P<CAudioAnalyzerCache> CAudioAnalyzerAnimationExtractor::getPeakHolderForTesting() {
    std::lock_guard<std::mutex> queue(m_queueLock);
    return m_peakHolder;
}

}  // namespace moviedisc::wx::preview
