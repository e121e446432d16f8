// The web page `brindlecast-cli make --html` writes beside a movie, served over 127.0.0.1 as a
// site would serve it and opened in headless Chromium with Ruffle: it must play the movie at
// its stage size on its background colour, every frame what `brindlecast-cli render` draws, and
// load its player where --html-player says.
import assert from "node:assert/strict";
import { copyFileSync, existsSync, mkdirSync, mkdtempSync, readdirSync, readFileSync, rmSync } from "node:fs";
import { createServer } from "node:http";
import { tmpdir } from "node:os";
import { extname, join, normalize } from "node:path";
import { after, before, test } from "node:test";
import { compareStage } from "./lib/compareStage.mjs";
import { chromium, ruffleDir } from "./lib/deps.mjs";
import { gif, jpeg, toleranceFor } from "./lib/MovieCases.mjs";
import { makeMovies, renderedFrames, writeFixture } from "./lib/ProjectTools.mjs";
import { RuffleMovie } from "./lib/RuffleMovie.mjs";

const TYPES = { ".html": "text/html", ".js": "text/javascript", ".wasm": "application/wasm", ".swf": "application/x-shockwave-flash" };

// Before the page's scripts: Ruffle's loop runs only when the test steps the clock (one frame
// per step at the frame rate forced to 1, as the stage page of the other tests does), and
// without audio. The page's own options come on top of these.
const CLOCK = `
const queued = new Map();
let nextId = 1;
window.requestAnimationFrame = (cb) => { queued.set(nextId, cb); return nextId++; };
window.cancelAnimationFrame = (id) => { queued.delete(id); };
window.__clock = 0;
window.__step = () => {
  const callbacks = [...queued.values()];
  queued.clear();
  window.__clock += 1000;
  callbacks.forEach((cb) => cb(window.__clock));
  return callbacks.length;
};
window.AudioContext = window.webkitAudioContext = function () { throw new Error("audio disabled"); };
window.RufflePlayer = { config: { frameRate: 1, preferredRenderer: "canvas", logLevel: "warn" } };
`;

let scratch;
let server;
let context;
let origin;
const requested = [];

// The scratch folder as a web site: files only, nothing outside it.
function serveFolder(folder) {
  return createServer((req, res) => {
    const path = normalize(decodeURIComponent(new URL(req.url, "http://127.0.0.1").pathname));
    requested.push(path);
    // Browsers ask for a site's icon on their own; a site without one answers with no content.
    if (path === "/favicon.ico") return res.writeHead(204).end();
    const file = join(folder, path);
    if (!file.startsWith(folder) || !existsSync(file)) return res.writeHead(404).end();
    res.writeHead(200, { "Content-Type": TYPES[extname(file)] ?? "application/octet-stream" }).end(readFileSync(file));
  });
}

before(async () => {
  scratch = mkdtempSync(join(tmpdir(), "brindlecast-webpage-"));
  // The player beside the pages, as the web player package would put it there.
  mkdirSync(join(scratch, "ruffle"));
  for (const file of readdirSync(ruffleDir).filter((f) => /\.(js|wasm)$/.test(f))) {
    copyFileSync(join(ruffleDir, file), join(scratch, "ruffle", file));
  }
  server = serveFolder(scratch);
  await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
  origin = `http://127.0.0.1:${server.address().port}`;
  context = await chromium.launch({
    executablePath: process.env.CHROMIUM || "/usr/bin/chromium",
    args: ["--headless", "--no-sandbox", "--disable-gpu", "--mute-audio"],
  });
});
after(async () => {
  await context?.close();
  server?.close();
  if (scratch) rmSync(scratch, { recursive: true, force: true });
});

// Opens a page of the scratch site; returns it with Ruffle's log lines.
async function openPage(name) {
  const page = await context.newPage();
  const log = [];
  page.on("console", (m) => ["error", "warning"].includes(m.type()) && log.push(m.text()));
  page.on("pageerror", (e) => log.push(e.message));
  await page.addInitScript(CLOCK);
  await page.goto(`${origin}/${name}`);
  return { page, log };
}

test("a page plays its movie at its size and colour, frame for frame as render draws it", async () => {
  const images = { "walk.gif": gif(24, 16, { frames: 3, colors: 8 }), "photo.jpg": jpeg(20, 12, { seed: 3 }) };
  for (const [file, fixture] of Object.entries(images)) writeFixture(fixture, join(scratch, file));
  const report = makeMovies(["--html", "--background", "#336699", "--output", "show.swf", "walk.gif", "photo.jpg"], scratch);
  assert.ok(report.some((line) => line.includes("show.swf plays in a web browser from")), report.join("\n"));

  const { page, log } = await openPage("show.html");
  assert.equal(await page.title(), "show");
  // Ruffle reads the movie on the ticks of its loop; the first frame is shown after the test's
  // own first step, so frames are counted from the step that finds the metadata.
  const metadata = await page.waitForFunction(
    () => window.__step() >= 0 && document.querySelector("ruffle-player")?.ruffle().metadata,
    null,
    { timeout: 60000, polling: 100 },
  );
  const { width, height, numFrames } = await metadata.jsonValue();
  const shown = await page.evaluate(() => {
    const stage = document.getElementById("stage").getBoundingClientRect();
    return { width: stage.width, height: stage.height, background: getComputedStyle(document.body).backgroundColor };
  });
  assert.deepEqual(shown, { width, height, background: "rgb(51, 102, 153)" });
  await page.evaluate(() => { window.__player = document.querySelector("ruffle-player"); });
  const movie = new RuffleMovie(page, { width, height }, { log, pageFailed() {} });
  const rendered = renderedFrames(join(scratch, "show.swf"), join(scratch, "show-frames"));
  assert.equal(rendered.length, numFrames);
  // The steps taken while the movie loaded ran an unknown number of its frames; it loops, so
  // the first frame shown fixes which rendered frame each later step must show.
  const tolerance = toleranceFor(images["photo.jpg"]);
  const first = await movie.frame(1);
  const start = rendered.findIndex((ours) => compareStage(ours, first, tolerance) === null);
  assert.notEqual(start, -1, "the page's first frame is one of the movie's frames");
  for (let step = 2; step <= numFrames + 1; step++) {
    const shown = (start + step - 1) % numFrames;
    assert.equal(compareStage(rendered[shown], await movie.frame(step), tolerance), null, `frame ${shown + 1}`);
  }
  assert.deepEqual(log, []);
  await page.close();
});

test("a page made with --html-player loads the player from there", async () => {
  writeFixture(gif(8, 8, { colors: 4 }), join(scratch, "dot.gif"));
  mkdirSync(join(scratch, "elsewhere"));
  makeMovies(["--html-player", "/ruffle/", "--output", "elsewhere/dot.swf", "dot.gif"], scratch);
  assert.ok(!existsSync(join(scratch, "elsewhere", "ruffle")), "no player is copied beside the page");
  requested.length = 0;
  const { page, log } = await openPage("elsewhere/dot.html");
  await page
    .waitForFunction(() => window.__step() >= 0 && document.querySelector("ruffle-player")?.ruffle().metadata, null, {
      timeout: 30000,
      polling: 100,
    })
    .catch((error) => assert.fail(`${error.message}\nrequested: ${requested.join(" ")}\nlog: ${log.join("\n")}`));
  assert.ok(requested.includes("/ruffle/ruffle.js"), requested.join(" "));
  assert.deepEqual(log, []);
  await page.close();
});
