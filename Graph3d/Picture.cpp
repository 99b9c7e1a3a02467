#include "Picture.h"

#include "PageFaults.h"

namespace {

std::size_t PaddedRowBytes(int width)
{
    const std::size_t bytes = 3 * static_cast<std::size_t>(width);
    return (bytes + 3) / 4 * 4;
}

}  // namespace

Picture::Picture(int width, int height)
    : width_(width < 0 ? 0 : width), height_(height < 0 ? 0 : height),
      stride_(PaddedRowBytes(width_))
{
    // Every byte is written at once: its pages are mapped in one request.
    const std::size_t size = stride_ * static_cast<std::size_t>(height_);
    bytes_.reserve(size);
    MapPagesForWriting(bytes_.data(), size);
    bytes_.resize(size, 0);
}
