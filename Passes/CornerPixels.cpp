#include "CornerPixels.h"

#include "BitCast.h"
#include "HashPlace.h"
#include "PageFaults.h"

#include <bit>
#include <utility>

CornerPixels::CornerPixels(int quadCount)
{
    // Quads of a grid share most corners: a little over one distinct corner
    // a quad on a whole surface, two on a single row. The table is kept at
    // most half full.
    const std::size_t quads = static_cast<std::size_t>(quadCount > 0 ? quadCount : 0);
    size_ = std::bit_ceil(2 * quads + 64);
    room_ = size_ / 2;
}

void CornerPixels::Make(std::size_t size)
{
    size_ = size;
    mask_ = size - 1;
    bits_ = std::countr_zero(size);
    room_ = size / 2;
    entries_.reset(new Entry[size]);
    used_ = std::make_unique<bool[]>(size);
    // The hash spreads the corners over every page of the table.
    MapPagesForWriting(entries_.get(), size * sizeof(Entry));
}

std::size_t CornerPixels::Slot(const Entry& entry) const
{
    return HashPlace(entry.X ^ std::rotl(entry.Y, 21) ^ std::rotl(entry.Z, 42), bits_);
}

bool CornerPixels::Find(const Point3D& corner, PixelPoint& pixel) const
{
    if (!used_)
        return false;
    const Entry key{BitCast<std::uint64_t>(corner.X),
                    BitCast<std::uint64_t>(corner.Y),
                    BitCast<std::uint64_t>(corner.Z),
                    {}};
    for (std::size_t slot = Slot(key); used_[slot]; slot = (slot + 1) & mask_) {
        const Entry& entry = entries_[slot];
        if (entry.X == key.X && entry.Y == key.Y && entry.Z == key.Z) {
            pixel = entry.Pixel;
            return true;
        }
    }
    return false;
}

void CornerPixels::Insert(const Entry& entry)
{
    std::size_t slot = Slot(entry);
    while (used_[slot])
        slot = (slot + 1) & mask_;
    entries_[slot] = entry;
    used_[slot] = true;
    --room_;
}

void CornerPixels::Keep(const Point3D& corner, const PixelPoint& pixel)
{
    // The table is made when first needed: a sweep over prepared quads
    // never needs it. A full one moves into one twice its size.
    if (!used_) {
        Make(size_);
    } else if (room_ == 0) {
        const std::size_t oldSize = size_;
        std::unique_ptr<Entry[]> oldEntries = std::move(entries_);
        std::unique_ptr<bool[]> oldUsed = std::move(used_);
        Make(2 * oldSize);
        for (std::size_t slot = 0; slot < oldSize; ++slot)
            if (oldUsed[slot])
                Insert(oldEntries[slot]);
    }
    Insert({BitCast<std::uint64_t>(corner.X), BitCast<std::uint64_t>(corner.Y),
            BitCast<std::uint64_t>(corner.Z), pixel});
}
