#pragma once

#include "Colour.h"
#include "Picture.h"

#include <string_view>

// The raster's own letters for the labels a picture carries (x₁₂, o₁,
// A₂): a pixel font, so that every raster picture, on the desktop and in
// the browser, has the same pixels. Capitals and the lower-case x and o
// stand on the baseline, the capitals 7 pixels high and the others 5;
// the subscript digits ₀ to ₉ are 5 pixels high and reach 2 pixels below
// it. The other media set labels as text (TriangleMedium::DrawLabel).

// The row of the baseline is the lowest row of a capital.
inline constexpr int LabelCapitalHeight = 7;

// Sets Text (UTF-8) into the picture from Start, the first pixel of its
// baseline, painting only inside Clip. A character the font does not have
// leaves the room of a capital.
void DrawLabelText(Picture& image, PixelPoint start, std::string_view text, Colour c,
                   const PixelBox& clip);

// The pixels Text takes from Start to the right, its advance.
int LabelTextWidth(std::string_view text);
