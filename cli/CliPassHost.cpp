#include "CliPassHost.h"

#include "Draw3DCore.h"
#include "ImageFile.h"

#include <cstdio>
#include <utility>

CliPassHost::CliPassHost(const TDraw3DCore& Draw3D, std::string FramesDir)
    : draw3D_(Draw3D), framesDir_(std::move(FramesDir))
{
}

void CliPassHost::RepaintImage()
{
    ++frames_;
    if (!framesDir_.empty())
        WriteImageFile(draw3D_.Image, FramePath(framesDir_, frames_), ImageFormat::Png);
}

std::string CliPassHost::FramePath(const std::string& Dir, int Number)
{
    char name[32];
    std::snprintf(name, sizeof name, "frame-%04d.png", Number);
    return Dir + "/" + name;
}
