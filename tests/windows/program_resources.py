#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Zorvick authors
"""Checks the resources a Windows program of the game must carry, read from the
program file's resource section as Windows reads them:

- the manifest (type 24, id 1): runs as invoker without UI access, made for
  Windows 7, 8, 8.1 and 10/11, per-monitor DPI awareness v2 (and per monitor
  for Windows 10 before 1703);
- the version information (type 16, id 1): the fixed file and product version
  VERSION, an application, and the strings Explorer shows, in the language the
  Translation value names.

  program_resources.py PROGRAM.exe VERSION
Prints one line per program when all holds; else says what is wrong and ends
with status 1.
"""
import os
import struct
import sys
import xml.etree.ElementTree as ElementTree

RT_VERSION = 16
RT_MANIFEST = 24
SUPPORTED_OS = {
    "{35138b9a-5d96-4fbd-8e2d-a2440225f93a}": "Windows 7",
    "{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}": "Windows 8",
    "{1f676c76-80e1-4239-95bb-83d0f6d0da78}": "Windows 8.1",
    "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}": "Windows 10 and 11",
}
NS_COMPATIBILITY = "urn:schemas-microsoft-com:compatibility.v1"
NS_TRUST = ("urn:schemas-microsoft-com:asm.v2", "urn:schemas-microsoft-com:asm.v3")
NS_DPI_AWARE = "http://schemas.microsoft.com/SMI/2005/WindowsSettings"
NS_DPI_AWARENESS = "http://schemas.microsoft.com/SMI/2016/WindowsSettings"


class Wrong(Exception):
    pass


def u16(data, at):
    return struct.unpack_from("<H", data, at)[0]


def u32(data, at):
    return struct.unpack_from("<I", data, at)[0]


def resources(image):
    """{(type, id): [data of each language]} from the PE file's resource section."""
    if image[:2] != b"MZ":
        raise Wrong("not a Windows program (no MZ header)")
    pe = u32(image, 0x3C)
    if image[pe:pe + 4] != b"PE\0\0":
        raise Wrong("not a Windows program (no PE header)")
    sections = u16(image, pe + 6)
    optional = pe + 24
    optional_size = u16(image, pe + 20)
    magic = u16(image, optional)
    directories = optional + {0x20B: 112, 0x10B: 96}.get(magic, -1)
    if directories < optional:
        raise Wrong(f"unknown optional header {magic:#x}")
    resource_rva, resource_size = struct.unpack_from("<II", image, directories + 2 * 8)
    if resource_rva == 0 or resource_size == 0:
        raise Wrong("no resource section")

    table = optional + optional_size
    spans = []
    for i in range(sections):
        virtual_size, address, raw_size, raw_at = struct.unpack_from("<IIII", image, table + 40 * i + 8)
        spans.append((address, max(virtual_size, raw_size), raw_at))

    def offset_of(rva):
        for address, size, raw_at in spans:
            if address <= rva < address + size:
                return raw_at + rva - address
        raise Wrong(f"address {rva:#x} lies in no section")

    root = offset_of(resource_rva)

    def entries(directory):
        named, numbered = struct.unpack_from("<HH", image, root + directory + 12)
        for i in range(named + numbered):
            name, target = struct.unpack_from("<II", image, root + directory + 16 + 8 * i)
            yield (None if name & 0x80000000 else name), target

    found = {}
    for kind, kind_dir in entries(0):
        if kind is None or not kind_dir & 0x80000000:
            continue
        for name, name_dir in entries(kind_dir & 0x7FFFFFFF):
            if name is None or not name_dir & 0x80000000:
                continue
            for _, leaf in entries(name_dir & 0x7FFFFFFF):
                data_rva, size = struct.unpack_from("<II", image, root + leaf)
                at = offset_of(data_rva)
                found.setdefault((kind, name), []).append(image[at:at + size])
    return found


def version_node(data, at):
    """One node of the version information: (key, value, children, end)."""
    length, value_length, text = struct.unpack_from("<HHH", data, at)
    end = at + length
    key_end = at + 6
    while data[key_end:key_end + 2] != b"\0\0":
        key_end += 2
    key = data[at + 6:key_end].decode("utf-16-le")
    value_at = (key_end + 2 + 3) & ~3
    value_size = value_length * 2 if text else value_length
    value = data[value_at:value_at + value_size]
    if text:
        value = value.decode("utf-16-le").rstrip("\0")
    children = []
    child = (value_at + value_size + 3) & ~3
    while child < end:
        node = version_node(data, child)
        children.append(node)
        child = (node[3] + 3) & ~3
    return key, value, children, end


def check_manifest(text):
    try:
        root = ElementTree.fromstring(text)
    except ElementTree.ParseError as error:
        raise Wrong(f"the manifest is no XML: {error}")
    levels = [element for ns in NS_TRUST for element in root.iter(f"{{{ns}}}requestedExecutionLevel")]
    if len(levels) != 1:
        raise Wrong(f"{len(levels)} requestedExecutionLevel elements in the manifest, expected 1")
    level = levels[0].get("level"), levels[0].get("uiAccess")
    if level != ("asInvoker", "false"):
        raise Wrong(f"the manifest asks for level {level[0]} with uiAccess {level[1]}, expected asInvoker, false")
    listed = {element.get("Id", "").lower() for element in root.iter(f"{{{NS_COMPATIBILITY}}}supportedOS")}
    missing = [name for guid, name in SUPPORTED_OS.items() if guid not in listed]
    if missing:
        raise Wrong(f"the manifest does not name {', '.join(missing)} as supported")
    awareness = [element.text or "" for element in root.iter(f"{{{NS_DPI_AWARENESS}}}dpiAwareness")]
    if len(awareness) != 1 or awareness[0].split(",")[0].strip() != "PerMonitorV2":
        raise Wrong(f"the manifest's dpiAwareness is {awareness}, expected PerMonitorV2 first")
    aware = [(element.text or "").strip() for element in root.iter(f"{{{NS_DPI_AWARE}}}dpiAware")]
    if aware != ["true/pm"]:
        raise Wrong(f"the manifest's dpiAware is {aware}, expected true/pm")


def check_version(data, program, version):
    key, fixed, children, _ = version_node(data, 0)
    if key != "VS_VERSION_INFO" or len(fixed) != 52:
        raise Wrong(f"the version information starts with {key!r} and {len(fixed)} bytes of fixed information")
    signature, _, file_ms, file_ls, product_ms, product_ls, _, flags, _, file_type = struct.unpack_from("<10I", fixed)
    if signature != 0xFEEF04BD:
        raise Wrong(f"the fixed version information has the signature {signature:#x}")
    wanted = [int(part) for part in version.split(".")] + [0]
    for what, ms, ls in (("file", file_ms, file_ls), ("product", product_ms, product_ls)):
        got = [ms >> 16, ms & 0xFFFF, ls >> 16, ls & 0xFFFF]
        if got != wanted[:4]:
            raise Wrong(f"the fixed {what} version is {'.'.join(map(str, got))}, expected {version}.0")
    if file_type != 1 or flags != 0:
        raise Wrong(f"the fixed information gives file type {file_type} and flags {flags:#x}, expected 1 and 0")

    tables = [table for child in children if child[0] == "StringFileInfo" for table in child[2]]
    translations = [value for child in children if child[0] == "VarFileInfo"
                    for name, value, _, _ in child[2] if name == "Translation"]
    if len(tables) != 1 or len(translations) != 1 or len(translations[0]) != 4:
        raise Wrong(f"{len(tables)} string tables and {len(translations)} translations, expected one each")
    language, code_page = struct.unpack("<HH", translations[0])
    if tables[0][0].lower() != f"{language:04x}{code_page:04x}":
        raise Wrong(f"the string table {tables[0][0]} is not the language {language:#06x}, code page {code_page}")
    strings = {name: value for name, value, _, _ in tables[0][2]}
    expected = {"FileVersion": version, "ProductVersion": version, "ProductName": "Zorvick",
                "OriginalFilename": program, "InternalName": os.path.splitext(program)[0]}
    for name, value in expected.items():
        if strings.get(name) != value:
            raise Wrong(f"the version string {name} is {strings.get(name)!r}, expected {value!r}")
    for name in ("FileDescription", "CompanyName", "LegalCopyright"):
        if not strings.get(name):
            raise Wrong(f"the version string {name} is missing or empty")
    return strings["FileDescription"]


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: program_resources.py PROGRAM.exe VERSION")
    path, version = sys.argv[1:]
    program = os.path.basename(path)
    try:
        with open(path, "rb") as file:
            found = resources(file.read())
        manifests = found.get((RT_MANIFEST, 1), [])
        versions = found.get((RT_VERSION, 1), [])
        if len(manifests) != 1:
            raise Wrong(f"{len(manifests)} manifests with id 1, expected 1")
        if len(versions) != 1:
            raise Wrong(f"{len(versions)} version resources with id 1, expected 1")
        check_manifest(manifests[0])
        description = check_version(versions[0], program, version)
    except (Wrong, struct.error, UnicodeDecodeError) as error:
        print(f"FAIL: {program}: {error}", file=sys.stderr)
        sys.exit(1)
    print(f"ok: {program} has its manifest (asInvoker, Windows 7 to 11, PerMonitorV2) "
          f"and version {version} \"{description}\"")


if __name__ == "__main__":
    main()
