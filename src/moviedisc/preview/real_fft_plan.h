// moviedisc/preview/real_fft_plan.h: the level meter's real fast Fourier transform.
#pragma once

#include "moviedisc_preview_export.h"

#include <complex>
#include <vector>

namespace moviedisc::wx::preview {

/// Transform of N = 2^k real values, in double precision. Made once per size; confined to one
/// thread (it keeps a work buffer).
struct MOVIEDISC_PREVIEW_EXPORT SRealFftPlan {
    int size = 1;
    int log2Size = 0;
    std::vector<int> bitReversal;                // input index of each work slot
    std::vector<std::complex<double>> twiddles;  // e^(-2 pi i j / N) for j < N / 2
    std::vector<std::complex<double>> work;

    /// Prepares size 2^k, k the whole number nearest to log2(n) (n at least 1).
    void init(int n);
    /// out gets the transform of in (size values each) in the half-complex layout:
    /// out[0..N/2] the real parts of bins 0..N/2, out[N/2 + j] minus the imaginary part of bin
    /// j for 0 < j < N/2. For N = 1 out equals in.
    void forward(double* out, const double* in);
    /// Multiplies the size values by 1 / N.
    void rescale(double* values) const;
};

}  // namespace moviedisc::wx::preview
