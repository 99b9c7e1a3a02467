#pragma once

#include "CairoPicture.h"

#include <cstdint>
#include <string>
#include <vector>

// The labels of an SVG picture as SVG text elements, which a reader can
// select and search (cairo's SVG surface would write glyph outlines):
// each in the labels' family at LabelSize, from the start of its baseline
// where CairoMedium sets it, in page units (pixels of the picture).
std::string SvgTextElements(const std::vector<ColouredLabel>& labels);

// Svg, the bytes of a whole SVG document, with Elements put in just before
// its closing tag, so that they are painted over everything before them.
void InsertBeforeSvgEnd(std::vector<std::uint8_t>& svg, const std::string& elements);
