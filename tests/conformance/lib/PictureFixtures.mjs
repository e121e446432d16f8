// PNG, animated PNG and WebP source pictures, written by the suite itself (pngjs) and by
// Debian's tools (apngasm; cwebp, img2webp, gif2webp and dwebp from the webp package), with the
// frames each must show: the frames they were made from, or, for a lossy WebP, dwebp's decoding.
import { execFileSync } from "node:child_process";
import { readFileSync, writeFileSync } from "node:fs";
import { basename, dirname, extname, join } from "node:path";
import { Raster } from "./Raster.mjs";

function tool(program, args) {
  try {
    execFileSync(program, args, { encoding: "utf8", timeout: 60000, stdio: ["ignore", "pipe", "pipe"] });
  } catch (error) {
    throw new Error(`${program} ${args.join(" ")} failed (${error.status ?? error.code}):\n${error.stderr ?? ""}`);
  }
}

// A picture of smooth colour whose alpha runs from transparent to opaque, with an opaque square
// at `step`; without alpha, opaque throughout.
export function pattern(width, height, step = 0, { alpha = true } = {}) {
  const raster = new Raster(width, height);
  for (let y = 0; y < height; y++) {
    for (let x = 0; x < width; x++) {
      const square = x >= 3 * step && x < 3 * step + 5 && y >= 2 && y < 7;
      const a = !alpha || square ? 255 : (x * 17 + y * 5) % 256;
      raster.data.set(square ? [240, 30, 150, 255] : [x * 9, y * 13, 150, a], (y * width + x) * 4);
    }
  }
  return raster;
}

// Smooth colours and alpha, as a photo has: a JPEG of it stays close to it.
export function photo(width, height) {
  const raster = new Raster(width, height);
  for (let y = 0; y < height; y++) {
    for (let x = 0; x < width; x++) {
      raster.data.set([120 + x * 5, 60 + y * 6, 200 - x * 4, Math.floor((x * 255) / (width - 1))], (y * width + x) * 4);
    }
  }
  return raster;
}

// The picture kinds: a still PNG, an animated PNG (delays in hundredths of a second), a WebP
// still (lossy or lossless) and an animated lossless WebP (delays in milliseconds).
export const png = (frame) => ({ type: "png", frames: [frame], delaysMs: [0] });
export const apng = (frames, delays) => ({ type: "apng", frames, delaysMs: delays.map((d) => d * 10), delays });
export const webp = (frame, { lossy = false } = {}) => ({ type: "webp", frames: [frame], delaysMs: [0], lossy });
export const animatedWebp = (frames, delaysMs) => ({ type: "webp", frames, delaysMs, lossy: false });

// A lossy picture becomes a JPEG in the movie; Ruffle's decoder and libjpeg-turbo round apart.
export const LOSSY_TOLERANCE = 12;

// Writes the picture to `path`; returns the frames it shows, as its viewers would.
export function writePicture(picture, path) {
  const stem = join(dirname(path), basename(path, extname(path)));
  const framePaths = picture.frames.map((frame, k) => {
    const framePath = `${stem}-frame-${String(k + 1).padStart(3, "0")}.png`;
    writeFileSync(framePath, frame.toPng());
    return framePath;
  });
  if (picture.type === "png") {
    writeFileSync(path, readFileSync(framePaths[0]));
  } else if (picture.type === "apng") {
    framePaths.forEach((framePath, k) => writeFileSync(framePath.replace(/\.png$/, ".txt"), `delay=${picture.delays[k]}/100`));
    tool("apngasm", [path, ...framePaths]);
  } else if (picture.frames.length === 1) {
    tool("cwebp", ["-quiet", ...(picture.lossy ? ["-q", "90", "-alpha_q", "100"] : ["-lossless", "-exact"]), framePaths[0], "-o", path]);
  } else {
    tool("img2webp", ["-lossless", ...framePaths.flatMap((f, k) => ["-d", String(picture.delaysMs[k]), f]), "-o", path]);
  }
  if (!picture.lossy) return picture.frames;
  tool("dwebp", ["-quiet", "-pam", path, "-o", `${stem}-decoded.pam`]);
  return [Raster.fromPam(readFileSync(`${stem}-decoded.pam`))];
}

// An animated GIF made into an animated WebP by gif2webp (lossless) and into an animated PNG by
// apngasm from its composed screens, each with the GIF's delays.
export function webpFromGif(gifPath, webpPath) {
  tool("gif2webp", ["-quiet", gifPath, "-o", webpPath]);
}

export function apngFromScreens(screens, delays, apngPath) {
  writePicture(apng(screens, delays), apngPath);
}
