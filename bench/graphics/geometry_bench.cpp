// Geometry operations: ns per call, the heap allocations they make (counted
// by replacing the global operator new in this program; "allocs" must stay
// 0), and transformPoint against cairo_matrix_transform_point in the same
// run ("vs_cairo", the goal: within 2).
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <new>

#include <benchmark/benchmark.h>
#include <cairo.h>

#include "graphics/matrix.h"
#include "graphics/rect.h"
#include "graphics/rect_points.h"

// g++ takes the replaced operators below for a mismatched pair: they are
// malloc and free on both sides.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace {
// Counts heap allocations by replacing the global operator new, and compares the count before and
// after the measured geometry code. BM_TransformPoint times a batch of points against the same
// batch through cairo and only reports its allocations; the other benchmarks go through
// runAllocationFree, which turns any allocation into an error. Differences of the shared counter
// are used, not its value, because other code in the program allocates too.
std::atomic<long> g_allocations{0};
}  // namespace

// May run during static initialisation, before main; the counter is constant-initialised, so it is
// ready by then.
void* operator new(size_t size) {
    ++g_allocations;
    // malloc(0) may return null, which would look like a failure here, so an empty request asks
    // for one byte.
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}
// Both forms have to release with free, since the memory comes from malloc; the compiler may call
// the sized one when it knows the size.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, size_t) noexcept { std::free(p); }

namespace {

using graphics::SMatrix;
using graphics::SPoint;
using graphics::SRect;
using graphics::SRectPoints;

// Rotation, uneven scale and translation together leave none of the six affine coefficients zero.
SMatrix sampleMatrix() {
    return SMatrix::multiply(
        SMatrix::multiply(SMatrix::makeTranslation(300, 200), SMatrix::makeRotation(0.3)),
        SMatrix::makeScale(1.5, 0.75));
}

constexpr int kPoints = 1 << 16;

double cairoNs(const SMatrix& m) {
    cairo_matrix_t c;
    // The 4 x 4 array keeps the x axis at 0 and 1, the y axis at 4 and 5 and the translation at 12
    // and 13, so x becomes m[0] * x + m[4] * y + m[12].
    cairo_matrix_init(&c, m.m[0], m.m[1], m.m[4], m.m[5], m.m[12], m.m[13]);
    const auto start = std::chrono::steady_clock::now();
    double sum = 0;
    for (int i = 0; i < kPoints; ++i) {
        // Set anew for each point, because cairo overwrites both in place.
        double x = i, y = i * 0.5;
        cairo_matrix_transform_point(&c, &x, &y);
        sum += x + y;
    }
    benchmark::DoNotOptimize(sum);
    return std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start)
        .count();
}

void BM_TransformPoint(benchmark::State& state) {
    const SMatrix m = sampleMatrix();
    double ours = 0, peer = 0;
    long allocations = 0;
    for (auto _ : state) {
        state.PauseTiming();
        peer += cairoNs(m);
        state.ResumeTiming();
        // Read after ResumeTiming, so that only the loop over the points lies between the two
        // readings.
        const long before = g_allocations;
        const auto start = std::chrono::steady_clock::now();
        double sum = 0;
        for (int i = 0; i < kPoints; ++i) {
            const SPoint p = m.transformPoint({double(i), i * 0.5});
            sum += p.x + p.y;
        }
        benchmark::DoNotOptimize(sum);
        allocations += g_allocations - before;
        ours += std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start)
                    .count();
    }
    state.counters["vs_cairo"] = peer > 0 ? ours / peer : 0;
    state.counters["allocs"] = double(allocations);
    // An iteration is a batch of 65536 points; this adds a rate per point.
    state.SetItemsProcessed(state.iterations() * kPoints);
}
BENCHMARK(BM_TransformPoint);

// Each geometry operation the hit tests and painters run in loops.
template <class TOperation>
void runAllocationFree(benchmark::State& state, TOperation&& operation) {
    const long before = g_allocations;
    for (auto _ : state)
        benchmark::DoNotOptimize(operation());
    // Taken before the counter is stored, as adding an entry to state.counters can itself
    // allocate.
    const long made = g_allocations - before;
    state.counters["allocs"] = double(made);
    if (made != 0)
        state.SkipWithError("geometry operation allocated");
}

void BM_TransformRectPoints(benchmark::State& state) {
    const SMatrix m = sampleMatrix();
    const SRectPoints points = SRectPoints::fromRect(1, 2, 30, 40, 9);
    runAllocationFree(state, [&] { return m.transformRectPoints(points); });
}
BENCHMARK(BM_TransformRectPoints);

void BM_Inverse(benchmark::State& state) {
    // The scale gives a determinant of 1.5 * 0.75 = 1.125, so the inverse exists.
    const SMatrix m = sampleMatrix();
    runAllocationFree(state, [&] { return m.inverse(); });
}
BENCHMARK(BM_Inverse);

void BM_IntersectsAndUnite(benchmark::State& state) {
    SRect a(0, 0, 10, 10);
    const SRect b(5, 5, 10, 10);
    // a is captured by reference and keeps its growth: the first call makes it 15 x 15, and later
    // calls leave it so.
    runAllocationFree(state, [&] {
        a.unite(b);
        return a.intersects(b);
    });
}
BENCHMARK(BM_IntersectsAndUnite);

}  // namespace
