#!/usr/bin/python3
"""Makes every picture, font, sound and tune the game reads, into res/.

    /usr/bin/python3 resgen/make_res.py --out res [--sheet out/contact_sheet.png]

Everything is made from the code and data beside this file; nothing is
fetched. The same sources give the same bytes on every run. Each file is
written through a temporary file and a rename, and only when its bytes
change, so builds running at once never see half a file."""

import argparse
import io
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
# the build takes every file in this folder for a source of the data: leave
# no compiled modules beside them
sys.dont_write_bytecode = True

from PIL import Image   # noqa: E402

from canvas import Canvas, MAGENTA, WHITE, CYAN   # noqa: E402
import font      # noqa: E402
import icon      # noqa: E402
import scenery   # noqa: E402
import sfx       # noqa: E402
import sprites   # noqa: E402
import tune      # noqa: E402


def pictures():
    """Every picture, by its path under res/, with the key it is loaded
    with (None: loaded without a key)."""
    heli = [sprites.helicopter(i) for i in range(3)]
    damaged = [sprites.helicopter_damaged(i) for i in range(3)]
    return [
        ("gfx/back01.jpg", scenery.battlefield(storm=False), None),
        ("gfx/back02.jpg", scenery.battlefield(storm=True), None),
        ("gfx/menu.jpg", scenery.menu(), None),
        ("gfx/helicopter0.png", heli[0], MAGENTA),
        ("gfx/helicopter1.png", heli[1], MAGENTA),
        ("gfx/helicopter2.png", heli[2], MAGENTA),
        ("gfx/helicopterHit0.png", damaged[0], MAGENTA),
        ("gfx/helicopterHit1.png", damaged[1], MAGENTA),
        ("gfx/helicopterHit2.png", damaged[2], MAGENTA),
        ("gfx/helicopterFlash.png", sprites.helicopter_flash(), MAGENTA),
        ("gfx/bomber.png", sprites.bomber(), MAGENTA),
        ("gfx/pOpen.png", sprites.parachuter_open(), MAGENTA),
        ("gfx/pClose.png", sprites.parachuter_closed(), MAGENTA),
        ("gfx/pGround.png", sprites.parachuter_ground(), MAGENTA),
        ("gfx/blood.png", sprites.blood_strip(), CYAN),
        ("gfx/silah.png", sprites.barrel(), None),
        ("gfx/base.png", sprites.base(), MAGENTA),
        ("gfx/targetCross.png", sprites.target_cross(), MAGENTA),
        ("gfx/temper.png", sprites.gauge(), None),
        ("gfx/miniSilah.png", sprites.mini_silah(), MAGENTA),
        ("gfx/explosion.png", sprites.flak_strip(), MAGENTA),
        ("gfx/explosion2.png", sprites.explosion_strip(), MAGENTA),
        ("gfx/bBullet.png", sprites.bomb(), WHITE),
    ]


def build():
    """All files as {path under res/: bytes}, and the pictures for the sheet."""
    files = {}
    pics = pictures()
    for path, pic, key in pics:
        files[path] = pic.jpeg() if path.endswith(".jpg") else pic.png()
    files["font/font1.ttf"] = font.build_ttf("Skarvo Small")
    files["font/font2.ttf"] = font.build_ttf("Skarvo")
    files["sfx/explode1.wav"] = sfx.explosion()
    files["sfx/puvv.wav"] = sfx.hit()
    files["sfx/flak.wav"] = sfx.report()
    files["sfx/overheat.wav"] = sfx.overheat()
    files["sfx/cooled.wav"] = sfx.cooled()
    files["sfx/helicopter.wav"] = sfx.rotor()
    files["sfx/death1.wav"] = sfx.death_shot(high=False)
    files["sfx/death2.wav"] = sfx.canopy_shot()
    files["sfx/death3.wav"] = sfx.death_shot(high=True)
    files["sfx/siren.mp3"] = sfx.siren_mp3()
    files["sfx/raiden.xm"] = tune.xm_bytes()
    # for desktop menus; installed beside the data, not read by the game
    for size, png in icon.icons().items():
        files["icons/skarvo-%d.png" % size] = png
    return files, pics


def write_if_changed(path, data):
    """Writes data to path through a temporary file and a rename, unless the
    file already holds exactly these bytes. True when it wrote."""
    try:
        with open(path, "rb") as f:
            if f.read() == data:
                return False
    except IOError:
        pass
    d = os.path.dirname(path)
    if not os.path.isdir(d):
        os.makedirs(d, exist_ok=True)
    tmp = "%s.tmp.%d" % (path, os.getpid())
    with open(tmp, "wb") as f:
        f.write(data)
    os.replace(tmp, path)
    return True


def decoded_jpeg(data):
    """The JPEG as the game will see it, decoded, for the sheet."""
    img = Image.open(io.BytesIO(data)).convert("RGB")
    pic = Canvas(img.width, img.height)
    pixels = list(img.getdata())
    pic.px = [pixels[y * img.width:(y + 1) * img.width] for y in range(img.height)]
    return pic


def contact_sheet(files, pics):
    """One PNG of every picture, scaled up, each on a checker that shows
    where its key colour lets the background through."""
    import font as f
    items = []
    for path, pic, key in pics:
        if path.endswith(".jpg"):
            items.append((path, decoded_jpeg(files[path]), None, 2))
        else:
            scale = 4 if pic.w <= 100 else 2 if pic.w <= 400 else 1
            items.append((path, pic, key, scale))
    margin, label_h = 8, 14
    width = 1400
    x = y = margin
    row_h = 0
    placed = []
    for path, pic, key, scale in items:
        w, h = pic.w * scale, pic.h * scale + label_h
        if x + w > width - margin:
            x = margin
            y += row_h + margin
            row_h = 0
        placed.append((x, y, path, pic, key, scale))
        x += w + margin
        row_h = max(row_h, h)
    height = y + row_h + margin
    sheet = Canvas(width, height, (40, 40, 48))
    for x, y, path, pic, key, scale in placed:
        big = pic.scaled(scale)
        for yy in range(big.h):
            for xx in range(big.w):
                c = big.px[yy][xx]
                if key is not None and c == key:
                    c = (90, 90, 100) if ((xx // 8) + (yy // 8)) % 2 else (120, 120, 130)
                sheet.px[y + label_h + yy][x + xx] = c
        f.render_text(path.split("/")[-1], 1, (230, 230, 230), sheet, x, y + 1)
    return sheet


def main(argv=None):
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--out", required=True, help="the res/ directory to fill")
    ap.add_argument("--sheet", default=None,
                    help="where to write the contact sheet (default: out/contact_sheet.png "
                         "beside res/; 'none' for no sheet)")
    args = ap.parse_args(argv)
    files, pics = build()
    written = 0
    for rel in sorted(files):
        if write_if_changed(os.path.join(args.out, rel), files[rel]):
            written += 1
    sheet_path = args.sheet
    if sheet_path is None:
        sheet_path = os.path.join(os.path.dirname(os.path.abspath(args.out)), "out", "contact_sheet.png")
    if sheet_path != "none":
        write_if_changed(sheet_path, contact_sheet(files, pics).png())
    print("resgen: %d files in %s, %d rewritten" % (len(files), args.out, written))
    return 0


if __name__ == "__main__":
    sys.exit(main())
