// The movies of the conformance suite: images from brindlecast-fixture and the options each
// packing mode converts them with, shared by the checks against the source pictures and the
// comparison of the project's own renderer with Ruffle.

import { basename, extname } from "node:path";
import { animatedWebp, apng, pattern, photo, png, webp } from "./PictureFixtures.mjs";

// Ruffle decodes JPEG data with its own decoder, whose rounding differs from libjpeg-turbo's by
// up to 3 per channel on these pictures; a wrong picture or block differs by far more.
export const JPEG_TOLERANCE = 5;
export const WHITE = [255, 255, 255];

// Source images, as brindlecast-fixture writes them. A GIF's frames after the first may be
// smaller than its screen, at offsets stepping by offsetStep; every frame may have its own
// table and a transparent index.
export const gif = (width, height, { frames = 1, colors, localColors, frameSize, offsetStep, transparent, delays, disposals } = {}) => {
  const args = ["--size", `${width}x${height}`, "--frames", String(frames)];
  if (colors !== undefined) args.push("--colors", String(colors));
  if (localColors !== undefined) args.push("--local-colors", String(localColors));
  if (frameSize) args.push("--frame-size", frameSize.join("x"));
  if (offsetStep) args.push("--offset-step", offsetStep.join(","));
  if (transparent !== undefined) args.push("--transparent", String(transparent));
  if (delays) args.push("--delay", delays.join(","));
  if (disposals) args.push("--disposal", disposals.join(","));
  return { type: "gif", width, height, frames, delays, args };
};
export const jpeg = (width, height, { grey = false, progressive = false, seed = 0 } = {}) => {
  const args = ["--size", `${width}x${height}`, "--seed", String(seed)];
  if (grey) args.push("--grey");
  if (progressive) args.push("--progressive");
  return { type: "jpeg", width, height, frames: 1, args };
};

// Mode 0. Options left out take the defaults of a new project (no link, target _blank).
export const ALL_IN_ONE = [
  {
    name: "an animated GIF of odd width, two movie frames a picture",
    images: { "walk.gif": gif(13, 7, { frames: 3, colors: 16 }) },
    options: { frameRate: 12, delay: 2, background: "#3366CC" },
  },
  {
    name: "GIF frames at offsets with local tables and transparency, without a link",
    images: {
      "sprite.gif": gif(20, 16, {
        frames: 3, colors: 8, localColors: 32, frameSize: [9, 5], offsetStep: [3, 2], transparent: 16,
      }),
    },
    options: { frameRate: 25, delay: 1, background: "#E0C010", link: "" },
    transparentPixels: true,
  },
  {
    name: "baseline, progressive and greyscale JPEGs beside a small GIF, link to a named window",
    images: {
      "photo.jpg": jpeg(33, 21, { seed: 1 }),
      "scan.jpg": jpeg(24, 30, { progressive: true, seed: 2 }),
      "grey.jpg": jpeg(17, 17, { grey: true, seed: 3 }),
      "dot.gif": gif(5, 8, { colors: 4 }),
    },
    options: {
      frameRate: 8, delay: 3, background: "#102030",
      link: "http://www.example.com/brindlecast/?from=conformance", target: "promo",
    },
  },
];

// Mode 0 with animated GIFs played as a web browser shows them: frames composed on the screen,
// each for its own delay. The GIF's frames after the first are small rectangles at offsets with
// every disposal method, transparency over the earlier frames, tables of their own and uneven
// delays; pictures before and after it show that it leaves nothing behind.
export const BROWSER_ANIMATION = [
  {
    name: "an optimised GIF between a photo and a still GIF, with a link",
    images: {
      "photo.jpg": jpeg(20, 12, { seed: 7 }),
      "anim.gif": gif(24, 18, {
        frames: 9, colors: 16, localColors: 32, frameSize: [9, 7], offsetStep: [5, 3], transparent: 3,
        delays: [0, 7, 1, 25, 12, 4], disposals: [1, 2, 0, 3, 1, 2, 3],
      }),
      "logo.gif": gif(7, 9, { colors: 4 }),
    },
    options: { frameRate: 20, delay: 3, background: "#E0C010", animation: "browser", link: "http://www.example.com/brindlecast/" },
  },
  // Exact timing: 2, 4, 6 and 0 (taken as 10) hundredths are whole numbers of frames from 50
  // frames a second; the photo and the still GIF stay half a second, as 6 frames at 12.
  {
    name: "an optimised GIF timed exactly, between a photo and a still GIF",
    images: {
      "photo.jpg": jpeg(20, 12, { seed: 8 }),
      "spin.gif": gif(24, 18, {
        frames: 6, colors: 16, localColors: 32, frameSize: [9, 7], offsetStep: [5, 3], transparent: 3,
        delays: [2, 4, 6, 0], disposals: [1, 2, 3],
      }),
      "logo.gif": gif(7, 9, { colors: 4 }),
    },
    options: { frameRate: 12, delay: 6, background: "#20324A", animation: "browser", exactTiming: true },
    movieRate: 50,
  },
];

// Movie frames a GIF frame stays when played as in a browser: its delay (0 and 1 hundredths
// taken as 10) at the frame rate, rounded, at least one.
export const framesForDelay = (delay, frameRate) => Math.max(1, Math.round(((delay <= 1 ? 10 : delay) * frameRate) / 100));

export const DEFAULTS = { frameRate: 12, delay: 1, background: "#FFFFFF", link: "", target: "_blank" };

export const rgbOf = (hex) => [1, 3, 5].map((i) => parseInt(hex.slice(i, i + 2), 16));

export function makeArguments(mode, options, sources, output) {
  const args = ["--mode", mode];
  if (output) args.push("--output", output);
  if (options.frameRate !== undefined) args.push("--frame-rate", String(options.frameRate));
  if (options.delay !== undefined) args.push("--delay", String(options.delay));
  if (options.background !== undefined) args.push("--background", options.background);
  if (options.link !== undefined) args.push("--link", options.link);
  if (options.target !== undefined) args.push("--target", options.target);
  if (options.animation !== undefined) args.push("--animation", options.animation);
  if (options.exactTiming) args.push("--frame-rate", "auto");
  return [...args, ...sources.map((s) => s.path)];
}

// Mode 1: every picture in a single-frame movie beside its source, on white at 12 frames a
// second, the size of its source.
export const EACH_PICTURE = {
  "anim.gif": gif(10, 6, { frames: 2, colors: 8, frameSize: [5, 3], offsetStep: [4, 1], transparent: 2 }),
  "logo.gif": gif(7, 9, { colors: 4 }),
  "photo.jpg": jpeg(20, 12, { seed: 4 }),
  "scan.jpg": jpeg(16, 10, { grey: true, progressive: true, seed: 5 }),
};

// The movie files mode 1 writes for an image: name_F1.swf ... for a GIF of several frames.
export function moviesOf(file, fixture) {
  const base = basename(file, extname(file));
  const count = fixture.frames;
  return Array.from({ length: count }, (_, k) => ({ movie: count > 1 ? `${base}_F${k + 1}.swf` : `${base}.swf`, picture: k }));
}

// Mode 2: one movie that defines every picture and exports it by name; nothing is on stage.
export const LIBRARY = {
  "anim.gif": gif(6, 5, { frames: 3, colors: 8 }),
  "photo.jpg": jpeg(12, 9, { seed: 6 }),
  "logo.gif": gif(7, 3, { colors: 4 }),
};

// Ruffle's tolerance for a picture of this source image.
export const toleranceFor = (fixture) => (fixture.type === "jpeg" ? JPEG_TOLERANCE : 0);

// PNG, animated PNG and WebP pictures with translucency, in every mode. Ruffle's WebGL renderer
// draws them (its canvas renderer takes stored colours as straight alpha).
export const PICTURES = {
  "logo.png": png(pattern(9, 7)),
  "spin.apng": apng([0, 1, 2].map((step) => pattern(16, 12, step)), [10, 25, 5]),
  "photo.webp": webp(photo(14, 10), { lossy: true }),
  "wave.webp": animatedWebp([0, 1, 2].map((step) => pattern(15, 9, step)), [40, 70, 100]),
  "flat.webp": webp(pattern(12, 8, 2, { alpha: false })),
};
export const PICTURE_OPTIONS = { frameRate: 20, delay: 2, background: "#906030", link: "" };

// Movie frames an animated PNG or WebP frame stays: its delay in milliseconds (up to 10 taken
// as 100, as browsers do) at the frame rate, rounded, at least one.
export const framesForDelayMs = (delayMs, frameRate) => Math.max(1, Math.round(((delayMs <= 10 ? 100 : delayMs) * frameRate) / 1000));

// What one movie of all `pictures` shows: [{ file, frame, frames }] in order, each picture frame
// `frames` movie frames long (a still picture `delay` frames).
export function pictureTimeline(pictures, { frameRate, delay }) {
  return Object.entries(pictures).flatMap(([file, picture]) =>
    picture.frames.map((_, frame) => ({
      file,
      frame,
      frames: picture.frames.length === 1 ? delay : framesForDelayMs(picture.delaysMs[frame], frameRate),
    })),
  );
}
