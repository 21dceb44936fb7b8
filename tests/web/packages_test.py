#!/usr/bin/env python3
"""The page's packer (app/web/make_packages.py) on small resource folders."""
import hashlib
import json
import os
import subprocess
import sys
import tempfile
import unittest

PACKER = os.path.join(os.path.dirname(__file__), "..", "..", "app", "web", "make_packages.py")


class Packer(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        root = self.dir.name
        self.resources = os.path.join(root, "resources")
        self.out = os.path.join(root, "page")
        self.files = {
            "sy_kjbg.png": b"menu background",
            "fonts/round.ttf": b"a font",
            "ca_glass.png": b"cola glass",
            "zl_cream.png": b"cream topping",
            "shared.png": b"in two packages",
            "web/icon-192.png": b"home-screen icon",
            ".stamp": b"",
        }
        for name, data in self.files.items():
            path = os.path.join(self.resources, name)
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "wb") as f:
                f.write(data)

    def tearDown(self):
        self.dir.cleanup()

    def pack(self, assignment):
        path = os.path.join(self.dir.name, "packages.txt")
        with open(path, "w") as f:
            f.write(assignment)
        run = subprocess.run(
            [sys.executable, PACKER, self.resources, path, self.out], capture_output=True, text=True
        )
        listing = None
        if run.returncode == 0:
            with open(os.path.join(self.out, "packages.json")) as f:
                listing = json.load(f)
        return run, listing

    def contents(self, listing, package):
        with open(os.path.join(self.out, listing["packages"][package]["url"]), "rb") as f:
            body = f.read()
        return body, {name: body[at : at + n] for name, at, n in listing["packages"][package]["files"]}

    def test_split(self):
        run, listing = self.pack(
            "# the cola's own\n"
            "file cola ca_glass.png\n"
            "file cola shared.png   # and the finish's\n"
            "file finish shared.png\n"
            "file finish zl_cream.png\n"
            "scene CA_GlassSelectScene cola\n"
            "scene CA_OrnamentColaScene core cola finish cola\n"
        )
        self.assertEqual(run.returncode, 0, run.stderr)
        self.assertEqual(sorted(listing["packages"]), ["cola", "core", "finish"])
        found = {}
        for package in listing["packages"]:
            body, files = self.contents(listing, package)
            url = listing["packages"][package]["url"]
            self.assertEqual(url, "packages/%s-%s.pack" % (package, hashlib.sha256(body).hexdigest()[:8]))
            self.assertEqual(listing["packages"][package]["bytes"], len(body))
            found[package] = files
        self.assertEqual(found["cola"], {"ca_glass.png": b"cola glass", "shared.png": b"in two packages"})
        self.assertEqual(found["finish"], {"shared.png": b"in two packages", "zl_cream.png": b"cream topping"})
        # What no line names, but neither the icons nor dot files.
        self.assertEqual(found["core"], {"fonts/round.ttf": b"a font", "sy_kjbg.png": b"menu background"})
        self.assertEqual(
            listing["scenes"], {"CA_GlassSelectScene": ["cola"], "CA_OrnamentColaScene": ["cola", "finish"]}
        )

    def test_bad_assignments_stop_the_build(self):
        cases = [
            ("file fizz ca_glass.png\n", "1: unknown package 'fizz'"),
            ("\nscene CA_GlassSelectScene cola fizz\n", "2: unknown package 'fizz'"),
            ("file cola ca_missing.png\n", "1: no resource file 'ca_missing.png'"),
            ("file cola web/icon-192.png\n", "no resource file 'web/icon-192.png'"),
            ("file cola\n", "1: expected"),
            ("file cola a.png b.png\n", "1: expected"),
            ("files cola ca_glass.png\n", "1: expected"),
            ("scene\n", "1: expected"),
        ]
        for text, said in cases:
            with self.subTest(text=text):
                run, _ = self.pack(text)
                self.assertEqual(run.returncode, 1)
                self.assertIn(said, run.stderr)
                self.assertFalse(os.path.exists(os.path.join(self.out, "packages.json")))

    def test_a_new_build_leaves_nothing_of_the_old(self):
        run, first = self.pack("file cola ca_glass.png\n")
        self.assertEqual(run.returncode, 0, run.stderr)
        with open(os.path.join(self.out, "littlesips.data"), "wb") as f:
            f.write(b"the single package of an older build")
        with open(os.path.join(self.resources, "ca_glass.png"), "wb") as f:
            f.write(b"another cola glass")
        run, second = self.pack("file cola ca_glass.png\n")
        self.assertEqual(run.returncode, 0, run.stderr)
        self.assertNotEqual(first["packages"]["cola"]["url"], second["packages"]["cola"]["url"])
        self.assertEqual(first["packages"]["core"]["url"], second["packages"]["core"]["url"])
        urls = sorted(p["url"] for p in second["packages"].values())
        self.assertEqual(sorted("packages/" + n for n in os.listdir(os.path.join(self.out, "packages"))), urls)
        self.assertFalse(os.path.exists(os.path.join(self.out, "littlesips.data")))

    def test_a_package_with_no_files_is_always_here(self):
        run, listing = self.pack("scene CF_FillingCoffeeCupScene coffee\nscene CA_OrnamentColaScene cola finish\n"
                                 "file finish zl_cream.png\n")
        self.assertEqual(run.returncode, 0, run.stderr)
        self.assertNotIn("coffee", listing["packages"])
        self.assertEqual(listing["scenes"], {"CF_FillingCoffeeCupScene": [], "CA_OrnamentColaScene": ["finish"]})


if __name__ == "__main__":
    unittest.main()
