// The project's own player against Ruffle: every frame `brindlecast-cli render` draws of the
// conformance movies must be what Ruffle shows, within the tolerances the comparison with the
// source pictures allows (JPEG pictures are decoded by two different decoders).
import assert from "node:assert/strict";
import { mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { after, before, describe, test } from "node:test";
import { compareStage } from "./lib/compareStage.mjs";
import { ALL_IN_ONE, EACH_PICTURE, LIBRARY, makeArguments, moviesOf, toleranceFor } from "./lib/MovieCases.mjs";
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
async function differences(moviePath, toleranceOfFrame) {
  const dir = `${moviePath}-frames`;
  const rendered = renderedFrames(moviePath, dir);
  const movie = await browser.load(readFileSync(moviePath));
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
