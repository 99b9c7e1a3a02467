#pragma once

#include "Colour.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// The size of the picture the program draws, in pixels.
inline constexpr int PictureWidth = 500;
inline constexpr int PictureHeight = 600;

// One pixel: column X from the left, row Y from the top.
struct PixelPoint {
    std::int32_t X = 0;
    std::int32_t Y = 0;
};

// A rectangle of pixels, its edges included: columns Left to Right, rows
// Top to Bottom. Empty when Left > Right or Top > Bottom.
struct PixelBox {
    std::int32_t Left = 0;
    std::int32_t Top = 0;
    std::int32_t Right = -1;
    std::int32_t Bottom = -1;

    bool Empty() const { return Left > Right || Top > Bottom; }
    // Whether the two share a pixel.
    bool Meets(const PixelBox& other) const
    {
        return Left <= other.Right && other.Left <= Right && Top <= other.Bottom &&
               other.Top <= Bottom && !Empty() && !other.Empty();
    }
    // Grows the box to hold p.
    void Take(const PixelPoint& p)
    {
        if (Empty()) {
            *this = {p.X, p.Y, p.X, p.Y};
            return;
        }
        Left = p.X < Left ? p.X : Left;
        Right = p.X > Right ? p.X : Right;
        Top = p.Y < Top ? p.Y : Top;
        Bottom = p.Y > Bottom ? p.Y : Bottom;
    }

    bool operator==(const PixelBox&) const = default;
};

// A 24-bit picture laid out like a device-independent bitmap: row 0 at the
// top, each pixel three bytes blue, green, red, every row padded to a
// multiple of four bytes. The view window shows this memory as it is.
class Picture {
public:
    Picture() = default;
    Picture(int width, int height);

    int Width() const { return width_; }
    int Height() const { return height_; }
    // Every pixel of the picture as a box.
    PixelBox Box() const { return {0, 0, width_ - 1, height_ - 1}; }
    std::size_t Stride() const { return stride_; }  // bytes per row, padding included

    std::uint8_t* Row(int y) { return bytes_.data() + stride_ * static_cast<std::size_t>(y); }
    const std::uint8_t* Row(int y) const
    {
        return bytes_.data() + stride_ * static_cast<std::size_t>(y);
    }

    // The pixel at column X, row Y, which must lie inside the picture.
    Colour Pixel(int x, int y) const
    {
        const std::uint8_t* pixel = PixelBytes(x, y);
        return {pixel[2], pixel[1], pixel[0]};
    }
    void SetPixel(int x, int y, Colour c)
    {
        std::uint8_t* pixel = PixelBytes(x, y);
        pixel[0] = c.Blue;
        pixel[1] = c.Green;
        pixel[2] = c.Red;
    }

    std::uint8_t* Bytes() { return bytes_.data(); }
    const std::uint8_t* Bytes() const { return bytes_.data(); }
    std::size_t ByteCount() const { return bytes_.size(); }

    bool operator==(const Picture&) const = default;

private:
    std::uint8_t* PixelBytes(int x, int y) { return Row(y) + 3 * static_cast<std::size_t>(x); }
    const std::uint8_t* PixelBytes(int x, int y) const
    {
        return Row(y) + 3 * static_cast<std::size_t>(x);
    }

    int width_ = 0;
    int height_ = 0;
    std::size_t stride_ = 0;
    std::vector<std::uint8_t> bytes_;
};
