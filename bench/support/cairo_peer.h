// Cairo as the peer of our pixel work: a premultiplied test picture, its
// paint over a grey surface of the same size, and the run that times ours
// and the peer's in turn and reports ours over the peer's ("vs_cairo").
#pragma once

#include <cairo.h>

#include <chrono>
#include <cstdint>
#include <vector>

#include <benchmark/benchmark.h>

namespace lumi_bench {

/// Premultiplied BGRA with every alpha value across the picture.
inline std::vector<uint32_t> premultipliedPixels(int width, int height) {
    std::vector<uint32_t> pixels(size_t(width) * height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            uint32_t alpha = uint32_t(x * 7 + y * 3) % 256;
            uint32_t red = (uint32_t(x) % 256) * alpha / 255;
            uint32_t green = (uint32_t(y) % 256) * alpha / 255;
            uint32_t blue = (uint32_t(x + y) % 256) * alpha / 255;
            pixels[size_t(y) * width + x] = alpha << 24 | red << 16 | green << 8 | blue;
        }
    return pixels;
}

template <class TCode> double secondsOf(TCode&& code) {
    const auto start = std::chrono::steady_clock::now();
    code();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// A Cairo paint of `source` over a surface of the same size: the peer.
class CCairoPaint {
public:
    CCairoPaint(uint32_t* source, int width, int height, cairo_operator_t op, double alpha)
        : m_target(size_t(width) * height, 0xFF808080u), m_alpha(alpha) {
        m_into =
            cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(m_target.data()),
                                                CAIRO_FORMAT_ARGB32, width, height, width * 4);
        m_from = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(source),
                                                     CAIRO_FORMAT_ARGB32, width, height, width * 4);
        m_cairo = cairo_create(m_into);
        cairo_set_operator(m_cairo, op);
        cairo_set_source_surface(m_cairo, m_from, 0, 0);
    }
    CCairoPaint(const CCairoPaint&) = delete;
    CCairoPaint& operator=(const CCairoPaint&) = delete;
    ~CCairoPaint() {
        cairo_destroy(m_cairo);
        cairo_surface_destroy(m_from);
        cairo_surface_destroy(m_into);
    }
    void paint() {
        if (m_alpha >= 1.0)
            cairo_paint(m_cairo);
        else
            cairo_paint_with_alpha(m_cairo, m_alpha);
        cairo_surface_flush(m_into);
    }

private:
    std::vector<uint32_t> m_target;
    double m_alpha;
    cairo_surface_t* m_into;
    cairo_surface_t* m_from;
    cairo_t* m_cairo;
};

/// Runs `ours` and the peer's paint in turn, so that both see the same load,
/// and reports our time over the peer's.
template <class TOurs> void runAgainst(benchmark::State& state, CCairoPaint& peer, TOurs&& ours) {
    double oursSeconds = 0;
    double peerSeconds = 0;
    for (auto _ : state) {
        oursSeconds += secondsOf(ours);
        state.PauseTiming();
        peerSeconds += secondsOf([&] { peer.paint(); });
        state.ResumeTiming();
    }
    state.counters["vs_cairo"] = oursSeconds / peerSeconds;
}

}  // namespace lumi_bench
