// The project's movies played in Ruffle: for each packing mode, generated images are converted
// with brindlecast-cli and what Ruffle shows is compared with the source pictures as the image
// libraries decode them.
import assert from "node:assert/strict";
import { mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { after, before, describe, test } from "node:test";
import { compareStage } from "./lib/compareStage.mjs";
import { composedScreens, libraryExports, makeMovies, sourcePictures, writeFixture } from "./lib/ProjectTools.mjs";
import { Raster } from "./lib/Raster.mjs";
import {
  ALL_IN_ONE, BROWSER_ANIMATION, DEFAULTS, EACH_PICTURE, framesForDelay, LIBRARY, makeArguments, moviesOf,
  PICTURE_OPTIONS, PICTURES, pictureTimeline, rgbOf, toleranceFor, WHITE,
} from "./lib/MovieCases.mjs";
import { apngFromScreens, LOSSY_TOLERANCE, webpFromGif, writePicture } from "./lib/PictureFixtures.mjs";
import { RuffleBrowser } from "./lib/RuffleBrowser.mjs";

let browser;
let scratch;
let keepScratch = Boolean(process.env.CONFORMANCE_KEEP);
before(async () => {
  scratch = mkdtempSync(join(tmpdir(), "brindlecast-movies-"));
  browser = await RuffleBrowser.launch();
});
after(async () => {
  await browser?.close();
  if (scratch && !keepScratch) rmSync(scratch, { recursive: true, force: true });
});

// Compares a rendered stage with the expected one; on a difference both are kept as PNG files
// beside the movie, named in the returned description.
function stageDifference(got, want, tolerance, dir, label) {
  const difference = compareStage(got, want, tolerance);
  if (!difference) return null;
  keepScratch = true;
  const stem = join(dir, label.replace(/\W+/g, "-"));
  writeFileSync(`${stem}-rendered.png`, got.toPng());
  writeFileSync(`${stem}-expected.png`, want.toPng());
  return `${difference} (see ${stem}-*.png)`;
}

// Writes the images into a folder of their own; returns it with each image's path, pictures
// and size (a GIF's logical screen, a JPEG's picture).
function prepare(name, images) {
  const dir = join(scratch, name.replace(/\W+/g, "-"));
  mkdirSync(dir, { recursive: true });
  const sources = Object.entries(images).map(([file, fixture]) => {
    const path = join(dir, file);
    writeFixture(fixture, path);
    return { file, path, fixture, pictures: sourcePictures(path, scratch), width: fixture.width, height: fixture.height };
  });
  return { dir, sources };
}

function stageFacts(metadata) {
  const { width, height, frameRate, numFrames } = metadata;
  return { width, height, frameRate, numFrames };
}


describe("one movie of all pictures", () => {
  for (const c of ALL_IN_ONE) {
    test(c.name, async () => {
      const options = { ...DEFAULTS, ...c.options };
      const { dir, sources } = prepare(c.name, c.images);
      makeMovies(makeArguments("all", c.options, sources, "movie.swf"), dir);
      const movie = await browser.load(readFileSync(join(dir, "movie.swf")));

      const shown = sources.flatMap((source) => source.pictures.map((picture) => ({ source, picture })));
      if (c.transparentPixels) {
        assert.ok(shown.every(({ picture }) => picture.data.some((v, i) => i % 4 === 3 && v === 0)), "every frame has transparent pixels");
      }
      const width = Math.max(...sources.map((s) => s.width));
      const height = Math.max(...sources.map((s) => s.height));
      assert.deepEqual(stageFacts(movie.metadata), { width, height, frameRate: options.frameRate, numFrames: shown.length * options.delay });

      // Picture i is on screen from frame (i - 1) * delay + 1 to i * delay: check both ends.
      const problems = [];
      for (const [i, { source, picture }] of shown.entries()) {
        const want = picture.onStage(width, height, rgbOf(options.background));
        for (const frame of new Set([i * options.delay + 1, (i + 1) * options.delay])) {
          const difference = stageDifference(await movie.frame(frame), want, toleranceFor(source.fixture), dir, `frame ${frame}`);
          if (difference) problems.push(`frame ${frame} (${source.file} picture ${i + 1}): ${difference}`);
        }
      }
      assert.deepEqual(problems, []);

      const opened = await movie.click(Math.floor(width / 2), Math.floor(height / 2));
      assert.deepEqual(opened, options.link ? [{ url: options.link, target: options.target }] : []);
      assert.deepEqual(movie.log, []);
    });
  }
});

describe("one movie of all pictures, animations as in a browser", () => {
  for (const c of BROWSER_ANIMATION) {
    test(c.name, async () => {
      const options = { ...DEFAULTS, ...c.options };
      const { dir, sources } = prepare(c.name, c.images);
      makeMovies(makeArguments("all", c.options, sources, "movie.swf"), dir);
      const movie = await browser.load(readFileSync(join(dir, "movie.swf")));

      // An animation shows its composed screens, each for its delay; other pictures stay `delay`
      // frames at the project's rate, however many that makes at the movie's.
      const rate = c.movieRate ?? options.frameRate;
      const pictureFrames = Math.max(1, Math.round((options.delay * rate) / options.frameRate));
      const shown = sources.flatMap((source) => {
        if (source.fixture.type !== "gif" || source.fixture.frames === 1) {
          return source.pictures.map((picture) => ({ source, picture, frames: pictureFrames }));
        }
        const { screens, delays } = composedScreens(source.path, scratch);
        return screens.map((picture, k) => ({ source, picture, frames: framesForDelay(delays[k], rate) }));
      });
      const width = Math.max(...sources.map((s) => s.width));
      const height = Math.max(...sources.map((s) => s.height));
      const total = shown.reduce((sum, { frames }) => sum + frames, 0);
      assert.deepEqual(stageFacts(movie.metadata), { width, height, frameRate: rate, numFrames: total });

      const problems = [];
      let first = 1;
      for (const [i, { source, picture, frames }] of shown.entries()) {
        const want = picture.onStage(width, height, rgbOf(options.background));
        for (const frame of new Set([first, first + frames - 1])) {
          const difference = stageDifference(await movie.frame(frame), want, toleranceFor(source.fixture), dir, `frame ${frame}`);
          if (difference) problems.push(`frame ${frame} (${source.file} picture ${i + 1}): ${difference}`);
        }
        first += frames;
      }
      assert.deepEqual(problems, []);

      const opened = await movie.click(Math.floor(width / 2), Math.floor(height / 2));
      assert.deepEqual(opened, options.link ? [{ url: options.link, target: options.target }] : []);
      assert.deepEqual(movie.log, []);
    });

    // The same GIF made into an animated WebP (gif2webp) and an animated PNG (apngasm, from the
    // screens a browser shows): their movie shows those screens at the same times.
    test(`${c.name}: as an animated WebP and PNG made from the GIF`, async () => {
      const options = { ...DEFAULTS, ...c.options };
      const gifEntry = Object.entries(c.images).find(([, fixture]) => fixture.type === "gif" && fixture.frames > 1);
      const { dir, sources } = prepare(`${c.name} as pictures`, Object.fromEntries([gifEntry]));
      const { screens, delays } = composedScreens(sources[0].path, scratch);
      const pictures = [join(dir, "anim.webp"), join(dir, "anim.apng")];
      webpFromGif(sources[0].path, pictures[0]);
      apngFromScreens(screens, delays, pictures[1]);
      makeMovies(makeArguments("all", c.options, pictures.map((path) => ({ path })), "movie.swf"), dir);
      const movie = await browser.load(readFileSync(join(dir, "movie.swf")));

      const rate = c.movieRate ?? options.frameRate;
      const shown = pictures.flatMap(() => screens.map((picture, k) => ({ picture, frames: framesForDelay(delays[k], rate) })));
      const { width, height } = screens[0];
      const total = shown.reduce((sum, { frames }) => sum + frames, 0);
      assert.deepEqual(stageFacts(movie.metadata), { width, height, frameRate: rate, numFrames: total });
      const problems = [];
      let first = 1;
      for (const [i, { picture, frames }] of shown.entries()) {
        const want = picture.onStage(width, height, rgbOf(options.background));
        for (const frame of new Set([first, first + frames - 1])) {
          const difference = stageDifference(await movie.frame(frame), want, 0, dir, `frame ${frame}`);
          if (difference) problems.push(`frame ${frame} (screen ${(i % screens.length) + 1} of ${i < screens.length ? "the WebP" : "the PNG"}): ${difference}`);
        }
        first += frames;
      }
      assert.deepEqual(problems, []);
      assert.deepEqual(movie.log, []);
    });
  }
});

describe("one movie per picture", () => {
  let prepared;
  before(() => {
    prepared = prepare("each", EACH_PICTURE);
    makeMovies(makeArguments("each", {}, prepared.sources), prepared.dir);
  });

  for (const [file, fixture] of Object.entries(EACH_PICTURE)) {
    for (const { movie: movieFile, picture } of moviesOf(file, fixture)) {
      test(`${movieFile} shows picture ${picture + 1} of ${file}`, async () => {
        const source = prepared.sources.find((s) => s.file === file);
        const movie = await browser.load(readFileSync(join(prepared.dir, movieFile)));
        assert.deepEqual(stageFacts(movie.metadata), { width: source.width, height: source.height, frameRate: 12, numFrames: 1 });
        const want = source.pictures[picture].onStage(source.width, source.height, WHITE);
        assert.equal(stageDifference(await movie.frame(1), want, toleranceFor(source.fixture), prepared.dir, movieFile), null);
        assert.deepEqual(movie.log, []);
      });
    }
  }
});

describe("image library", () => {
  let prepared;
  before(() => {
    prepared = prepare("library", LIBRARY);
    makeMovies(makeArguments("library", {}, prepared.sources, "library.swf"), prepared.dir);
  });

  test("plays in Ruffle without complaint: an empty white 100 x 100 stage, one frame", async () => {
    const movie = await browser.load(readFileSync(join(prepared.dir, "library.swf")));
    assert.deepEqual(stageFacts(movie.metadata), { width: 100, height: 100, frameRate: 12, numFrames: 1 });
    assert.equal(stageDifference(await movie.frame(1), Raster.filled(100, 100, WHITE), 0, prepared.dir, "library"), null);
    assert.deepEqual(movie.log, []);
  });

  test("exports every picture by name, each as a shape of its own", () => {
    const exports = libraryExports(join(prepared.dir, "library.swf"));
    assert.deepEqual(exports.map((e) => e.name), ["anim_F1", "anim_F2", "anim_F3", "photo", "logo"]);
    assert.deepEqual(exports.map((e) => e.kind), Array(5).fill("shape"));
    assert.equal(new Set(exports.map((e) => e.id)).size, 5);
  });
});

describe("PNG, animated PNG and WebP pictures", () => {
  let webgl;
  let dir;
  const shown = {}; // the frames each picture shows
  before(async () => {
    webgl = await RuffleBrowser.launch({ renderer: "webgl" });
    dir = join(scratch, "pictures");
    mkdirSync(dir, { recursive: true });
    for (const [file, picture] of Object.entries(PICTURES)) shown[file] = writePicture(picture, join(dir, file));
  });
  after(async () => {
    await webgl?.close();
  });
  const paths = () => Object.keys(PICTURES).map((file) => ({ path: join(dir, file) }));
  const toleranceOf = (file) => (PICTURES[file].lossy ? LOSSY_TOLERANCE : 0);

  test("one movie: each frame for its time, translucent pixels over the background", async () => {
    makeMovies(makeArguments("all", PICTURE_OPTIONS, paths(), "all.swf"), dir);
    const movie = await webgl.load(readFileSync(join(dir, "all.swf")));
    const timeline = pictureTimeline(PICTURES, PICTURE_OPTIONS);
    const width = Math.max(...Object.values(shown).map((frames) => frames[0].width));
    const height = Math.max(...Object.values(shown).map((frames) => frames[0].height));
    const total = timeline.reduce((sum, { frames }) => sum + frames, 0);
    assert.deepEqual(stageFacts(movie.metadata), { width, height, frameRate: PICTURE_OPTIONS.frameRate, numFrames: total });
    const problems = [];
    let first = 1;
    for (const { file, frame: k, frames } of timeline) {
      const want = shown[file][k].onStage(width, height, rgbOf(PICTURE_OPTIONS.background));
      for (const frame of new Set([first, first + frames - 1])) {
        const difference = stageDifference(await movie.frame(frame), want, toleranceOf(file), dir, `all frame ${frame}`);
        if (difference) problems.push(`frame ${frame} (${file} frame ${k + 1}): ${difference}`);
      }
      first += frames;
    }
    assert.deepEqual(problems, []);
    assert.deepEqual(movie.log, []);
  });

  test("one movie per picture frame, on white", async () => {
    makeMovies(makeArguments("each", {}, paths()), dir);
    const problems = [];
    for (const [file, picture] of Object.entries(PICTURES)) {
      for (const { movie: movieFile, picture: k } of moviesOf(file, { frames: picture.frames.length })) {
        const movie = await webgl.load(readFileSync(join(dir, movieFile)));
        const { width, height } = shown[file][k];
        assert.deepEqual(stageFacts(movie.metadata), { width, height, frameRate: 12, numFrames: 1 }, movieFile);
        const difference = stageDifference(await movie.frame(1), shown[file][k].onStage(width, height, WHITE), toleranceOf(file), dir, movieFile);
        if (difference) problems.push(`${movieFile}: ${difference}`);
        assert.deepEqual(movie.log, [], movieFile);
      }
    }
    assert.deepEqual(problems, []);
  });

  test("an image library exports every frame by name", async () => {
    makeMovies(makeArguments("library", {}, paths(), "library.swf"), dir);
    const movie = await webgl.load(readFileSync(join(dir, "library.swf")));
    assert.deepEqual(movie.log, []);
    const exports = libraryExports(join(dir, "library.swf"));
    assert.deepEqual(exports.map((e) => e.name), ["logo", "spin_F1", "spin_F2", "spin_F3", "photo", "wave_F1", "wave_F2", "wave_F3", "flat"]);
    assert.deepEqual(new Set(exports.map((e) => e.kind)), new Set(["shape"]));
  });
});
