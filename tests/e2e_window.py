#!/usr/bin/env python3
"""The real program in a real window, played as a player would: Enter starts
the game, Escape goes back to the menu, Escape again quits."""
import os
import subprocess
import sys
import time

from PIL import Image, ImageChops

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
GAME = sys.argv[1]
OUT = os.path.join(ROOT, "out", "e2e")
DISPLAY = None


def shot(name):
    path = os.path.join(OUT, name + ".png")
    subprocess.run(["import", "-display", DISPLAY, "-window", "root", path], check=True)
    return Image.open(path).convert("RGB").crop((0, 0, 320, 240))


def mean_difference(a, b, box):
    diff = ImageChops.difference(a.crop(box), b.crop(box)).convert("L")
    hist = diff.histogram()
    return sum(i * n for i, n in enumerate(hist)) / max(1, sum(hist))


def white_count(img, box):
    # The 16-bit screen reaches the 24-bit display as near-white.
    return sum(1 for p in img.crop(box).getdata() if min(p) >= 240)


def key(name, window):
    subprocess.run(["xdotool", "windowfocus", window], check=False, timeout=10)
    subprocess.run(["xdotool", "key", name], check=True, timeout=10)


def main():
    os.makedirs(OUT, exist_ok=True)
    global DISPLAY
    # Xvfb picks a free display and writes its number once it takes clients.
    read_end, write_end = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "320x240x24",
                             "-nolisten", "tcp", "-noreset"], pass_fds=(write_end,),
                            stdout=subprocess.DEVNULL, stderr=open(os.path.join(OUT, "xvfb.log"), "w"))
    os.close(write_end)
    game = None
    try:
        with os.fdopen(read_end) as f:
            number = f.readline().strip()
        assert number, "Xvfb did not start"
        DISPLAY = ":" + number
        env = dict(os.environ, DISPLAY=DISPLAY, SDL_AUDIODRIVER="dummy")
        env.pop("SDL_VIDEODRIVER", None)
        for _ in range(50):  # until the server answers a client
            if subprocess.run(["xdotool", "getmouselocation"], env=env, capture_output=True).returncode == 0:
                break
            time.sleep(0.1)
        game = subprocess.Popen([GAME], cwd=ROOT, env=env)
        window = None
        for _ in range(100):
            r = subprocess.run(["xdotool", "search", "--name", "^Skarvo$"], env=env,
                               capture_output=True, text=True)
            if r.returncode == 0 and r.stdout.split():
                window = r.stdout.split()[0]
                break
            if game.poll() is not None:
                print("Xvfb on", DISPLAY, "said:", open(os.path.join(OUT, "xvfb.log")).read())
            assert game.poll() is None, "the game ended at start with status %d" % game.returncode
            time.sleep(0.1)
        assert window, "the game's window did not appear"
        os.environ["DISPLAY"] = DISPLAY
        time.sleep(1.5)

        menu_picture = Image.open(os.path.join(ROOT, "res", "gfx", "menu.jpg")).convert("RGB")
        battlefield = Image.open(os.path.join(ROOT, "res", "gfx", "back01.jpg")).convert("RGB")
        sky = (0, 0, 260, 90)      # above the titles, left of the life icons
        title = (0, 0, 320, 55)    # the menu picture above the credits line

        menu = shot("1-menu")
        assert mean_difference(menu, menu_picture, title) < 6, "the menu picture is not shown"
        assert white_count(menu, (40, 200, 280, 225)) > 200, "no prompt on the menu"

        key("Return", window)
        time.sleep(1.5)
        game_shot = shot("2-battlefield")
        assert mean_difference(game_shot, battlefield, sky) < 6, "the battlefield is not shown"
        assert mean_difference(game_shot, menu_picture, title) > 10

        key("Escape", window)
        time.sleep(1.0)
        back = shot("3-menu-again")
        assert mean_difference(back, menu_picture, title) < 6, "Escape did not lead back to the menu"

        key("Escape", window)
        status = game.wait(timeout=5)
        assert status == 0, "the game ended with status %d" % status
        game = None
        print("menu, battlefield, menu, quit: as expected; screenshots in", OUT)
    finally:
        if game is not None:
            game.kill()
        xvfb.terminate()
        xvfb.wait()


if __name__ == "__main__":
    main()
