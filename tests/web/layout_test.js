// The page's layout (web/lexitura-layout.js) for the windows players have:
// upright phones 360 to 430 px wide, phones held sideways, laptops and
// desktops. Every touch button lies inside the window, at least 44 px, and
// clear of the picture, the panel and the other buttons; the panel's small
// text is at least 12 px with touch buttons; the picture and panel never
// overlap (but for the drawer) nor leave the window; on a 1366 x 768
// laptop with the panel the picture is at least 1.6x, and a whole scale.
//   node tests/web/layout_test.js
'use strict';
const assert = require('assert');
const Layout = require('../../web/lexitura-layout.js');

const inside = (box, width, height) => box.x >= 0 && box.y >= 0 && box.x + box.w <= width && box.y + box.h <= height;
const overlap = (a, b) => a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;

function padBoxes(pad) {
  const parts = pad.parts;
  return { l: parts.l, r: parts.r, dpad: parts.dpad, face: parts.face, desk: parts.desk.rect,
    middle: parts.middle.rect };
}

function check(view) {
  const name = `${view.width}x${view.height}${view.touch ? ' touch' : ''}${view.panel ? ' panel' : ''}`;
  const plan = Layout.plan(Object.assign({ dpr: 1, tools: 40 }, view));
  assert.ok(inside(plan.picture, view.width, view.height), `${name}: the picture leaves the window`);
  if (view.panel) {
    assert.ok(plan.panel && inside(plan.panel, view.width, view.height), `${name}: the panel leaves the window`);
    if (plan.panelPlace !== 'drawer')
      assert.ok(!overlap(plan.picture, plan.panel), `${name}: the panel covers the picture`);
    const text = Layout.PanelSmallText * plan.panelScale;
    assert.ok(text >= (view.touch ? 12 : 11) - 1e-9, `${name}: the panel's text is ${text.toFixed(1)} px`);
  }
  if (view.touch) {
    const boxes = padBoxes(plan.pad);
    assert.ok(plan.pad.button >= Layout.MinimumButton, `${name}: buttons of ${plan.pad.button} px`);
    const names = Object.keys(boxes);
    for (const part of names) {
      const box = boxes[part];
      assert.ok(inside(box, view.width, view.height), `${name}: ${part} leaves the window`);
      assert.ok(!overlap(box, plan.picture), `${name}: ${part} covers the picture`);
      // A drawer may cover buttons, never the row with its own button.
      if (plan.panel && (plan.panelPlace !== 'drawer' || part === 'middle'))
        assert.ok(!overlap(box, plan.panel), `${name}: ${part} covers the panel`);
      for (const other of names)
        if (other !== part) assert.ok(!overlap(box, boxes[other]), `${name}: ${part} covers ${other}`);
    }
    // Each of the desk's five and the middle's three is a button wide at least.
    const desk = plan.pad.parts.desk, middle = plan.pad.parts.middle;
    assert.ok(desk.rect.w / desk.columns >= Layout.MinimumButton - 6, `${name}: the desk's buttons are too narrow`);
    assert.ok(middle.rect.w / middle.columns >= Layout.MinimumButton - 6, `${name}: START's row is too narrow`);
  }
  return plan;
}

let checked = 0;
for (let width = 360; width <= 430; width += 5) {
  for (const height of [640, 740, 800, 844, 932]) {
    for (const panel of [false, true]) {
      check({ width, height, touch: true, panel });
      check({ width: height, height: width, touch: true, panel });
      checked += 2;
    }
  }
}
for (const [width, height] of [[1366, 768], [1280, 800], [1920, 1080], [1440, 900], [1024, 768], [800, 600],
  [640, 360], [2560, 1440]]) {
  for (const panel of [false, true]) {
    check({ width, height, touch: false, panel });
    check({ width, height, touch: true, panel });
    checked += 2;
  }
}

// The laptop: the picture at 2x beside the panel in what is left.
const laptop = check({ width: 1366, height: 768, touch: false, panel: true });
assert.ok(laptop.pictureScale >= 1.6 && laptop.pictureCrisp, `1366x768: the picture at ${laptop.pictureScale}x`);
assert.strictEqual(laptop.panelPlace, 'beside');
// On a screen of two pixels a CSS pixel a crisp scale may be a half.
const sharp = Layout.plan({ width: 1280, height: 720, dpr: 2, touch: false, panel: false, tools: 40 });
assert.strictEqual(sharp.pictureScale, 2.5, `1280x720 at 2 pixels a pixel: ${sharp.pictureScale}x`);
// Phones upright show the panel under the picture, sideways in a drawer.
assert.strictEqual(check({ width: 390, height: 844, touch: true, panel: true }).panelPlace, 'below');
assert.strictEqual(check({ width: 844, height: 390, touch: true, panel: true }).panelPlace, 'drawer');
console.log(`layout test: passed (${checked} windows)`);
