// support/memory_dib.h: a memory DC of the win32ui stand-in over a zeroed
// top-down 32-bit DIB section, with its pixels, for tests that draw.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "win32ui_gdi.h"

namespace lumi_test {

struct SMemoryDib {
    win32ui::HDC dc = nullptr;
    win32ui::HBITMAP bitmap = nullptr;
    win32ui::HGDIOBJ previous = nullptr;
    uint32_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    bool deletesDC = true;  // false: a drawing that owns the DC deletes it first

    SMemoryDib(int w, int h, bool deletes = true) : width(w), height(h), deletesDC(deletes) {
        dc = win32ui::CreateCompatibleDC(nullptr);
        win32ui::BITMAPINFO info{};
        info.bmiHeader.biWidth = w;
        info.bmiHeader.biHeight = -h;
        info.bmiHeader.biBitCount = 32;
        void* bits = nullptr;
        bitmap = win32ui::CreateDIBSection(dc, &info, win32ui::DIB_RGB_COLORS, &bits, nullptr, 0);
        pixels = static_cast<uint32_t*>(bits);
        previous = win32ui::SelectObject(dc, bitmap);
    }
    SMemoryDib(const SMemoryDib&) = delete;
    SMemoryDib& operator=(const SMemoryDib&) = delete;
    ~SMemoryDib() {
        if (deletesDC) {
            win32ui::SelectObject(dc, previous);
            win32ui::DeleteDC(dc);
        }
        win32ui::DeleteObject(bitmap);
    }

    uint32_t& at(int x, int y) { return pixels[y * width + x]; }
    void fillAll(uint32_t value) { std::fill_n(pixels, width * height, value); }
    std::vector<uint32_t> copy() const { return {pixels, pixels + width * height}; }
    int countNot(uint32_t value) const {
        return int(std::count_if(pixels, pixels + width * height,
                                 [&](uint32_t pixel) { return pixel != value; }));
    }
};

}  // namespace lumi_test
