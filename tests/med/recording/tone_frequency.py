#!/usr/bin/env python3
"""Prints the strongest frequency (Hz) of 16-bit mono little-endian PCM read
from stdin at the rate given as the first argument: a Hann-windowed FFT of
2^16 samples from the middle, the peak refined by parabolic interpolation."""
import cmath
import math
import struct
import sys


def fft(values):
    n = len(values)
    levels = n.bit_length() - 1
    out = [0j] * n
    for i, value in enumerate(values):
        out[int(format(i, "0%db" % levels)[::-1], 2)] = value
    size = 2
    while size <= n:
        step = cmath.exp(-2j * math.pi / size)
        half = size // 2
        factors = [step ** k for k in range(half)]
        for start in range(0, n, size):
            for k in range(half):
                even = out[start + k]
                odd = out[start + k + half] * factors[k]
                out[start + k] = even + odd
                out[start + k + half] = even - odd
        size *= 2
    return out


def main():
    rate = int(sys.argv[1])
    data = sys.stdin.buffer.read()
    samples = struct.unpack("<%dh" % (len(data) // 2), data[: len(data) // 2 * 2])
    n = 1 << 16
    if len(samples) < n:
        n = 1 << (len(samples).bit_length() - 1)
    start = (len(samples) - n) // 2
    window = [samples[start + i] * (0.5 - 0.5 * math.cos(2 * math.pi * i / n)) for i in range(n)]
    magnitudes = [abs(value) for value in fft(window)[: n // 2]]
    peak = max(range(1, n // 2 - 1), key=lambda i: magnitudes[i])
    left, middle, right = (math.log(magnitudes[peak + d] + 1e-12) for d in (-1, 0, 1))
    offset = 0.5 * (left - right) / (left - 2 * middle + right)
    print("%.3f" % ((peak + offset) * rate / n))


main()
