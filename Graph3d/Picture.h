#pragma once

#include "Colour.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// A 24-bit picture laid out like a device-independent bitmap: row 0 at the
// top, each pixel three bytes blue, green, red, every row padded to a
// multiple of four bytes. The view window shows this memory as it is.
class Picture {
public:
    Picture() = default;
    Picture(int width, int height);

    int Width() const { return width_; }
    int Height() const { return height_; }
    std::size_t Stride() const { return stride_; }  // bytes per row, padding included

    std::uint8_t* Row(int y) { return bytes_.data() + stride_ * static_cast<std::size_t>(y); }
    const std::uint8_t* Row(int y) const
    {
        return bytes_.data() + stride_ * static_cast<std::size_t>(y);
    }

    // The pixel at column X, row Y, which must lie inside the picture.
    Colour Pixel(int X, int Y) const
    {
        const std::uint8_t* pixel = PixelBytes(X, Y);
        return {pixel[2], pixel[1], pixel[0]};
    }
    void SetPixel(int X, int Y, Colour C)
    {
        std::uint8_t* pixel = PixelBytes(X, Y);
        pixel[0] = C.Blue;
        pixel[1] = C.Green;
        pixel[2] = C.Red;
    }

    std::uint8_t* Bytes() { return bytes_.data(); }
    const std::uint8_t* Bytes() const { return bytes_.data(); }
    std::size_t ByteCount() const { return bytes_.size(); }

    bool operator==(const Picture&) const = default;

private:
    std::uint8_t* PixelBytes(int X, int Y) { return Row(Y) + 3 * static_cast<std::size_t>(X); }
    const std::uint8_t* PixelBytes(int X, int Y) const
    {
        return Row(Y) + 3 * static_cast<std::size_t>(X);
    }

    int width_ = 0;
    int height_ = 0;
    std::size_t stride_ = 0;
    std::vector<std::uint8_t> bytes_;
};
