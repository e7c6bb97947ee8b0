"""Makes and checks photos for the thumbnail's orientation test with Pillow.

Usage: check_exif_rotation.py make <file>   writes a 400x300 JPEG, left half
                                            red, right half blue, tagged
                                            EXIF orientation 6 (turn 90
                                            degrees clockwise to view)
       check_exif_rotation.py check <file>  asserts a 150x200 picture with
                                            no turn left to apply, red on
                                            top and blue below
       check_exif_rotation.py make-large <file>   a plain 4000x3000 JPEG
       check_exif_rotation.py check-large <file>  asserts a 1200x900 JPEG
Exits non-zero with a message on the first mismatch.
"""
import sys

from PIL import Image

ORIENTATION = 0x0112


def fail(message):
    print(message)
    sys.exit(1)


def make(path):
    picture = Image.new("RGB", (400, 300), (220, 20, 20))
    picture.paste((20, 20, 220), (200, 0, 400, 300))
    exif = Image.Exif()
    exif[ORIENTATION] = 6
    picture.save(path, "JPEG", quality=95, exif=exif.tobytes())


def near(pixel, colour):
    return all(abs(a - b) < 60 for a, b in zip(pixel, colour))


def check(path):
    picture = Image.open(path)
    if picture.format != "JPEG":
        fail(f"format {picture.format}")
    if picture.size != (150, 200):
        fail(f"size {picture.size}")
    orientation = picture.getexif().get(ORIENTATION, 1)
    if orientation != 1:
        fail(f"orientation tag {orientation} left to apply")
    rgb = picture.convert("RGB")
    top, bottom = rgb.getpixel((75, 30)), rgb.getpixel((75, 170))
    if not near(top, (220, 20, 20)) or not near(bottom, (20, 20, 220)):
        fail(f"not upright: top {top}, bottom {bottom}")


def make_large(path):
    Image.new("RGB", (4000, 3000), (30, 120, 60)).save(path, "JPEG", quality=90)


def check_large(path):
    picture = Image.open(path)
    if picture.format != "JPEG" or picture.size != (1200, 900):
        fail(f"{picture.format} {picture.size}")


if __name__ == "__main__":
    modes = {"make": make, "check": check, "make-large": make_large, "check-large": check_large}
    modes[sys.argv[1]](sys.argv[2])
