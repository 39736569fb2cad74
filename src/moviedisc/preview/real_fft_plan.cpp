// moviedisc/preview/real_fft_plan.cpp: an iterative radix-2 transform of the real input taken
// as complex values, written out in the half-complex layout.
#include "moviedisc/preview/real_fft_plan.h"

#include <algorithm>
#include <cmath>

namespace moviedisc::wx::preview {

void SRealFftPlan::init(int n) {
    // Rounds the exponent, so size is a power of two that may differ from n: 6 gives 8, 5 gives 4.
    // Buffers passed to forward and rescale must hold size values.
    log2Size = n > 1 ? int(std::lround(std::log2(double(n)))) : 0;
    size = 1 << log2Size;
    bitReversal.assign(size_t(size), 0);
    for (int i = 0; i < size; ++i) {
        int reversed = 0;
        for (int bit = 0; bit < log2Size; ++bit)
            reversed |= ((i >> bit) & 1) << (log2Size - 1 - bit);
        // For size 8, index 1 (001) maps to 4 (100).
        bitReversal[size_t(i)] = reversed;
    }
    twiddles.resize(size_t(size / 2));
    for (int j = 0; j < size / 2; ++j)
        twiddles[size_t(j)] = std::polar(1.0, -2 * M_PI * j / size);
    work.assign(size_t(size), 0.0);
}

// The input is copied to work before out is written, so both may be the same array. The shared
// work buffer rules out concurrent calls on one plan.
void SRealFftPlan::forward(double* out, const double* in) {
    if (size == 1) {
        out[0] = in[0];
        return;
    }
    for (int i = 0; i < size; ++i)
        work[size_t(i)] = in[bitReversal[size_t(i)]];
    for (int half = 1; half < size; half *= 2) {
        // For size 8, half runs 1, 2, 4 and stride 4, 2, 1.
        const int stride = size / (2 * half);  // twiddle step of this pass
        for (int start = 0; start < size; start += 2 * half)
            for (int j = 0; j < half; ++j) {
                const std::complex<double> odd =
                    work[size_t(start + j + half)] * twiddles[size_t(j * stride)];
                const std::complex<double> even = work[size_t(start + j)];
                work[size_t(start + j)] = even + odd;
                work[size_t(start + j + half)] = even - odd;
            }
    }
    for (int j = 0; j <= size / 2; ++j)
        out[j] = work[size_t(j)].real();
    // Real input makes the upper bins conjugates, so they are dropped. For size 8, out[0..4] holds
    // real parts and out[5..7] the negated imaginary parts of bins 1 to 3.
    for (int j = 1; j < size / 2; ++j)
        out[size / 2 + j] = -work[size_t(j)].imag();
}

// Undoes the gain of forward: eight ones give out[0] = 8, rescaled to 1.
void SRealFftPlan::rescale(double* values) const {
    const double factor = 1.0 / size;
    std::for_each(values, values + size, [factor](double& v) { v *= factor; });
}

}  // namespace moviedisc::wx::preview
