// Where the page puts the picture, the companion panel and the touch
// buttons, for a window of a given size: geometry only (the page applies
// it, the tests check it in node and in the browser).
//
// - The picture is at the largest scale that stays crisp, a whole number of
//   the screen's own pixels for each of its pixels; smaller than the
//   picture itself (a phone), as large as fits.
// - The panel goes right of the picture or below it, whichever leaves the
//   picture larger, and takes the space left; with touch buttons its small
//   text (11 of its pixels) is at least 12 CSS px. When the panel would
//   shrink the picture below 0.6 of its size alone (a phone held sideways),
//   it opens over the picture instead, as a drawer its button shows and hides.
// - The touch buttons: upright, two rows under the picture (L, the desk's
//   buttons and R; then the d-pad, START with the panel and menu buttons,
//   and the face buttons); held sideways, a column each side under the
//   thumbs. Every button is at least 44 CSS px and inside the window.
'use strict';

var LexituraLayout = (function () {
  var ScreenWidth = 480;
  var ScreenHeight = 272;
  var PanelWidth = 320;
  var PanelHeight = 272;
  var PanelSmallText = 11;
  var MinimumButton = 44;
  var Margin = 8;
  var Gap = 6;

  // Edges on whole CSS pixels, so that boxes side by side share an edge.
  function rect(x, y, w, h) {
    var left = Math.round(x), top = Math.round(y);
    return { x: left, y: top, w: Math.round(x + w) - left, h: Math.round(y + h) - top };
  }

  // A scale that gives each picture pixel a whole number of screen pixels.
  function isCrisp(scale, dpr) {
    var device = scale * dpr;
    return Math.abs(device - Math.round(device)) < 0.01;
  }

  // The picture's scale in `fit` (the largest that fits): crisp where one of
  // at least a whole CSS pixel fits, else (a phone) as large as fits.
  function pictureScale(fit, dpr, touch) {
    var crisp = Math.floor(fit * dpr + 1e-9) / dpr;
    if (crisp >= 1 && !(touch && crisp < 0.9 * fit)) return crisp;
    return fit;
  }

  // The touch buttons for a window of width x height; gives their places
  // and the space left for the picture.
  function placePad(width, height, portrait) {
    var b, parts = {};
    if (portrait) {
      // Row one: L, the five desk buttons, R across the width.
      b = Math.max(MinimumButton, Math.min(60, Math.floor((width - 2 * Margin - 6 * Gap) / 7)));
      var padHeight = b + Gap + 3 * b + 2 * Gap;
      var top = height - Margin - padHeight;
      var second = top + b + Gap;
      parts.l = rect(Margin, top, b, b);
      parts.r = rect(width - Margin - b, top, b, b);
      var deskWidth = 5 * b + 4 * Gap;
      parts.desk = { rect: rect((width - deskWidth) / 2, top, deskWidth, b), columns: 5 };
      parts.dpad = rect(Margin, second, 3 * b, 3 * b);
      parts.face = rect(width - Margin - 3 * b, second, 3 * b, 3 * b);
      var middleRoom = width - 2 * Margin - 6 * b - 2 * Gap;
      var middleWidth = Math.max(MinimumButton, Math.min(middleRoom, Math.round(1.6 * b)));
      parts.middle = { rect: rect((width - middleWidth) / 2, second, middleWidth, 3 * b + 2 * Gap), columns: 1 };
      return { button: b, parts: parts, area: rect(0, 0, width, top - Gap) };
    }
    // Sideways: a column each side, the lowest button at the bottom margin.
    b = Math.max(MinimumButton, Math.min(48, Math.floor((height - 2 * Margin - 4 * Gap) / 6)));
    var column = 3 * b;
    var leftTop = Math.max(Margin, height - Margin - (6 * b + 4 * Gap));
    parts.l = rect(Margin, leftTop, column, b);
    parts.dpad = rect(Margin, leftTop + b + Gap, column, column);
    parts.desk = { rect: rect(Margin, leftTop + 4 * b + 2 * Gap, column, 2 * b + Gap), columns: 3 };
    var right = width - Margin - column;
    var rightTop = Math.max(Margin, height - Margin - (5 * b + 2 * Gap));
    parts.r = rect(right, rightTop, column, b);
    parts.face = rect(right, rightTop + b + Gap, column, column);
    parts.middle = { rect: rect(right, rightTop + 4 * b + 2 * Gap, column, b), columns: 3 };
    var side = column + 2 * Margin;
    return { button: b, parts: parts, area: rect(side, 0, width - 2 * side, height) };
  }

  // The largest picture that leaves the panel at least `minimum`, with the
  // panel beside (right) or below it; null when none does.
  function withPanel(area, dpr, touch, minimum, alone) {
    var best = null;
    ['beside', 'below'].forEach(function (place) {
      var beside = place === 'beside';
      // The picture's largest scale with the panel at its smallest.
      var limit = beside ? Math.min((area.w - PanelWidth * minimum) / ScreenWidth, area.h / ScreenHeight)
                         : Math.min(area.w / ScreenWidth, (area.h - PanelHeight * minimum) / ScreenHeight);
      if (limit <= 0) return;
      var scale = pictureScale(Math.min(limit, alone), dpr, touch);
      var roomWidth = beside ? area.w - ScreenWidth * scale : area.w;
      var roomHeight = beside ? area.h : area.h - ScreenHeight * scale;
      // A panel no larger than the picture on a desk; on a phone as large as fits.
      var cap = touch ? 2 : Math.max(scale, 1);
      var panel = Math.min(roomWidth / PanelWidth, roomHeight / PanelHeight, cap);
      if (panel < minimum - 1e-9) return;
      if (best === null || scale > best.scale + 1e-9 || (Math.abs(scale - best.scale) < 1e-9 && panel > best.panel))
        best = { place: place, scale: scale, panel: panel };
    });
    return best;
  }

  // view: { width, height, dpr, touch (the buttons shown), panel (shown),
  // tools (the height of the tool bar under the picture, when no buttons) }.
  function plan(view) {
    var dpr = view.dpr || 1;
    var portrait = view.height > view.width;
    var pad = view.touch ? placePad(view.width, view.height, portrait) : null;
    var area = pad ? pad.area : rect(0, 0, view.width, view.height - (view.tools || 0));
    var fit = Math.min(area.w / ScreenWidth, area.h / ScreenHeight);
    var alone = pictureScale(fit, dpr, view.touch);
    var minimum = view.touch ? 12 / PanelSmallText : 1;
    var result = { portrait: portrait, pad: pad, area: area, panel: null };
    var placed = view.panel ? withPanel(area, dpr, view.touch, minimum, fit) : null;
    if (view.panel && placed !== null && placed.scale >= 0.6 * alone) {
      var s = placed.scale, p = placed.panel;
      var beside = placed.place === 'beside';
      var blockWidth = beside ? ScreenWidth * s + PanelWidth * p : Math.max(ScreenWidth * s, PanelWidth * p);
      var blockHeight = beside ? Math.max(ScreenHeight * s, PanelHeight * p) : ScreenHeight * s + PanelHeight * p;
      var left = area.x + (area.w - blockWidth) / 2;
      var top = area.y + (area.h - blockHeight) / 2;
      if (beside) {
        result.picture = rect(left, top + (blockHeight - ScreenHeight * s) / 2, ScreenWidth * s, ScreenHeight * s);
        result.panel = rect(left + ScreenWidth * s, top + (blockHeight - PanelHeight * p) / 2, PanelWidth * p,
          PanelHeight * p);
      } else {
        result.picture = rect(left + (blockWidth - ScreenWidth * s) / 2, top, ScreenWidth * s, ScreenHeight * s);
        result.panel = rect(left + (blockWidth - PanelWidth * p) / 2, top + ScreenHeight * s, PanelWidth * p,
          PanelHeight * p);
      }
      result.pictureScale = s;
      result.panelScale = p;
      result.panelPlace = placed.place;
    } else {
      result.picture = rect(area.x + (area.w - ScreenWidth * alone) / 2, area.y + (area.h - ScreenHeight * alone) / 2,
        ScreenWidth * alone, ScreenHeight * alone);
      result.pictureScale = alone;
      if (view.panel) {
        // A drawer over the picture: upright, at the bottom of the space
        // above the buttons; sideways, from the top of the window, over the
        // buttons' columns if need be but clear of the row with its own button.
        var drawer, w, h;
        if (portrait) {
          drawer = Math.min(area.w / PanelWidth, area.h / PanelHeight,
            Math.max(minimum, Math.min(0.65 * area.w / PanelWidth, area.h / PanelHeight)));
          w = PanelWidth * drawer;
          h = PanelHeight * drawer;
          result.panel = rect(area.x + (area.w - w) / 2, area.y + area.h - h, w, h);
        } else {
          var below = pad ? pad.parts.middle.rect.y - Gap : view.height;
          drawer = Math.min(view.width / PanelWidth, below / PanelHeight,
            Math.max(minimum, Math.min(0.65 * area.w / PanelWidth, below / PanelHeight)));
          w = PanelWidth * drawer;
          h = PanelHeight * drawer;
          result.panel = rect((view.width - w) / 2, 0, w, h);
        }
        result.panelScale = drawer;
        result.panelPlace = 'drawer';
      }
    }
    result.pictureCrisp = isCrisp(result.pictureScale, dpr);
    result.panelCrisp = result.panel ? isCrisp(result.panelScale, dpr) : false;
    return result;
  }

  return { plan: plan, PanelSmallText: PanelSmallText, MinimumButton: MinimumButton };
})();

if (typeof module !== 'undefined') module.exports = LexituraLayout;
