// How movies end, in Ruffle: a movie made with --once rests on its last frame, and an animated
// GIF that Chromium plays a finite number of times plays as often in its movie, frame by frame
// as Chromium itself decodes it, and then rests.
import assert from "node:assert/strict";
import { mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { after, before, test } from "node:test";
import { compareStage } from "./lib/compareStage.mjs";
import { makeMovies, renderedFrames, sourcePictures, writeFixture } from "./lib/ProjectTools.mjs";
import { gif, jpeg, WHITE } from "./lib/MovieCases.mjs";
import { RuffleBrowser } from "./lib/RuffleBrowser.mjs";

let browser;
let scratch;
let keepScratch = Boolean(process.env.CONFORMANCE_KEEP);
before(async () => {
  scratch = mkdtempSync(join(tmpdir(), "brindlecast-endings-"));
  browser = await RuffleBrowser.launch();
});
after(async () => {
  await browser?.close();
  if (scratch && !keepScratch) rmSync(scratch, { recursive: true, force: true });
});

function folder(name) {
  const dir = join(scratch, name);
  mkdirSync(dir, { recursive: true });
  return dir;
}

function difference(got, want, dir, label) {
  const found = compareStage(got, want, 0);
  if (!found) return null;
  keepScratch = true;
  writeFileSync(join(dir, `${label}-rendered.png`), got.toPng());
  writeFileSync(join(dir, `${label}-expected.png`), want.toPng());
  return `${label}: ${found} (see ${dir})`;
}

// Three whole-screen frames of a tenth of a second: one movie frame each at 10 frames a second.
const animation = (loopCount) => {
  const fixture = gif(12, 8, { frames: 3, colors: 16, delays: [10] });
  if (loopCount !== undefined) fixture.args.push("--loop-count", String(loopCount));
  return fixture;
};

for (const { name, loopCount, plays } of [
  { name: "a GIF repeated twice", loopCount: 2, plays: 3 },
  { name: "a GIF without a loop count", loopCount: undefined, plays: 1 },
]) {
  test(`${name} plays as often as in Chromium, then rests`, async () => {
    const dir = folder(name.replace(/\W+/g, "-"));
    const path = join(dir, "anim.gif");
    writeFixture(animation(loopCount), path);
    const chromium = await browser.decodeInChromium(readFileSync(path), "image/gif");
    assert.equal(chromium.plays, plays, "Chromium's plays of the GIF");
    makeMovies(["--animation", "browser", "--frame-rate", "10", "-o", "movie.swf", "anim.gif"], dir);
    const movie = await browser.load(readFileSync(join(dir, "movie.swf")));
    const count = chromium.frames.length;
    assert.equal(movie.metadata.numFrames, count * plays);

    // Frame n shows Chromium's frame (n - 1) mod count while it plays, its last frame after.
    const problems = [];
    for (let frame = 1; frame <= count * plays + count; frame++) {
      const k = frame <= count * plays ? (frame - 1) % count : count - 1;
      const want = chromium.frames[k].onStage(12, 8, WHITE);
      problems.push(difference(await movie.frame(frame), want, dir, `frame-${frame}`));
    }
    assert.deepEqual(problems.filter(Boolean), []);
    assert.deepEqual(movie.log, []);
  });
}

// The last picture stays after the movie's end, in Ruffle and in the project's player alike.
test("a movie made with --once stops on its last frame", async () => {
  const dir = folder("once");
  writeFixture(jpeg(12, 8, { seed: 3 }), join(dir, "photo.jpg"));
  writeFixture(animation(0), join(dir, "anim.gif"));
  makeMovies(["--once", "--delay", "2", "-o", "movie.swf", "photo.jpg", "anim.gif"], dir);
  const movie = await browser.load(readFileSync(join(dir, "movie.swf")));
  const frames = movie.metadata.numFrames;
  assert.equal(frames, 2 + 3 * 2);
  const last = sourcePictures(join(dir, "anim.gif"), scratch).at(-1).onStage(12, 8, WHITE);
  const problems = [];
  for (const frame of [frames, frames + 1, frames + 5]) problems.push(difference(await movie.frame(frame), last, dir, `frame-${frame}`));
  assert.deepEqual(problems.filter(Boolean), []);
  assert.deepEqual(movie.log, []);

  const drawn = renderedFrames(join(dir, "movie.swf"), join(dir, "rendered"));
  assert.equal(drawn.length, frames);
  assert.equal(difference(drawn.at(-1), last, dir, "render-last"), null);
});
