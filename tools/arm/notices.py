#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-2.0-or-later
# Copyright (C) 2026 The Skarvo developers
"""The notices of the statically linked ARM release.

    notices.py write MAP SYSROOT ARCH VERSION COMMIT STAGE BUNDLE_LIST
    notices.py check MAP SYSROOT ARCH UNPACKED

The linker's map of the program names every archive it took members from;
each archive is traced to the Debian package that brought it (the sysroot's
.skarvo-archives for the target's libraries, dpkg for the cross compiler's
C and C++ libraries), and through it to its source package and version.

`write` puts into STAGE (the release's skarvo/ folder) COPYING, NOTICE (the
game's licence, the libraries inside the program with their versions and
licences, where their source is, and the written offer), and licences/: each
library's Debian copyright file and the texts those name under
/usr/share/common-licenses/. BUNDLE_LIST gets the source packages, one a
line: name, version. `check` finds the same in an unpacked zip."""
import os
import re
import shutil
import subprocess
import sys
import urllib.parse

TOP = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
CONTACT = "Skarvo developers <skarvo@skarvo.example>"
COMMON = "/usr/share/common-licenses"

# Licences of the libraries whose Debian copyright file is not in the
# machine-readable form, by source package: the licence of most of the code
# that goes into the library.
OLD_FORM = {
    "libmad": "GPL-2+",
    "libjpeg-turbo": "IJG, BSD-3-Clause and Zlib",
    "libwebp": "BSD-3-Clause",
    "libx11": "MIT/X11",
    "libxau": "MIT/X11",
    "libxdmcp": "MIT/X11",
    "libxext": "MIT/X11",
    "libxcb": "MIT/X11",
    "glibc": "LGPL-2.1+",
    "gcc-12": "GPL-3+ with the GCC Runtime Library Exception",
}

# The source packages of the cross compiler's C and C++ libraries.
CROSS_SOURCES = {"cross-toolchain-base": "glibc", "gcc-12-cross": "gcc-12"}


def source_name(arch):
    return "skarvo-%s-source.tar" % arch


def archives_in(map_path):
    """The archives the linker took members from, as real paths (relative
    ones are the build folder's, where the map is)."""
    found = set()
    where = os.path.dirname(os.path.abspath(map_path))
    taking = False
    with open(map_path, errors="replace") as f:
        for line in f:
            if line.startswith("Archive member included"):
                taking = True
            elif re.match(r"^(Allocating common symbols|Discarded input sections|Memory Configuration)", line):
                if taking:
                    break
            elif taking:
                m = re.match(r"^([^ (]+\.a)\(", line)
                if m:
                    found.add(os.path.realpath(os.path.join(where, m.group(1))))
    return found


def host_package(path):
    """Package, version, source, source version of a host file, from dpkg."""
    owner = subprocess.run(["dpkg-query", "-S", path], capture_output=True, text=True)
    if owner.returncode != 0:
        return None
    package = owner.stdout.split(":")[0]
    fields = subprocess.run(["dpkg-query", "-W", "-f",
                             "${Package}\t${Version}\t${source:Package}\t${source:Version}", package],
                            capture_output=True, text=True, check=True).stdout.split("\t")
    package, version, source, srcversion = fields
    # The cross compiler's libraries are built from Debian's glibc and gcc
    # sources of the version before "crossN": name those.
    cross = re.match(r"^(.+)cross\d+$", version)
    if cross and source in CROSS_SOURCES:
        source, srcversion = CROSS_SOURCES[source], cross.group(1)
    return package, version, source, srcversion, "/usr/share/doc/%s/copyright" % package


def libraries(map_path, sysroot):
    """{source package: (source version, [(archive, package, version)], copyright file)}
    for every library the program holds but the game's own."""
    owners = {}
    with open(os.path.join(sysroot, ".skarvo-archives")) as f:
        for line in f:
            path, package, version, source, srcversion = line.rstrip("\n").split("\t")
            owners[os.path.realpath(os.path.join(sysroot, path))] = (
                package, version, source, srcversion,
                os.path.join(sysroot, "usr/share/doc", package, "copyright"))
    libs = {}
    unknown = []
    for archive in sorted(archives_in(map_path)):
        if archive.startswith(os.path.dirname(os.path.realpath(map_path)) + os.sep):
            continue  # the game's own libraries, built with it
        owner = owners.get(archive) or host_package(archive)
        if owner is None:
            unknown.append(archive)
            continue
        package, version, source, srcversion, copyright = owner
        entry = libs.setdefault(source, (srcversion, [], copyright))
        entry[1].append((os.path.basename(archive), package, version))
    if unknown:
        sys.exit("notices: no Debian package owns %s" % ", ".join(unknown))
    return libs


def copyright_text(path):
    # The -dev package's folder is often a link to the library's; inside a
    # sysroot its links were made relative, so the real path is inside too.
    with open(os.path.realpath(path), errors="replace") as f:
        return f.read()


def licence_of(source, text):
    """The licence of the Files: * paragraph of a machine-readable copyright
    file; the table above for the others."""
    if text.startswith("Format:"):
        for paragraph in re.split(r"\n\s*\n", text):
            if re.search(r"^Files:\s*\*\s*$", paragraph, re.M):
                m = re.search(r"^License:[ \t]*(\S.*)$", paragraph, re.M)
                if m:
                    return m.group(1).strip()
    if source in OLD_FORM:
        return OLD_FORM[source]
    sys.exit("notices: the licence of %s is not known; add it to OLD_FORM" % source)


def common_licences(text):
    names = set()
    for name in re.findall(re.escape(COMMON) + r"/([A-Za-z0-9.+-]+)", text):
        name = name.rstrip(".")
        if os.path.isfile(os.path.join(COMMON, name)):
            names.add(name)
    return names


def snapshot(source, version):
    return "https://snapshot.debian.org/package/%s/%s/" % (source, urllib.parse.quote(version, safe=""))


def notice(libs, arch, version, commit):
    rows = []
    for source in sorted(libs):
        srcversion, archives, copyright = libs[source]
        rows.append((source, srcversion, licence_of(source, copyright_text(copyright)),
                     " ".join(sorted(a for a, _, _ in archives))))
    width = [max(len(r[i]) for r in rows) for i in range(3)]
    table = "\n".join("  %-*s  %-*s  %-*s  %s" % (width[0], r[0], width[1], r[1], width[2], r[2], r[3])
                      for r in rows)
    return """Skarvo %(version)s for ARM Linux handhelds (%(arch)s)
Copyright (C) 2026 The Skarvo developers

Skarvo is free software: you can redistribute it and/or modify it under the
terms of the GNU General Public License as published by the Free Software
Foundation, either version 2 of the License, or (at your option) any later
version. It comes with NO WARRANTY, to the extent permitted by law; see
COPYING for the licence's text. The licence covers the program and the
pictures, fonts, sounds and tunes in res/, which the game's own generator
makes.

The program `skarvo` holds these libraries, linked in statically, each under
its own licence. They are Debian 12's packages: the Debian source package,
its version, the licence of most of its code, and the archives taken in.
Each one's Debian copyright file, with every licence that applies to its
parts, is in licences/ under the source package's name; the licence
texts those files name under %(common)s/ are in
licences/common-licenses/.

%(table)s

SOURCE

The complete corresponding source of this program is in
%(bundle)s, published beside this zip (skarvo-%(arch)s.zip). It holds
the game's source at git commit %(commit)s, from which the
program and everything in res/ are built (tools/arm/release.sh makes this
zip), and the list of the Debian source packages above with their exact
versions, or the packages themselves. Debian keeps every version of them at
https://snapshot.debian.org/package/NAME/VERSION/ as well.

WRITTEN OFFER

For at least three years after we last distribute this zip, the Skarvo
developers offer to give any third party, for a charge no more than our cost
of physically performing source distribution, a complete machine-readable
copy of the corresponding source code of this program and of every library
listed above, on a medium customarily used for software interchange. Write
to %(contact)s, naming this zip and its version.
""" % dict(version=version, arch=arch, common=COMMON, table=table, bundle=source_name(arch),
           commit=commit, contact=CONTACT)


def write(map_path, sysroot, arch, version, commit, stage, bundle_list):
    libs = libraries(map_path, sysroot)
    shutil.copyfile(os.path.join(TOP, "COPYING"), os.path.join(stage, "COPYING"))
    with open(os.path.join(stage, "NOTICE"), "w") as f:
        f.write(notice(libs, arch, version, commit))
    folder = os.path.join(stage, "licences")
    os.makedirs(os.path.join(folder, "common-licenses"))
    named = set()
    for source in sorted(libs):
        text = copyright_text(libs[source][2])
        with open(os.path.join(folder, source), "w") as f:
            f.write(text)
        named |= common_licences(text)
    for name in sorted(named):
        shutil.copyfile(os.path.join(COMMON, name), os.path.join(folder, "common-licenses", name))
    with open(bundle_list, "w") as f:
        for source in sorted(libs):
            f.write("%s %s\n" % (source, libs[source][0]))
    print("notices: %d libraries, %d licence texts" % (len(libs), len(named)))


def check(map_path, sysroot, arch, unpacked):
    """The unpacked zip carries the game's licence, every library's line and
    copyright file, the licence texts they name, and where the source is."""
    libs = libraries(map_path, sysroot)
    problems = []
    with open(os.path.join(TOP, "COPYING"), "rb") as a, open(os.path.join(unpacked, "COPYING"), "rb") as b:
        if a.read() != b.read():
            problems.append("COPYING is not the game's licence")
    with open(os.path.join(unpacked, "NOTICE")) as f:
        text = f.read()
    for needed in ("GNU General Public License", "version 2", "or (at your option) any later",
                   source_name(arch), "WRITTEN OFFER", CONTACT):
        if needed not in text:
            problems.append("NOTICE does not say %r" % needed)
    for source in libs:
        srcversion = libs[source][0]
        if not re.search(r"^  %s +%s " % (re.escape(source), re.escape(srcversion)), text, re.M):
            problems.append("NOTICE lacks %s %s" % (source, srcversion))
        copyright = os.path.join(unpacked, "licences", source)
        if not os.path.isfile(copyright):
            problems.append("no licences/%s" % source)
            continue
        with open(copyright) as f:
            for name in common_licences(f.read()):
                if not os.path.isfile(os.path.join(unpacked, "licences", "common-licenses", name)):
                    problems.append("licences/%s names %s, which is missing" % (source, name))
    if problems:
        sys.exit("notices of the unpacked zip:\n  " + "\n  ".join(problems))
    print("notices: the zip names its licence, its %d libraries and their source" % len(libs))


if __name__ == "__main__":
    if len(sys.argv) == 9 and sys.argv[1] == "write":
        write(*sys.argv[2:])
    elif len(sys.argv) == 6 and sys.argv[1] == "check":
        check(*sys.argv[2:])
    else:
        sys.exit(__doc__)
