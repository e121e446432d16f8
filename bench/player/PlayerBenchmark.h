#pragma once

#include <QString>

// Figures of one movie: loading as the player widget does it (read, decode, first frame), the
// time to draw each frame with the renderer, and the widget playing one whole loop at the
// movie's own frame rate.
struct PlayerFigures {
    double loadMs = 0;
    int frames = 0;
    double frameRate = 0;
    double medianDrawMs = 0;
    double worstDrawMs = 0;
    int worstFrame = 0; // from 1
    double playedSeconds = 0; // one loop in the widget
    long peakKb = 0; // the process's peak resident size after the widget's loop
    long residentBeforeKb = 0; // before the widget loaded the movie
    long residentAfterKb = 0; // once the widget that played it is gone
    QString error;
};

// Plays the movie in the widget, offscreen, until it is back at frame 1 (the peak memory is
// taken then), closes the widget and takes the resident size again, then draws every frame
// once with a fresh renderer (no frame is skipped as unchanged).
PlayerFigures measureMovie(const QString& path);
