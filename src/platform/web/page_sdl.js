// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Skarvo developers
// The browser build's side of the platform: what Emscripten's emulation of
// SDL 1.2 leaves out or does otherwise than the desktop's SDL, and the page's
// part in the frame loop. Functions named as SDL's take their place.

var SkarvoPage = {
  $SkarvoPage__deps: ['$SDL', '$Asyncify'],
  $SkarvoPage: {
    // performance.now() when the loop was last given the processor back,
    // and the cost of every drawn frame since the page opened (ms).
    woken: 0,
    frameCosts: [],
    framesShown: 0,
    // performance.now() (from the page's start) when the first frame was
    // shown, and when the game's code started SDL (its first step).
    firstFrameTime: 0,
    gameStartTime: 0,
    fadeTimer: null,
    fadingMusic: null,
    // The display's pace: the last animation frame's time, the gap between
    // animation frames (smoothed), game frames drawn since the last one, and
    // the loop's wake-up waiting for the next one.
    lastPaint: 0,
    paintGap: 1000 / 60,
    drawnSincePaint: 0,
    paintWaiter: null,
    // No pad is asked for before the browser has shown the page one.
    padSeen: false,
    // The frame last drawn is the menu's.
    menuShown: false,

    // Every animation frame, whatever the game does: the display's pace
    // is known before a frame needs it.
    paint: function(now) {
      var gap = now - SkarvoPage.lastPaint;
      SkarvoPage.lastPaint = now;
      // A hidden page's long pause tells nothing of the display.
      if (gap > 0 && gap < 100) SkarvoPage.paintGap += (gap - SkarvoPage.paintGap) / 8;
      SkarvoPage.drawnSincePaint = 0;
      var waiter = SkarvoPage.paintWaiter;
      SkarvoPage.paintWaiter = null;
      requestAnimationFrame(SkarvoPage.paint);
      if (waiter) waiter();
    },

    // Game frames each shown frame carries at 60 a second: 2 at 30 Hz, 1 at
    // 60 Hz and faster.
    framesPerPaint: function() {
      return Math.max(1, Math.min(4, Math.round(SkarvoPage.paintGap * 60 / 1000)));
    },

    // Leaving the page is the window's loss of focus, as SDL 1.2 tells it
    // (SDL_ACTIVEEVENT, SDL_APPINPUTFOCUS lost); coming back is its gain.
    focusEvent: function(event, ptr) {
      var away = event.type === 'blur' || (event.type === 'visibilitychange' && !event.visible);
      HEAP32[ptr >> 2] = 0x7000; // SDL_ACTIVEEVENT
      HEAPU8[ptr + 4] = away ? 0 : 1;
      HEAPU8[ptr + 5] = 0x02; // SDL_APPINPUTFOCUS
    },

    // Each surface's pixels are in two places: its canvas, and memory, where
    // C code reads and writes them while the surface is locked (an
    // ImageData carries them between the two). A surface is `fresh` while
    // memory and canvas hold the same pixels, as reading the canvas would
    // give them; it is `ahead` while memory holds its pixels and the canvas
    // has yet to be given them. Either way locking it reads nothing. Memory
    // is kept as reading the canvas would give it: the screen opaque,
    // elsewhere the key and anything wholly transparent clear (0).
    //
    // Fills, locked writes and blits onto the screen work on memory; the
    // screen's canvas is given its pixels once a frame, when the frame is
    // shown, and any other canvas when it is drawn on or drawn from.
    DRAWING: ['drawImage', 'putImageData', 'fillRect', 'clearRect', 'fillText', 'strokeText', 'fill', 'stroke',
              'strokeRect'],

    watch: function(d) {
      var ctx = d.ctx;
      d.fresh = false;
      d.ahead = false;
      if (!ctx || typeof ctx.drawImage !== 'function') return;
      // A freed surface's canvas is taken again for a new one.
      ctx.skarvoSurface = d;
      ctx.canvas.skarvoSurface = d;
      if (ctx.skarvoWatched) return;
      ctx.skarvoWatched = true;
      SkarvoPage.DRAWING.forEach(function(name) {
        var draw = ctx[name];
        if (typeof draw !== 'function') return;
        ctx[name] = function(from) {
          var d = ctx.skarvoSurface;
          if (d.ahead) SkarvoPage.putBack(d);
          if (from && from.skarvoSurface && from.skarvoSurface.ahead) SkarvoPage.putBack(from.skarvoSurface);
          var result = draw.apply(ctx, arguments);
          d.fresh = false;
          return result;
        };
      });
      var read = ctx.getImageData;
      ctx.getImageData = function() {
        if (ctx.skarvoSurface.ahead) SkarvoPage.putBack(ctx.skarvoSurface);
        return read.apply(ctx, arguments);
      };
    },

    inMemory: function(d) {
      return d.fresh || d.ahead;
    },

    memoryOf: function(d) {
      var from = d.buffer >> 2;
      return HEAPU32.subarray(from, from + d.width * d.height);
    },

    // Memory for the pixels, where C code finds it.
    giveMemory: function(d) {
      if (d.buffer) return;
      d.buffer = _malloc(d.width * d.height * 4);
      {{{ makeSetValue('d.surf', C_STRUCTS.SDL_Surface.pixels, 'd.buffer', 'void*') }}};
    },

    // The canvas read into memory.
    readIn: function(d) {
      SkarvoPage.giveMemory(d);
      d.image = d.ctx.getImageData(0, 0, d.width, d.height);
      var data32 = new Uint32Array(d.image.data.buffer);
      SkarvoPage.settle(d, data32, d.surf == SDL.screen);
      SkarvoPage.memoryOf(d).set(data32);
      d.fresh = true;
    },

    // Memory given to the canvas.
    putBack: function(d) {
      d.ahead = false;
      if (!d.image) d.image = d.ctx.createImageData(d.width, d.height);
      new Uint32Array(d.image.data.buffer).set(SkarvoPage.memoryOf(d));
      d.ctx.putImageData(d.image, 0, 0);
      // A partly transparent pixel is kept premultiplied by the canvas:
      // reading it back may not give what went in.
      d.fresh = d.exact;
    },

    same: function(a, b) {
      for (var i = 0; i < a.length; i++) {
        if (a[i] !== b[i]) return false;
      }
      return true;
    },

    // Pixels made what reading them back from a canvas gives, and the
    // surface told whether all of them are opaque (blitted row by row) and
    // whether none is partly transparent (`exact`).
    settle: function(d, data32, screen) {
      var n = data32.length;
      if (screen) {
        for (var s = 0; s < n; s++) data32[s] |= 0xff000000;
        d.opaque = true;
        d.exact = true;
        return;
      }
      var keyed = d.colorKey !== undefined;
      var key = d.colorKey;
      var exact = true;
      var opaque = true;
      for (var i = 0; i < n; i++) {
        var p = data32[i];
        var a = p >>> 24;
        if (a === 0 || (keyed && p === key)) {
          if (p !== 0) data32[i] = 0;
          opaque = false;
        } else if (a !== 255) {
          exact = false;
          opaque = false;
        }
      }
      d.opaque = opaque;
      d.exact = exact;
    },

    // The key made clear, in memory: the canvas is given it when it is next
    // needed.
    keyCanvas: function(d) {
      if (d.colorKey === undefined || !d.width || !d.height || d.locked) return;
      if (!SkarvoPage.inMemory(d)) SkarvoPage.readIn(d);
      var memory = SkarvoPage.memoryOf(d);
      SkarvoPage.settle(d, memory, false);
      if (d.fresh && SkarvoPage.same(memory, new Uint32Array(d.image.data.buffer))) return;
      d.fresh = false;
      d.ahead = true;
    },

    // Source pixels over the screen's, in memory: the clear ones left out,
    // the others blended by the source's alpha.
    blitMemory: function(s, sr, d, cut) {
      var heap = HEAPU32;
      var sw = s.width, dw = d.width, w = sr.w, h = sr.h;
      var from = (s.buffer >> 2) + sr.y * sw + sr.x;
      var to = (d.buffer >> 2) + cut.y * dw + cut.x;
      var alpha = s.alpha;
      var y;
      if (alpha >= 255 && s.opaque) {
        if (w === sw && w === dw) heap.copyWithin(to, from, from + w * h);
        else for (y = 0; y < h; y++) heap.copyWithin(to + y * dw, from + y * sw, from + y * sw + w);
        return;
      }
      for (y = 0; y < h; y++) {
        var si = from + y * sw, di = to + y * dw, end = si + w;
        for (; si < end; si++, di++) {
          var p = heap[si];
          var a = p >>> 24;
          if (a === 0) continue;
          if (alpha < 255) a = (a * alpha + 127) / 255 | 0;
          if (a >= 255) {
            heap[di] = p;
            continue;
          }
          var q = heap[di], k = 255 - a;
          heap[di] = 0xff000000 |
                     (((p >>> 16 & 255) * a + (q >>> 16 & 255) * k + 127) / 255 << 16) |
                     (((p >>> 8 & 255) * a + (q >>> 8 & 255) * k + 127) / 255 << 8) |
                     (((p & 255) * a + (q & 255) * k + 127) / 255);
        }
      }
    },

    // A fill in memory, of pixels as the canvas would keep them.
    fillMemory: function(d, r, value) {
      var x0 = Math.max(0, r.x), y0 = Math.max(0, r.y);
      var x1 = Math.min(d.width, r.x + r.w), y1 = Math.min(d.height, r.y + r.h);
      if (x1 <= x0 || y1 <= y0) return;
      var memory = SkarvoPage.memoryOf(d);
      for (var y = y0; y < y1; y++) memory.fill(value, y * d.width + x0, y * d.width + x1);
    },

    // Surfaces freed and kept for the next made of their kind, by kind.
    spares: {},
    spareCount: 0,
    SPARES_KEPT: 8,
    SPARE_PIXELS: 128 * 128,

    // A kept surface as a new one has it: its flags, no key, no alpha, no
    // clipping, one reference.
    renew: function(surf, flags) {
      var d = SDL.surfaces[surf];
      {{{ makeSetValue('surf', C_STRUCTS.SDL_Surface.flags, 'flags', 'i32') }}};
      {{{ makeSetValue('surf', C_STRUCTS.SDL_Surface.refcount, '1', 'i32') }}};
      {{{ makeSetValue('surf', C_STRUCTS.SDL_Surface.clip_rect+C_STRUCTS.SDL_Rect.x, '0', 'i32') }}};
      {{{ makeSetValue('surf', C_STRUCTS.SDL_Surface.clip_rect+C_STRUCTS.SDL_Rect.y, '0', 'i32') }}};
      {{{ makeSetValue('surf', C_STRUCTS.SDL_Surface.clip_rect+C_STRUCTS.SDL_Rect.w, 'Module["canvas"].width', 'i32') }}};
      {{{ makeSetValue('surf', C_STRUCTS.SDL_Surface.clip_rect+C_STRUCTS.SDL_Rect.h, 'Module["canvas"].height', 'i32') }}};
      {{{ makeSetValue('surf', C_STRUCTS.SDL_Surface.pixels, 'd.buffer', 'void*') }}};
      delete d.colorKey;
      delete d.clipRect;
      d.alpha = 255;
      d.locked = 0;
      d.fresh = false;
      d.ahead = false;
    },

    // Rendered text by font, size, colour and words: a menu or a message
    // shows the same words frame after frame.
    texts: {},
    textCount: 0,
    TEXTS_KEPT: 64,

    // The emulation's blit, without its copy of the whole destination into
    // memory after every blit: here every pixel access locks its surface
    // first. Onto the screen it works in memory.
    blitSurface: function(src, srcrect, dst, dstrect, scale) {
      var srcData = SDL.surfaces[src];
      var dstData = SDL.surfaces[dst];
      var sr = srcrect ? SDL.loadRect(srcrect) : { x: 0, y: 0, w: srcData.width, h: srcData.height };
      var dr = dstrect ? SDL.loadRect(dstrect) : { x: 0, y: 0, w: srcData.width, h: srcData.height };
      // SDL clips the source to itself, and the destination to its clip.
      if (sr.x < 0) { dr.x -= sr.x; sr.w += sr.x; sr.x = 0; }
      if (sr.y < 0) { dr.y -= sr.y; sr.h += sr.y; sr.y = 0; }
      sr.w = Math.min(sr.w, srcData.width - sr.x);
      sr.h = Math.min(sr.h, srcData.height - sr.y);
      dr.w = sr.w;
      dr.h = sr.h;
      var clip = dstData.clipRect || { x: 0, y: 0, w: dstData.width, h: dstData.height };
      var cut = SDL.intersectionOfRects(clip, dr);
      sr.x += cut.x - dr.x;
      sr.y += cut.y - dr.y;
      sr.w = cut.w;
      sr.h = cut.h;
      if (dstrect) SDL.updateRect(dstrect, cut);
      if (sr.w <= 0 || sr.h <= 0 || srcData.alpha <= 0) return 0;
      if (dst == SDL.screen && src != dst && SkarvoPage.inMemory(dstData) && !dstData.locked && !srcData.locked) {
        if (!SkarvoPage.inMemory(srcData)) SkarvoPage.readIn(srcData);
        SkarvoPage.blitMemory(srcData, sr, dstData, cut);
        dstData.fresh = false;
        dstData.ahead = true;
        return 0;
      }
      var oldAlpha = dstData.ctx.globalAlpha;
      dstData.ctx.globalAlpha = srcData.alpha / 255;
      dstData.ctx.drawImage(srcData.canvas, sr.x, sr.y, sr.w, sr.h, cut.x, cut.y, sr.w, sr.h);
      dstData.ctx.globalAlpha = oldAlpha;
      return 0;
    }
  },

  skarvo_page_open__deps: ['$SkarvoPage'],
  skarvo_page_open: function() {
    SDL.blitSurface = SkarvoPage.blitSurface;
    var makeSurface = SDL.makeSurface;
    SDL.makeSurface = function() {
      var surf = makeSurface.apply(SDL, arguments);
      SkarvoPage.watch(SDL.surfaces[surf]);
      return surf;
    };
    for (var s in SDL.surfaces) {
      if (SDL.surfaces[s]) SkarvoPage.watch(SDL.surfaces[s]);
    }
    var makeCEvent = SDL.makeCEvent;
    SDL.makeCEvent = function(event, ptr) {
      if (ptr && (event.type === 'blur' || event.type === 'focus' || event.type === 'visibilitychange')) {
        SkarvoPage.focusEvent(event, ptr);
        return;
      }
      return makeCEvent(event, ptr);
    };
    // Until the browser has shown the page a pad, there is none to read.
    var gamepads = SDL.getGamepads;
    SDL.getGamepads = function() { return SkarvoPage.padSeen ? gamepads() : []; };
    window.addEventListener('gamepadconnected', function() { SkarvoPage.padSeen = true; });
    if (navigator.getGamepads && Array.prototype.some.call(navigator.getGamepads(), function(p) { return p; }))
      SkarvoPage.padSeen = true;
    SkarvoPage.woken = performance.now();
    requestAnimationFrame(SkarvoPage.paint);
    if (Module['onGameOpen']) Module['onGameOpen']();
  },

  skarvo_page_closed: function() {
    if (Module['onGameClosed']) Module['onGameClosed']();
  },

  // The frame just drawn goes to the shown canvas at once. The loop then
  // waits for the next animation frame, unless the display is slower than
  // 60 a second and this shown frame is owed another game frame: the game
  // keeps its 60 frames a second at any display rate.
  skarvo_show_frame__deps: ['$SkarvoPage'],
  skarvo_show_frame: function() {
    // Called again when the loop comes back: only the first call waits.
    return Asyncify.handleSleep(function(wakeUp) {
      // The frame drawn in memory goes to the screen's canvas.
      var screen = SDL.surfaces[SDL.screen];
      if (screen && screen.ahead) SkarvoPage.putBack(screen);
      var now = performance.now();
      SkarvoPage.frameCosts.push(now - SkarvoPage.woken);
      if (Module['showFrame']) Module['showFrame'](Module['canvas']);
      if (SkarvoPage.framesShown++ === 0) {
        SkarvoPage.firstFrameTime = now;
        SkarvoPage.gameStartTime = now - (Date.now() - SDL.startTime);
      }
      if (++SkarvoPage.drawnSincePaint < SkarvoPage.framesPerPaint()) {
        SkarvoPage.woken = performance.now();
        wakeUp();
        return;
      }
      SkarvoPage.paintWaiter = function() {
        SkarvoPage.woken = performance.now();
        wakeUp();
      };
    });
  },

  // On a display faster than 60 a second the rest lasts until an animation
  // frame, so that frames are drawn (and shown) on the display's beat.
  skarvo_wait_ms__deps: ['$SkarvoPage'],
  skarvo_wait_ms: function(ms) {
    return Asyncify.handleSleep(function(wakeUp) {
      function wake() {
        SkarvoPage.woken = performance.now();
        wakeUp();
      }
      if (SkarvoPage.paintGap < ms && !SkarvoPage.paintWaiter) SkarvoPage.paintWaiter = wake;
      else setTimeout(wake, ms);
    });
  },

  skarvo_menu_shown__deps: ['$SkarvoPage'],
  skarvo_menu_shown: function(menu) {
    SkarvoPage.menuShown = !!menu;
  },

  // What the page reads for its figures and tests, and whether the menu is
  // shown (the game tells it with each frame it draws).
  $SkarvoPage__postset: 'Module["menuShown"] = function() { return SkarvoPage.menuShown; };' +
                        'Module["frameCosts"] = function() { return SkarvoPage.frameCosts; };' +
                        'Module["framesShown"] = function() { return SkarvoPage.framesShown; };' +
                        'Module["firstFrameTime"] = function() { return SkarvoPage.firstFrameTime; };' +
                        'Module["gameStartTime"] = function() { return SkarvoPage.gameStartTime; };',

  skarvo_colour_key: function(surf) {
    var d = SDL.surfaces[surf];
    return d.colorKey === undefined ? 0 : d.colorKey;
  },

  skarvo_copy_canvas__deps: ['$SkarvoPage'],
  skarvo_copy_canvas: function(from, to) {
    var f = SDL.surfaces[from];
    var t = SDL.surfaces[to];
    if (SkarvoPage.inMemory(f) && !t.locked && f.width === t.width && f.height === t.height) {
      SkarvoPage.giveMemory(t);
      SkarvoPage.memoryOf(t).set(SkarvoPage.memoryOf(f));
      t.fresh = false;
      t.ahead = true;
      t.opaque = f.opaque;
      t.exact = f.exact;
      if (f.colorKey !== undefined) t.colorKey = f.colorKey;
      return;
    }
    t.ctx.save();
    t.ctx.globalCompositeOperation = 'copy';
    t.ctx.drawImage(f.canvas, 0, 0);
    t.ctx.restore();
    // Already clear where it holds the key: keying it again changes nothing.
    if (f.colorKey !== undefined) t.colorKey = f.colorKey;
  },

  skarvo_alpha: function(surf) {
    return SDL.surfaces[surf].alpha;
  },

  // A chunk is a number in the emulation: the copy is a new number for the
  // same decoded sound, so freeing one leaves the other playable.
  skarvo_share_sound: function(id) {
    var info = SDL.audios[id];
    if (!info) return 0;
    SDL.audios.push({ source: info.source, audio: info.audio, webAudio: info.webAudio });
    return SDL.audios.length - 1;
  },

  // Joystick 0 is the browser's first gamepad, whenever it shows up: a
  // browser shows a pad to a page only once one of its buttons is pressed
  // there, long after the game has opened its joystick.
  SDL_JoystickOpen: function(deviceIndex) {
    return deviceIndex + 1;
  },

  // So there is always that one joystick to open.
  SDL_NumJoysticks: function() {
    return 1;
  },

  // A pad the browser maps to its standard layout has that layout's buttons
  // (face buttons 0 to 3, shoulders 4 to 7, Select 8, Start 9), whatever
  // its maker calls it; its D-pad (buttons 12 to 15) is the pad's hat.
  SDL_JoystickName: function(deviceIndex) {
    var gamepad = SDL.getGamepad(deviceIndex);
    if (!gamepad) return 0;
    var name = gamepad.mapping === 'standard' ? 'standard gamepad' : gamepad.id;
    if (!SDL.joystickNamePool.hasOwnProperty(name)) SDL.joystickNamePool[name] = allocateUTF8(name);
    return SDL.joystickNamePool[name];
  },

  SDL_JoystickNumHats: function(joystick) {
    var gamepad = SDL.getGamepad(joystick - 1);
    return gamepad && gamepad.mapping === 'standard' ? 1 : 0;
  },

  SDL_JoystickGetHat: function(joystick, hat) {
    var gamepad = SDL.getGamepad(joystick - 1);
    if (!gamepad || gamepad.mapping !== 'standard' || hat !== 0 || gamepad.buttons.length < 16) return 0;
    var b = gamepad.buttons;
    return (SDL.getJoystickButtonState(b[12]) ? 1 : 0) | (SDL.getJoystickButtonState(b[15]) ? 2 : 0) |
           (SDL.getJoystickButtonState(b[13]) ? 4 : 0) | (SDL.getJoystickButtonState(b[14]) ? 8 : 0);
  },

  // Milliseconds since SDL started, on the browser's steady clock rather
  // than the wall clock, which may be set back or forward while the game runs.
  SDL_GetTicks__deps: ['$SkarvoPage'],
  SDL_GetTicks: function() {
    if (SkarvoPage.started === undefined) SkarvoPage.started = performance.now() - (Date.now() - SDL.startTime);
    return (performance.now() - SkarvoPage.started) >>> 0;
  },

  // New surfaces start black, as SDL's do. One made and freed again in
  // every frame (a turned picture's) is taken again from those freed
  // before, its canvas and memory with it, rather than made anew.
  SDL_CreateRGBSurface__deps: ['$SkarvoPage'],
  SDL_CreateRGBSurface: function(flags, width, height, depth, rmask, gmask, bmask, amask) {
    var kind = [flags, width, height, depth, rmask, gmask, bmask, amask].join(' ');
    var spare = SkarvoPage.spares[kind];
    var surf;
    if (spare && spare.length) {
      surf = spare.pop();
      SkarvoPage.spareCount--;
      SkarvoPage.renew(surf, flags);
    } else {
      surf = SDL.makeSurface(width, height, flags, false, 'CreateRGBSurface', rmask, gmask, bmask, amask);
    }
    var d = SDL.surfaces[surf];
    d.kind = kind;
    // Black in memory; the canvas is given it when it is needed.
    if (width > 0 && height > 0) {
      SkarvoPage.giveMemory(d);
      SkarvoPage.memoryOf(d).fill(0xff000000);
      d.fresh = false;
      d.ahead = true;
      d.opaque = true;
      d.exact = true;
    } else {
      d.ctx.fillStyle = '#000';
      d.ctx.fillRect(0, 0, width, height);
    }
    return surf;
  },

  // A small surface of SDL_CreateRGBSurface's, or of text, is kept for the
  // next of its kind (a few of them); anything else is freed as the
  // emulation frees it.
  SDL_FreeSurface__deps: ['$SkarvoPage'],
  SDL_FreeSurface: function(surf) {
    if (!surf) return;
    var d = SDL.surfaces[surf];
    var refcount = {{{ makeGetValue('surf', C_STRUCTS.SDL_Surface.refcount, 'i32') }}};
    if (d && d.kind && refcount <= 1 && !d.locked && surf != SDL.screen &&
        d.width * d.height <= SkarvoPage.SPARE_PIXELS && SkarvoPage.spareCount < SkarvoPage.SPARES_KEPT) {
      (SkarvoPage.spares[d.kind] = SkarvoPage.spares[d.kind] || []).push(surf);
      SkarvoPage.spareCount++;
      return;
    }
    SDL.freeSurface(surf);
  },

  SDL_SetColorKey__deps: ['$SkarvoPage'],
  SDL_SetColorKey: function(surf, flag, key) {
    var d = SDL.surfaces[surf];
    // The surface's flags tell C code whether it is keyed.
    var flags = {{{ makeGetValue('surf', C_STRUCTS.SDL_Surface.flags, 'i32') }}};
    flags = (flag & 0x00020000) ? flags | 0x00020000 : flags & ~0x00020000;
    {{{ makeSetValue('surf', C_STRUCTS.SDL_Surface.flags, 'flags', 'i32') }}};
    if (flag & 0x00020000 /* SDL_SRCCOLORKEY */) {
      if (d.colorKey === key >>> 0) return 0;
      d.colorKey = key >>> 0;
      SkarvoPage.keyCanvas(d);
    } else {
      delete d.colorKey;
    }
    return 0;
  },

  // A fill with the key colour clears: what it covers shows through. An
  // opaque fill (or a clearing one) is done in memory when memory holds the
  // surface's pixels, or when it covers the whole surface.
  SDL_FillRect__deps: ['$SkarvoPage'],
  SDL_FillRect: function(surf, rect, color) {
    var d = SDL.surfaces[surf];
    var r = rect ? SDL.loadRect(rect) : { x: 0, y: 0, w: d.width, h: d.height };
    if (d.clipRect) {
      r = SDL.intersectionOfRects(d.clipRect, r);
      if (rect) SDL.updateRect(rect, r);
    }
    var clears = d.colorKey !== undefined && (color >>> 0) === d.colorKey;
    var whole = r.x <= 0 && r.y <= 0 && r.x + r.w >= d.width && r.y + r.h >= d.height;
    if (!d.locked && d.width > 0 && d.height > 0 && (clears || (color >>> 24) === 255) &&
        (SkarvoPage.inMemory(d) || whole)) {
      SkarvoPage.giveMemory(d);
      SkarvoPage.fillMemory(d, r, clears ? 0 : color >>> 0);
      if (whole) {
        d.opaque = !clears;
        d.exact = true;
      } else if (clears) {
        d.opaque = false;
      }
      d.fresh = false;
      d.ahead = true;
      return 0;
    }
    if (clears) {
      d.ctx.clearRect(r.x, r.y, r.w, r.h);
    } else {
      d.ctx.save();
      d.ctx.fillStyle = SDL.translateColorToCSSRGBA(color);
      d.ctx.fillRect(r.x, r.y, r.w, r.h);
      d.ctx.restore();
    }
    return 0;
  },

  // The canvas is read into memory only when memory does not hold its
  // pixels already (the screen is read opaque, as SDL's is).
  SDL_LockSurface__deps: ['$SkarvoPage'],
  SDL_LockSurface: function(surf) {
    var d = SDL.surfaces[surf];
    if (d.locked++ > 0) return 0;
    SkarvoPage.giveMemory(d);
    {{{ makeSetValue('surf', C_STRUCTS.SDL_Surface.pixels, 'd.buffer', 'void*') }}};
    if (!SkarvoPage.inMemory(d) && d.width > 0 && d.height > 0) SkarvoPage.readIn(d);
    return 0;
  },

  // What C code wrote is made what the canvas would keep (the screen
  // opaque, a keyed surface clear where it holds its key); the canvas is
  // given it when it is needed. Pixels left as they were change nothing.
  SDL_UnlockSurface__deps: ['$SkarvoPage'],
  SDL_UnlockSurface: function(surf) {
    var d = SDL.surfaces[surf];
    if (!d.locked || --d.locked > 0) return;
    if (!d.width || !d.height) return;
    var memory = SkarvoPage.memoryOf(d);
    if (d.fresh && SkarvoPage.same(memory, new Uint32Array(d.image.data.buffer))) return;
    SkarvoPage.settle(d, memory, surf == SDL.screen);
    d.fresh = false;
    d.ahead = true;
  },

  // The page registers each of the game's fonts under its file's name.
  TTF_OpenFont: function(filename, size) {
    var name = UTF8ToString(filename).replace(/^.*\//, '').replace(/\.[^.]*$/, '');
    SDL.fonts.push({ name: 'skarvo-' + name, size: size });
    return SDL.fonts.length - 1;
  },

  // Solid text as SDL_ttf draws it: whole pixels of the colour, no edges
  // blended, on a surface as tall as the font, the baseline at its ascent.
  // Words drawn before are copied from the first drawing.
  TTF_RenderText_Solid__deps: ['$SkarvoPage'],
  TTF_RenderText_Solid: function(font, text, color) {
    text = UTF8ToString(text) || ' ';
    var fontData = SDL.fonts[font];
    var rgba = {{{ makeGetValue('color', '0', 'i32') }}};
    var name = fontData.name + ' ' + fontData.size + ' ' + (rgba & 0xffffff) + ' ' + text;
    var kept = SkarvoPage.texts[name];
    if (kept) {
      // Most often the surface of the same words, freed since.
      var kind = ['text', kept.width, kept.height].join(' ');
      var spare = SkarvoPage.spares[kind];
      var copy;
      if (spare && spare.length) {
        copy = spare.pop();
        SkarvoPage.spareCount--;
        SkarvoPage.renew(copy, 0);
      } else {
        copy = SDL.makeSurface(kept.width, kept.height, 0, false, 'text:' + text);
      }
      var c = SDL.surfaces[copy];
      c.kind = kind;
      SkarvoPage.giveMemory(c);
      SkarvoPage.memoryOf(c).set(kept.pixels);
      c.ahead = true;
      c.opaque = false;
      c.exact = true;
      return copy;
    }
    var ctx = SDL.ttfContext;
    ctx.font = fontData.size + 'px "' + fontData.name + '"';
    var m = ctx.measureText(text);
    var ascent = Math.ceil(m.fontBoundingBoxAscent || fontData.size);
    var descent = Math.ceil(m.fontBoundingBoxDescent || 0);
    var w = Math.max(1, Math.ceil(m.width));
    var h = ascent + descent;
    var surf = SDL.makeSurface(w, h, 0, false, 'text:' + text);
    var d = SDL.surfaces[surf];
    d.kind = ['text', w, h].join(' ');
    d.ctx.font = ctx.font;
    d.ctx.textBaseline = 'alphabetic';
    d.ctx.fillStyle = SDL.loadColorToCSSRGB(color);
    d.ctx.fillText(text, 0, ascent);
    var image = d.ctx.getImageData(0, 0, w, h);
    var px = image.data;
    for (var i = 3; i < px.length; i += 4) px[i] = px[i] >= 128 ? 255 : 0;
    // The colour itself, not the blend of its edges.
    for (var j = 0; j < px.length; j += 4) {
      if (px[j + 3]) { px[j] = rgba & 255; px[j + 1] = (rgba >> 8) & 255; px[j + 2] = (rgba >> 16) & 255; }
    }
    d.ctx.putImageData(image, 0, 0);
    var data32 = new Uint32Array(image.data.buffer);
    SkarvoPage.settle(d, data32, false);
    SkarvoPage.giveMemory(d);
    SkarvoPage.memoryOf(d).set(data32);
    d.image = image;
    d.fresh = true;
    if (SkarvoPage.textCount >= SkarvoPage.TEXTS_KEPT) {
      SkarvoPage.texts = {};
      SkarvoPage.textCount = 0;
    }
    SkarvoPage.texts[name] = { width: w, height: h, pixels: new Uint32Array(data32) };
    SkarvoPage.textCount++;
    return surf;
  },

  // The page's effects are Ogg Vorbis, made by the build beside the names
  // the game asks for (a.wav as a.ogg): the file that is there is read.
  SDL_RWFromFile: function(_name, mode) {
    var name = UTF8ToString(_name);
    if (/\.wav$/i.test(name)) {
      var ogg = name.replace(/\.wav$/i, '.ogg');
      if (FS.analyzePath(ogg).exists) name = ogg;
    }
    SDL.rwops.push({ filename: name, mimetype: Browser.getMimetype(name) });
    return SDL.rwops.length - 1;
  },

  // The browser cannot play tracker modules: the build renders each one to
  // Ogg Vorbis beside it, and that is played in its place.
  Mix_LoadMUS__deps: ['Mix_LoadWAV_RW', 'SDL_FreeRW'],
  Mix_LoadMUS: function(filename) {
    var name = UTF8ToString(filename).replace(/\.(xm|mod|s3m|it)$/i, '.ogg');
    var rwops = SDL.rwops.length;
    SDL.rwops.push({ filename: name, mimetype: 'audio/ogg' });
    var result = _Mix_LoadWAV_RW(rwops, 0);
    _SDL_FreeRW(rwops);
    return result;
  },

  // Plays a sound once and then `loops` times more, or without end (-1):
  // the emulation knows only once or forever.
  Mix_PlayChannel: function(channel, id, loops) {
    var info = SDL.audios[id];
    if (!info || (!info.audio && !info.webAudio)) return -1;
    if (channel == -1) {
      for (var i = SDL.channelMinimumNumber; i < SDL.numChannels; i++) {
        if (!SDL.channels[i].audio) { channel = i; break; }
      }
      if (channel == -1) return -1;
    }
    var channelInfo = SDL.channels[channel];
    var audio;
    if (info.webAudio) {
      audio = { resource: info, paused: false, currentPosition: 0 };
      audio.play = function() { SDL.playWebAudio(this); };
      audio.pause = function() { SDL.pauseWebAudio(this); };
    } else {
      audio = info.audio.cloneNode(true);
    }
    var left = loops > 0 ? loops : 0;
    audio['onended'] = function() {
      if (channelInfo.audio !== this) return;
      if (left > 0) {
        left--;
        this.webAudioNode = null;
        this.currentPosition = 0;
        this.play();
        return;
      }
      channelInfo.audio.paused = true;
      channelInfo.audio = null;
    };
    channelInfo.audio = audio;
    audio.loop = loops < 0;
    audio.volume = channelInfo.volume;
    audio.play();
    return channel;
  },

  Mix_FadingMusic__deps: ['$SkarvoPage'],
  Mix_FadingMusic: function() {
    return SkarvoPage.fadingMusic && SkarvoPage.fadingMusic === SDL.music.audio ? 2 /* MIX_FADING_OUT */ : 0;
  },

  // The tune's volume runs down to nothing over `ms`, then it stops.
  Mix_FadeOutMusic__deps: ['$SkarvoPage', 'Mix_HaltMusic'],
  Mix_FadeOutMusic: function(ms) {
    var audio = SDL.music.audio;
    if (!audio) return 0;
    SkarvoPage.fadingMusic = audio;
    var gain = audio.webAudioGainNode;
    if (gain && SDL.audioContext) {
      var now = SDL.audioContext.currentTime;
      gain.gain.setValueAtTime(gain.gain.value, now);
      gain.gain.linearRampToValueAtTime(0, now + ms / 1000);
    }
    clearTimeout(SkarvoPage.fadeTimer);
    SkarvoPage.fadeTimer = setTimeout(function() {
      if (SDL.music.audio === audio) _Mix_HaltMusic();
      SkarvoPage.fadingMusic = null;
    }, ms);
    return 1;
  }
};

mergeInto(LibraryManager.library, SkarvoPage);
