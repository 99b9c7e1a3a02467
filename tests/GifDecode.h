#pragma once

// Reading an animated GIF back through giflib, for tests that check what the
// writer produced: every frame as a viewer shows it, with its delay.

#include "Picture.h"

#include <gif_lib.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>
#include <vector>

struct DecodedGif {
    std::vector<Picture> Frames;   // each as shown, the frames before included
    std::vector<int> Delays;       // hundredths of a second
    std::vector<int> Transparent;  // each frame's transparent index, or -1
    struct Area {
        int Left, Top, Width, Height;
    };
    std::vector<Area> Areas;  // the rectangle each frame holds
    int Loops = -1;           // the loop count (0: forever), -1 without one
};

namespace gif_decode {

struct Source {
    const std::vector<std::uint8_t>* Bytes;
    std::size_t Next = 0;
};

inline int Read(GifFileType* gif, GifByteType* out, int length)
{
    auto& source = *static_cast<Source*>(gif->UserData);
    const auto count =
        std::min(static_cast<std::size_t>(length), source.Bytes->size() - source.Next);
    std::memcpy(out, source.Bytes->data() + source.Next, count);
    source.Next += count;
    return static_cast<int>(count);
}

// The loop count of the NETSCAPE2.0 block among a frame's extensions.
inline int LoopsOf(const SavedImage& image)
{
    for (int i = 0; i + 1 < image.ExtensionBlockCount; ++i) {
        const ExtensionBlock& name = image.ExtensionBlocks[i];
        const ExtensionBlock& data = image.ExtensionBlocks[i + 1];
        if (name.Function == APPLICATION_EXT_FUNC_CODE && name.ByteCount == 11 &&
            std::memcmp(name.Bytes, "NETSCAPE2.0", 11) == 0 && data.ByteCount == 3)
            return data.Bytes[1] | data.Bytes[2] << 8;
    }
    return -1;
}

}  // namespace gif_decode

// The animation a GIF holds, or nothing when giflib cannot read it.
inline std::optional<DecodedGif> DecodeGif(const std::vector<std::uint8_t>& bytes)
{
    gif_decode::Source source{&bytes};
    int error = 0;
    GifFileType* gif = DGifOpen(&source, gif_decode::Read, &error);
    if (!gif)
        return std::nullopt;
    if (DGifSlurp(gif) == GIF_ERROR) {
        DGifCloseFile(gif, &error);
        return std::nullopt;
    }
    DecodedGif decoded;
    Picture shown(gif->SWidth, gif->SHeight);
    for (int i = 0; i < gif->ImageCount; ++i) {
        const SavedImage& image = gif->SavedImages[i];
        GraphicsControlBlock control{};
        DGifSavedExtensionToGCB(gif, i, &control);
        const GifImageDesc& desc = image.ImageDesc;
        const ColorMapObject* map = desc.ColorMap ? desc.ColorMap : gif->SColorMap;
        for (int y = 0; y < desc.Height; ++y)
            for (int x = 0; x < desc.Width; ++x) {
                const int index = image.RasterBits[y * desc.Width + x];
                if (index == control.TransparentColor)
                    continue;
                const GifColorType c = map->Colors[index];
                shown.SetPixel(desc.Left + x, desc.Top + y, {c.Red, c.Green, c.Blue});
            }
        decoded.Frames.push_back(shown);
        decoded.Delays.push_back(control.DelayTime);
        decoded.Transparent.push_back(control.TransparentColor);
        decoded.Areas.push_back({desc.Left, desc.Top, desc.Width, desc.Height});
        if (decoded.Loops < 0)
            decoded.Loops = gif_decode::LoopsOf(image);
    }
    DGifCloseFile(gif, &error);
    return decoded;
}
