#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Where the bytes of a WebAssembly program go: its biggest functions and its bytes by origin (Qt
module, bundled library, C and C++ library, resources, the program itself), raw and, as an
estimate of what each part costs on the wire, brotli- and gzip-compressed.

    wasm-bytes.py [--map MAP] [--top N] [--top-data N] [--objects N] [--no-compress] WASM

WASM must keep its function names (linked with --profiling-funcs or -g2). MAP is the linker's map
of the same link (-Wl,--Map=FILE); without it functions are not attributed and data only counted.
A group's compressed size is that of its own code and data concatenated, so the groups' figures
add up to more than the whole file compresses to: read them as each part's share, not as exact.
"""
import argparse
import bisect
import collections
import gzip
import pathlib
import re
import sys

try:
    import brotli
except ImportError:  # Debian: python3-brotli
    brotli = None


# ---- reading the module -------------------------------------------------------------------------

class Reader:
    def __init__(self, data, pos=0, end=None):
        self.data = data
        self.pos = pos
        self.end = len(data) if end is None else end

    def byte(self):
        value = self.data[self.pos]
        self.pos += 1
        return value

    def leb(self, signed):
        result = shift = 0
        while True:
            value = self.byte()
            result |= (value & 0x7f) << shift
            shift += 7
            if value < 0x80:
                if signed and value & 0x40:
                    result -= 1 << shift
                return result

    def uleb(self):
        return self.leb(signed=False)

    def sleb(self):
        return self.leb(signed=True)

    def name(self):
        length = self.uleb()
        text = self.data[self.pos:self.pos + length].decode('utf-8', 'replace')
        self.pos += length
        return text

    def skip_limits(self):
        flags = self.byte()
        self.uleb()
        if flags & 1:
            self.uleb()


Module = collections.namedtuple('Module', 'size sections functions segments')
Function = collections.namedtuple('Function', 'index name start size')
Segment = collections.namedtuple('Segment', 'address start size')


def sections_of(data):
    if data[:4] != b'\0asm':
        sys.exit('not a WebAssembly module')
    reader = Reader(data, 8)
    while reader.pos < len(data):
        section_id = reader.byte()
        size = reader.uleb()
        start = reader.pos
        name = None
        if section_id == 0:
            name = Reader(data, start).name()
        yield section_id, name, start, size
        reader.pos = start + size


SECTION_NAMES = {1: 'type', 2: 'import', 3: 'function', 4: 'table', 5: 'memory', 6: 'global',
                 7: 'export', 8: 'start', 9: 'element', 10: 'code', 11: 'data', 12: 'data count',
                 13: 'tag'}


def imported_function_count(data, start):
    reader = Reader(data, start)
    count = 0
    for _ in range(reader.uleb()):
        reader.name()
        reader.name()
        kind = reader.byte()
        if kind == 0:
            reader.uleb()
            count += 1
        elif kind == 1:
            reader.byte()
            reader.skip_limits()
        elif kind == 2:
            reader.skip_limits()
        elif kind == 3:
            reader.byte()
            reader.byte()
        elif kind == 4:
            reader.byte()
            reader.uleb()
    return count


def function_names(data, start, size):
    reader = Reader(data, start, start + size)
    reader.name()
    names = {}
    while reader.pos < reader.end:
        subsection = reader.byte()
        length = reader.uleb()
        after = reader.pos + length
        if subsection == 1:
            for _ in range(reader.uleb()):
                index = reader.uleb()
                names[index] = reader.name()
        reader.pos = after
    return names


def code_bodies(data, start, first_index):
    reader = Reader(data, start)
    bodies = []
    for number in range(reader.uleb()):
        size = reader.uleb()
        bodies.append((first_index + number, reader.pos, size))
        reader.pos += size
    return bodies


def data_segments(data, start):
    reader = Reader(data, start)
    segments = []
    for _ in range(reader.uleb()):
        flags = reader.uleb()
        address = None
        if flags == 2:
            reader.uleb()
        if flags in (0, 2):
            opcode = reader.byte()
            if opcode == 0x41:
                address = reader.sleb()
            while reader.byte() != 0x0b:
                pass
        size = reader.uleb()
        segments.append(Segment(address, reader.pos, size))
        reader.pos += size
    return segments


def read_module(data):
    sections = []
    imported = 0
    names = {}
    code_start = data_start = None
    for section_id, name, start, size in sections_of(data):
        sections.append((name if section_id == 0 else SECTION_NAMES.get(section_id, section_id),
                         start, size))
        if section_id == 2:
            imported = imported_function_count(data, start)
        elif section_id == 10:
            code_start = start
        elif section_id == 11:
            data_start = start
        elif section_id == 0 and name == 'name':
            names = function_names(data, start, size)
    if not names:
        sys.exit('the module has no function names: link it with --profiling-funcs')
    functions = []
    if code_start is not None:
        for index, start, size in code_bodies(data, code_start, imported):
            functions.append(Function(index, names.get(index, f'func[{index}]'), start, size))
    segments = data_segments(data, data_start) if data_start is not None else []
    return Module(len(data), sections, functions, segments)


# ---- reading the linker's map -------------------------------------------------------------------

# wasm-ld's map: Addr, Off, Size, then the output section at column 27, the input section at 35
# ("file:(section)") and the symbols it defines at 43.
MAP_LINE = re.compile(r'^\s*(\S+)\s+([0-9a-f]+)\s+([0-9a-f]+) (.*)$')
INPUT_COLUMN = 35
SYMBOL_COLUMN = 43

MapData = collections.namedtuple('MapData', 'address size file section symbols')


def read_map(path):
    """Which input file each function name comes from, and the data pieces with their files."""
    function_files = {}
    data_pieces = []
    output = None
    current_input = None
    current_piece = None
    with open(path, encoding='utf-8', errors='replace') as lines:
        for line in lines:
            match = MAP_LINE.match(line.rstrip('\n'))
            if not match:
                continue
            address, _, size, _ = match.groups()
            text = line.rstrip('\n')
            if len(text) > SYMBOL_COLUMN and text[SYMBOL_COLUMN - 1] == ' ' and \
                    text[SYMBOL_COLUMN] != ' ' and text[INPUT_COLUMN] == ' ':
                symbol = text[SYMBOL_COLUMN:]
                if output == 'CODE' and current_input is not None:
                    function_files.setdefault(symbol, set()).add(current_input)
                elif current_piece is not None:
                    current_piece.symbols.append(symbol)
                continue
            if len(text) > INPUT_COLUMN and text[INPUT_COLUMN] != ' ' and text[INPUT_COLUMN - 1] == ' ':
                entry = text[INPUT_COLUMN:]
                file, _, section = entry.rpartition(':(')
                file = file or entry
                current_input = file
                current_piece = None
                if output == 'DATA' and address != '-':
                    current_piece = MapData(int(address, 16), int(size, 16), file,
                                            section.rstrip(')'), [])
                    data_pieces.append(current_piece)
                continue
            # An output section (CODE, DATA) or, within DATA, one of its segments (.rodata).
            section_name = text.strip().split()[-1]
            if not section_name.startswith('.'):
                output = section_name
            current_input = current_piece = None
    return function_files, data_pieces


# ---- where a file comes from --------------------------------------------------------------------

ARCHIVE_ORIGINS = [
    ('libQt6Core.a', 'QtCore'), ('libQt6Gui.a', 'QtGui'), ('libQt6Widgets.a', 'QtWidgets'),
    ('libqwasm.a', 'Qt wasm plugin'), ('QWasmIntegrationPlugin', 'Qt wasm plugin'),
    ('libQt6BundledFreetype.a', 'freetype'), ('libQt6BundledHarfbuzz.a', 'harfbuzz'),
    ('libQt6BundledLibpng.a', 'libpng'), ('libQt6BundledZLIB.a', 'zlib'),
    ('libQt6BundledPcre2.a', 'pcre2'), ('libc++abi', 'libc++abi'), ('libc++', 'libc++'),
    ('libc.a', 'libc'), ('libc_optz.a', 'libc'), ('libdlmalloc', 'malloc'),
    ('libemmalloc', 'malloc'), ('libcompiler_rt', 'compiler-rt'),
    ('embedded_files.o', 'embedded files (--embed-file)'), ('<internal>', 'linker-made'),
]
RESOURCE = re.compile(r'qrc_(\w+?)(?:_init)?\.cpp\.o')
PROGRAM_LIBRARY = re.compile(r'libquorvane_(\w+)\.a')


def origin_of(file):
    resource = RESOURCE.search(file)
    if resource:
        return f'resources: {resource.group(1)}'
    for marker, origin in ARCHIVE_ORIGINS:
        if marker in file:
            return origin
    program = PROGRAM_LIBRARY.search(file)
    if program:
        return f'program: {program.group(1)}'
    if '/emscripten/' in file:
        return 'emscripten: ' + re.sub(r'\(.*$', '', file).rsplit('/', 1)[-1]
    if not file.startswith('/') or '/build/' in file:
        return 'program: app'
    return re.sub(r'\(.*$', '', file).rsplit('/', 1)[-1]


DUPLICATE_SUFFIX = re.compile(r'(\.\d+)?_\d+$')


def member_of(file):
    """An archive's member, or the file itself: 'libQt6Core.a(qstring.cpp.o)'."""
    return file.rsplit('/', 1)[-1]


# ---- compressing --------------------------------------------------------------------------------

def brotli_size(data, quality):
    if brotli is None or not data:
        return None
    return len(brotli.compress(bytes(data), quality=quality, lgwin=24))


def gzip_size(data):
    return len(gzip.compress(bytes(data), compresslevel=9, mtime=0)) if data else None


# ---- the report ---------------------------------------------------------------------------------

def figure(value):
    return '-' if value is None else f'{value:,}'


def present_bytes(module_data, segments, starts, address, size):
    """The bytes of memory [address, address + size) the module's data segments hold: the linker
    and wasm-opt leave runs of zeros out."""
    pieces = []
    at = bisect.bisect_right(starts, address) - 1
    at = max(at, 0)
    end = address + size
    while at < len(segments) and segments[at].address < end:
        segment = segments[at]
        low = max(address, segment.address)
        high = min(end, segment.address + segment.size)
        if low < high:
            offset = segment.start + low - segment.address
            pieces.append(module_data[offset:offset + high - low])
        at += 1
    return b''.join(pieces)


NUMBER_COLUMNS = {'raw', 'code', 'data', 'br', 'gz', '%'}


def print_table(title, header, rows):
    """A Markdown table, its figures aligned right."""
    print(f'\n## {title}\n')
    print('| ' + ' | '.join(header) + ' |')
    print('|' + '|'.join('---:' if column in NUMBER_COLUMNS else '---' for column in header) + '|')
    for row in rows:
        print('| ' + ' | '.join(str(cell) for cell in row) + ' |')


def report(args):
    data = pathlib.Path(args.wasm).read_bytes()
    module = read_module(data)
    compress = not args.no_compress

    print(f'# {args.wasm}: {module.size:,} bytes')
    rows = []
    for name, start, size in module.sections:
        part = data[start:start + size]
        rows.append((name, f'{size:,}', figure(brotli_size(part, args.quality) if compress else None),
                     figure(gzip_size(part) if compress else None)))
    print_table('Sections', ['section', 'raw', 'br', 'gz'], rows)

    function_files, data_pieces = read_map(args.map) if args.map else ({}, [])
    segments = sorted((s for s in module.segments if s.address is not None),
                      key=lambda s: s.address)
    starts = [s.address for s in segments]

    def file_of(name):
        # wasm-ld tells apart functions of the same name by a suffix: "gray_render_line_38570".
        files = function_files.get(name) or function_files.get(DUPLICATE_SUFFIX.sub('', name))
        if not files:
            return None
        return sorted(files)[0]

    groups = collections.defaultdict(lambda: {'code': bytearray(), 'data': bytearray(),
                                              'uncounted': 0})
    objects = collections.Counter()
    unattributed = 0
    for function in module.functions:
        file = file_of(function.name)
        if file is None:
            unattributed += function.size
        group = origin_of(file) if file else 'unattributed code' if args.map else 'code'
        groups[group]['code'] += data[function.start:function.start + function.size]
        if file:
            objects[member_of(file)] += function.size

    counted = 0
    for piece in data_pieces:
        held = present_bytes(data, segments, starts, piece.address, piece.size)
        groups[origin_of(piece.file)]['data'] += held
        objects[member_of(piece.file)] += len(held)
        counted += len(held)
    total_data = sum(s.size for s in module.segments)
    if total_data > counted:
        groups['data not in the map' if args.map else 'data']['uncounted'] = total_data - counted

    rows = []
    def raw_size(parts):
        return len(parts['code']) + len(parts['data']) + parts['uncounted']

    for name, parts in sorted(groups.items(), key=lambda item: -raw_size(item[1])):
        code, piece_data = parts['code'], parts['data']
        raw = raw_size(parts)
        both = bytes(code) + bytes(piece_data)
        rows.append((name, f'{len(code):,}', f'{len(piece_data) + parts["uncounted"]:,}',
                     f'{raw:,}', f'{100 * raw / module.size:.1f}',
                     figure(brotli_size(both, args.quality) if compress else None),
                     figure(gzip_size(both) if compress else None)))
    print_table('By origin (code and data; compressed: the group alone)',
                ['origin', 'code', 'data', 'raw', '%', 'br', 'gz'], rows)
    if args.map:
        print(f'\nCode not found in the map (renamed or made by the optimiser): {unattributed:,} bytes')

    biggest = sorted(module.functions, key=lambda f: -f.size)[:args.top]
    rows = [(f'{f.size:,}', origin_of(file_of(f.name)) if file_of(f.name) else '?',
             member_of(file_of(f.name) or '?'), f.name.replace('|', '\\|')[:140]) for f in biggest]
    print_table(f'Biggest {args.top} functions (raw)', ['raw', 'origin', 'file', 'function'], rows)

    if args.top_data and data_pieces:
        pieces = sorted(data_pieces, key=lambda p: -p.size)[:args.top_data]
        rows = [(f'{p.size:,}', origin_of(p.file), member_of(p.file),
                 (p.symbols[0] if p.symbols else p.section).replace('|', '\\|')[:120])
                for p in pieces]
        print_table(f'Biggest {args.top_data} data pieces (as linked)',
                    ['raw', 'origin', 'file', 'symbol'], rows)

    if args.objects and objects:
        rows = [(f'{size:,}', member) for member, size in objects.most_common(args.objects)]
        print_table(f'Biggest {args.objects} object files (code and data)', ['raw', 'file'], rows)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split('\n\n')[0])
    parser.add_argument('wasm')
    parser.add_argument('--map', help="the linker's map of the same link (-Wl,--Map=FILE)")
    parser.add_argument('--top', type=int, default=25, help='functions to list (25)')
    parser.add_argument('--top-data', type=int, default=0, help='data pieces to list (none)')
    parser.add_argument('--objects', type=int, default=0, help='object files to list (none)')
    parser.add_argument('--quality', type=int, default=11, help='brotli quality (11, as shipped)')
    parser.add_argument('--no-compress', action='store_true', help='raw figures only (fast)')
    report(parser.parse_args())


if __name__ == '__main__':
    main()
