#include "Picture.h"

namespace {

std::size_t PaddedRowBytes(int width)
{
    const std::size_t bytes = 3 * static_cast<std::size_t>(width);
    return (bytes + 3) / 4 * 4;
}

}  // namespace

Picture::Picture(int width, int height)
    : width_(width < 0 ? 0 : width), height_(height < 0 ? 0 : height),
      stride_(PaddedRowBytes(width_)), bytes_(stride_ * static_cast<std::size_t>(height_), 0)
{
}
