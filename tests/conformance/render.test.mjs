// The project's own player against Ruffle: every frame `brindlecast-cli render` draws of the
// conformance movies must be what Ruffle shows, within the tolerances the comparison with the
// source pictures allows (JPEG pictures are decoded by two different decoders).
import assert from "node:assert/strict";
import { mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { after, before, describe, test } from "node:test";
import { compareStage } from "./lib/compareStage.mjs";
import {
  ALL_IN_ONE, EACH_PICTURE, JPEG_TOLERANCE, jpeg, LIBRARY, makeArguments, moviesOf, PICTURE_OPTIONS, PICTURES, pictureTimeline, toleranceFor,
} from "./lib/MovieCases.mjs";
import { writePicture } from "./lib/PictureFixtures.mjs";
import { makeMovies, renderedFrames, writeFixture } from "./lib/ProjectTools.mjs";
import { RuffleBrowser } from "./lib/RuffleBrowser.mjs";
import { SwfBuilder } from "./lib/SwfBuilder.mjs";

let browser;
let scratch;
let keepScratch = Boolean(process.env.CONFORMANCE_KEEP);
before(async () => {
  scratch = mkdtempSync(join(tmpdir(), "brindlecast-render-"));
  browser = await RuffleBrowser.launch();
});
after(async () => {
  await browser?.close();
  if (scratch && !keepScratch) rmSync(scratch, { recursive: true, force: true });
});

// Writes the images of a case into a folder of its own and converts them; returns the folder.
function convert(name, images, mode, options, output) {
  const dir = join(scratch, name.replace(/\W+/g, "-"));
  mkdirSync(dir, { recursive: true });
  const sources = Object.entries(images).map(([file, fixture]) => {
    const path = join(dir, file);
    writeFixture(fixture, path);
    return { path, fixture };
  });
  makeMovies(makeArguments(mode, options, sources, output), dir);
  return dir;
}

// Plays the movie in Ruffle and compares each of its frames with the rendered one; returns the
// differences, keeping both pictures of a differing frame as PNG files.
async function differences(moviePath, toleranceOfFrame, ruffle = browser) {
  const dir = `${moviePath}-frames`;
  const rendered = renderedFrames(moviePath, dir);
  const movie = await ruffle.load(readFileSync(moviePath));
  assert.equal(rendered.length, movie.metadata.numFrames, "render draws every frame of the header");
  const problems = [];
  for (const [i, ours] of rendered.entries()) {
    const ruffle = await movie.frame(i + 1);
    const difference = compareStage(ours, ruffle, toleranceOfFrame(i + 1));
    if (!difference) continue;
    keepScratch = true;
    writeFileSync(join(dir, `frame-${i + 1}-ruffle.png`), ruffle.toPng());
    problems.push(`frame ${i + 1}: ${difference} (see ${dir})`);
  }
  assert.deepEqual(movie.log, []);
  return problems;
}

describe("render agrees with Ruffle", () => {
  for (const c of ALL_IN_ONE) {
    test(`one movie of all pictures: ${c.name}`, async () => {
      const dir = convert(c.name, c.images, "all", c.options, "movie.swf");
      // Picture k (from 0) is on screen for `delay` frames; a GIF gives a picture a frame.
      const pictureSources = Object.values(c.images).flatMap((fixture) => Array(fixture.frames).fill(fixture));
      const delay = c.options.delay ?? 1;
      const tolerance = (frame) => toleranceFor(pictureSources[Math.floor((frame - 1) / delay)]);
      assert.deepEqual(await differences(join(dir, "movie.swf"), tolerance), []);
    });
  }

  test("one movie per picture", async () => {
    const dir = convert("each", EACH_PICTURE, "each", {});
    for (const [file, fixture] of Object.entries(EACH_PICTURE)) {
      for (const { movie } of moviesOf(file, fixture)) {
        assert.deepEqual(await differences(join(dir, movie), () => toleranceFor(fixture)), [], movie);
      }
    }
  });

  test("image library", async () => {
    const dir = convert("library", LIBRARY, "library", {}, "library.swf");
    assert.deepEqual(await differences(join(dir, "library.swf"), () => 0), []);
  });

  test("solid rectangles on three depths under a button with only a hit area", async () => {
    const movie = new SwfBuilder({ width: 40, height: 30, frameRate: 24 })
      .background([128, 128, 128])
      .rectangle(1, [255, 0, 0], { x: 1, y: 1, w: 20, h: 12 })
      .rectangle(2, [0, 255, 0], { x: 10, y: 5, w: 25, h: 20 })
      .rectangle(3, [0, 0, 255], { x: 0, y: 20, w: 40, h: 10 })
      .linkButton(4, 3, "http://www.example.com/", "_self");
    [1, 2, 3, 4].forEach((id) => movie.place(id, id).showFrame());
    const path = join(scratch, "rectangles.swf");
    writeFileSync(path, movie.toBytes());
    assert.deepEqual(await differences(path, () => 0), []);
  });
});

// Bitmaps with partial transparency, written by hand from the file format: colours stored
// premultiplied (the lossless bitmaps with alpha) or straight beside an alpha plane (the JPEG with
// alpha). Only Ruffle's WebGL renderer takes premultiplied colours as the format means them.
describe("render agrees with Ruffle on bitmaps with partial transparency", () => {
  let webgl;
  before(async () => {
    webgl = await RuffleBrowser.launch({ renderer: "webgl" });
  });
  after(async () => {
    await webgl?.close();
  });

  const premultiplied = (value, alpha) => Math.round((value * alpha) / 255);
  const grid = (width, height, pixel) =>
    Array.from({ length: height }, (_, y) => Array.from({ length: width }, (_, x) => pixel(x, y)).flat()).flat();
  // Alpha, red, green, blue per pixel.
  const directPixels = grid(12, 8, (x, y) => {
    const alpha = (x * 23 + y * 31) % 256;
    return [alpha, premultiplied(40 + x * 17, alpha), premultiplied(250 - y * 20, alpha), premultiplied(128, alpha)];
  });
  const table = [[200, 100, 50, 128], [0, 0, 0, 0], [255, 255, 255, 255], [10, 250, 30, 3], [90, 90, 255, 200]]
    .flatMap(([r, g, b, a]) => [premultiplied(r, a), premultiplied(g, a), premultiplied(b, a), a]);
  // Five pixels a row, stored eight wide.
  const mappedPixels = grid(8, 6, (x, y) => [(x + 2 * y) % 5]);
  const cases = [
    { name: "32-bit pixels with alpha", bitmap: { format: 5, width: 12, height: 8, pixels: directPixels }, size: [12, 8] },
    { name: "a colour table with alpha", bitmap: { format: 3, width: 8, height: 6, table, pixels: mappedPixels }, size: [5, 6] },
    {
      name: "opaque 32-bit pixels and colour table without alpha",
      bitmap: { format: 5, width: 12, height: 8, pixels: directPixels.map((v, i) => (i % 4 === 0 ? 0 : v)), alpha: false },
      size: [12, 8],
    },
    {
      name: "an opaque colour table without alpha",
      bitmap: { format: 3, width: 8, height: 6, table: [255, 0, 0, 0, 128, 255, 9, 9, 9, 250, 250, 10, 33, 66, 99], pixels: mappedPixels, alpha: false },
      size: [5, 6],
    },
  ];
  for (const c of cases) {
    test(c.name, async () => {
      const [w, h] = c.size;
      const movie = new SwfBuilder({ width: w + 2, height: h + 2, frameRate: 12 })
        .background([40, 90, 200])
        .losslessBitmap(1, c.bitmap)
        .bitmapRectangle(2, 1, { w, h })
        .place(2, 1)
        .showFrame();
      const path = join(scratch, `${c.name.replace(/\W+/g, "-")}.swf`);
      writeFileSync(path, movie.toBytes());
      assert.deepEqual(await differences(path, () => 0, webgl), []);
    });
  }

  test("a JPEG with an alpha plane", async () => {
    const jpegPath = join(scratch, "alpha.jpg");
    writeFixture(jpeg(16, 12, { seed: 5 }), jpegPath);
    const alpha = grid(16, 12, (x, y) => [(x * 16 + y * 5) % 256]);
    const movie = new SwfBuilder({ width: 18, height: 14, frameRate: 12 })
      .background([40, 90, 200])
      .jpegWithAlpha(1, readFileSync(jpegPath), alpha)
      .bitmapRectangle(2, 1, { w: 16, h: 12 })
      .place(2, 1)
      .showFrame();
    const path = join(scratch, "jpeg-alpha.swf");
    writeFileSync(path, movie.toBytes());
    assert.deepEqual(await differences(path, () => JPEG_TOLERANCE, webgl), []);
  });

  test("PNG, animated PNG and WebP pictures in every mode", async () => {
    const dir = join(scratch, "pictures");
    mkdirSync(dir, { recursive: true });
    for (const [file, picture] of Object.entries(PICTURES)) writePicture(picture, join(dir, file));
    const paths = Object.keys(PICTURES).map((file) => ({ path: join(dir, file) }));
    const toleranceOf = (file) => (PICTURES[file].lossy ? JPEG_TOLERANCE : 0);
    makeMovies(makeArguments("all", PICTURE_OPTIONS, paths, "all.swf"), dir);
    makeMovies(makeArguments("each", {}, paths), dir);
    makeMovies(makeArguments("library", {}, paths, "library.swf"), dir);

    const fileOfFrame = pictureTimeline(PICTURES, PICTURE_OPTIONS).flatMap(({ file, frames }) => Array(frames).fill(file));
    assert.deepEqual(await differences(join(dir, "all.swf"), (frame) => toleranceOf(fileOfFrame[frame - 1]), webgl), []);
    for (const [file, picture] of Object.entries(PICTURES)) {
      for (const { movie } of moviesOf(file, { frames: picture.frames.length })) {
        assert.deepEqual(await differences(join(dir, movie), () => toleranceOf(file), webgl), [], movie);
      }
    }
    assert.deepEqual(await differences(join(dir, "library.swf"), () => 0, webgl), []);
  });
});
