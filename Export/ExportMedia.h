#ifndef HELICOID_EXPORT_MEDIA_H
#define HELICOID_EXPORT_MEDIA_H

/* The exports that need cairo (SVG, PDF, the handout, larger pictures) and
   the one that needs giflib (the animated GIF) live in two modules of their
   own, which the program loads only when one of them is asked for
   (MediaModule.h): a PNG and every start-up stay free of both, and a GIF of
   cairo's many libraries.

   What passes between a module and the program is plain C: structures of
   numbers and pointers, and functions that return a status instead of
   throwing. No object of either side's C++ library and no exception
   crosses, so each side may carry its own copy of the C++ runtime, linked
   in, and the program starts without loading the shared one. Memory stays
   with the side that made it: bytes a module writes go to the program
   through a sink, pixels into the program's own picture. */

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Raised whenever the entries below change their types or meaning. */
#define HELICOID_EXPORT_MEDIA_REVISION 4

/* One colour of the 24-bit picture. */
typedef struct HelicoidColour {
    uint8_t Red;
    uint8_t Green;
    uint8_t Blue;
} HelicoidColour;

/* A point of pixel space, unrounded and rounded (see PictureTriangle.h). */
typedef struct HelicoidSpot {
    double X;
    double Y;
} HelicoidSpot;
typedef struct HelicoidPixel {
    int32_t X;
    int32_t Y;
} HelicoidPixel;

typedef struct HelicoidTriangle {
    HelicoidSpot Spot[3];
    HelicoidPixel Pixel[3];
} HelicoidTriangle;
typedef struct HelicoidSegment {
    HelicoidSpot Spot[2];
    HelicoidPixel Pixel[2];
} HelicoidSegment;

/* A label on the picture (PictureTriangle.h): the start of its baseline
   and its text, UTF-8. */
typedef struct HelicoidLabel {
    HelicoidSpot Spot;
    HelicoidPixel Pixel;
    const char* Text;
} HelicoidLabel;

/* Where a drawing goes, on the module's side (TriangleMedium.h): a medium
   that draws from the unrounded corners, over the whole picture. */
typedef struct HelicoidMedium {
    void* Context;
    void (*FillFace)(void* context, const HelicoidTriangle* triangles, size_t count,
                     HelicoidColour colour);
    void (*DrawLines)(void* context, const HelicoidSegment* lines, size_t count,
                      HelicoidColour colour);
    void (*DrawLabel)(void* context, const HelicoidLabel* label, HelicoidColour colour);
} HelicoidMedium;

/* A drawing, on the program's side: Width x Height pixels of Background,
   then every face Draw hands to the medium, farthest first. Draw returns
   0, or not 0 when it could not go on; the module then stops. */
typedef struct HelicoidDrawing {
    int Width;
    int Height;
    HelicoidColour Background;
    void* Context;
    int (*Draw)(void* context, const HelicoidMedium* medium);
} HelicoidDrawing;

/* Where the bytes of a file go, on the program's side: Append returns 0,
   or not 0 when it has no room for them. */
typedef struct HelicoidSink {
    void* Context;
    int (*Append)(void* context, const uint8_t* data, size_t size);
} HelicoidSink;

/* What an entry gives back; for Failed and BadArgument, the message says
   why, in English. */
enum {
    HelicoidDone = 0,
    HelicoidFailed = 1,
    HelicoidNoMemory = 2,
    HelicoidDrawingStopped = 3, /* the drawing's Draw returned not 0 */
    HelicoidBadArgument = 4
};
typedef struct HelicoidMessage {
    char Text[256];
} HelicoidMessage;

/* How a text of the handout is set: a family of the DejaVu fonts, bold or
   not, its size in points and its ink. */
typedef struct HelicoidFont {
    const char* Family;
    int Bold;
    double Size;
    HelicoidColour Ink;
} HelicoidFont;

/* The handout's page as the program laid it out (HandoutLayout.h), in
   points from its top left corner: the picture's corner and scale, every
   line of text (UTF-8) and every rule. */
typedef struct HelicoidText {
    double X;
    double Baseline;
    const char* Text;
    HelicoidFont Font;
} HelicoidText;
typedef struct HelicoidRule {
    double X1;
    double X2;
    double Y;
} HelicoidRule;
typedef struct HelicoidPage {
    double Width;
    double Height;
    double PictureLeft;
    double PictureTop;
    double PictureScale;
    const char* Title; /* the document's title, "" for none */
    const HelicoidText* Texts;
    size_t TextCount;
    const HelicoidRule* Rules;
    size_t RuleCount;
    double RuleWidth;
    HelicoidColour RuleInk;
} HelicoidPage;

/* What every module's table of entries begins with, checked before any
   entry is used: a module of another build is refused, not called. */
typedef struct HelicoidModuleStamp {
    int Revision; /* HELICOID_EXPORT_MEDIA_REVISION of the module's build */
    const char* Version;
} HelicoidModuleStamp;

/* The entries of the cairo module (VectorPicture.h and HandoutPdf.h say what
   each draws). */
typedef struct HelicoidCairoEntries {
    HelicoidModuleStamp Stamp;
    int (*EncodeSvg)(const HelicoidDrawing* drawing, const HelicoidSink* sink,
                     HelicoidMessage* message);
    int (*EncodePdf)(const HelicoidDrawing* drawing, const HelicoidSink* sink,
                     HelicoidMessage* message);
    /* Into the program's picture of Width x Scale by Height x Scale pixels,
       three bytes each (blue, green, red), rows Stride bytes apart. */
    int (*RenderDrawing)(const HelicoidDrawing* drawing, int scale, uint8_t* pixels,
                         size_t stride, HelicoidMessage* message);
    /* The advance of texts as a page of Width x Height points sets them:
       open a measure, ask it, close it. */
    int (*OpenMeasure)(double width, double height, void** measure, HelicoidMessage* message);
    double (*MeasureText)(void* measure, const HelicoidFont* font, const char* text);
    void (*CloseMeasure)(void* measure);
    int (*EncodeHandoutPdf)(const HelicoidDrawing* drawing, const HelicoidPage* page,
                            const HelicoidSink* sink, HelicoidMessage* message);
} HelicoidCairoEntries;

/* One frame of an animated GIF (GifAnimation.h). */
typedef struct HelicoidGifFrame {
    int Left;
    int Top;
    int Width;
    int Height;
    const HelicoidColour* Palette;
    size_t PaletteSize;
    const uint8_t* Indices; /* Width x Height, row by row */
    int Transparent;        /* the palette index left see-through, or -1 */
    int Delay;              /* hundredths of a second */
} HelicoidGifFrame;

/* The entries of the giflib module. */
typedef struct HelicoidGifEntries {
    HelicoidModuleStamp Stamp;
    /* giflib's median cut of count colours, one channel to an array, into
       at most *size colours: the index of each into Index, and the colours
       used into *size. */
    int (*QuantiseColours)(uint8_t* red, uint8_t* green, uint8_t* blue, size_t count,
                           uint8_t* index, int* size, HelicoidMessage* message);
    /* The GIF file of the frames on a screen of Width x Height pixels,
       looping forever. */
    int (*EncodeGif)(int width, int height, const HelicoidGifFrame* frames, size_t count,
                     const HelicoidSink* sink, HelicoidMessage* message);
} HelicoidGifEntries;

/* The one function each module exports, which returns its entries:
     const HelicoidCairoEntries* HelicoidCairoMedia(void);
     const HelicoidGifEntries* HelicoidGifMedia(void); */
#define HELICOID_CAIRO_MEDIA_ENTRY "HelicoidCairoMedia"
#define HELICOID_GIF_MEDIA_ENTRY "HelicoidGifMedia"

#ifdef __cplusplus
}
#endif

#endif
