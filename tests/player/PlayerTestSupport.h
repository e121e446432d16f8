#pragma once

#include "imaging/RgbaImage.h"
#include "player/MovieRenderer.h"

#include <QColor>
#include <QImage>
#include <string>
#include <vector>

// What a movie should show: the pictures of a source image as the image libraries decode them
// (every GIF frame alone through its palette rule, or the JPEG), drawn at the stage's top-left
// corner over the background; transparent pixels show the background, translucent ones blend
// with it as a movie stores and draws them (colours multiplied by alpha and rounded).
std::vector<brindlecast::imaging::RgbaImage> sourcePictures(const std::string& imagePath);
QImage pictureOnStage(
    const brindlecast::imaging::RgbaImage& picture, QSize stage, const QColor& background);

// Empty when the two agree within `tolerance` per colour channel; else where and how they
// differ (first and worst pixel).
std::string imageDifference(const QImage& got, const QImage& want, int tolerance = 0);

// Reads and renders one frame (from 0) at scale 1; a movie that cannot be read fails the test.
brindlecast::player::RenderedFrame renderFrame(const std::string& moviePath, size_t index);
