#!/usr/bin/env python3
"""Writes pexample.pls: a 5000 bp circular plasmid without sequence, with a title, a size
text, three markers and two arcs, in the plasmid file format (version 5 records)."""
import math
import struct

L, R, RO, RI = 5000, 1728, 2016, 1440
LINE_H, CHAR_W = 276, 150


def u32(v): return struct.pack('<I', v & 0xFFFFFFFF)
def i32(v): return struct.pack('<i', v)
def s(text): return u32(len(text)) + text.encode('latin-1')
def point(p): return i32(p[0]) + i32(p[1])


def font(size=120, weight=400):
    return u32(0) + s('Arial') + i32(size) + bytes([0]) + i32(weight)


def at(position, radius):
    angle = position * 2 * math.pi / L
    return (int(radius * math.sin(angle)), int(-radius * math.cos(angle)))


def box_for(label, anchor, right_side, pad):
    w, h = len(label) * CHAR_W + LINE_H // 4, LINE_H
    top = anchor[1] - h // 2
    if right_side:
        left = anchor[0] + pad
        return (left, top, left + w, top + h), 0
    right = anchor[0] - pad
    return (right - w, top, right, top + h), 2


def text_fields(label, bounds, alignment, size=120, weight=400):
    base = b'\x02' + u32(1) + b''.join(i32(v) for v in bounds) + u32(0)
    return base + s(label) + s('\x80' * len(label)) + struct.pack('<H', alignment) + font(size, weight)


def record(cls, version, fields):
    return b'\x02[' + s(cls) + u32(version) + fields + b']'


def centred_text(label, top, size=120, weight=400):
    w = len(label) * CHAR_W * size // 120 + LINE_H // 4
    return record('TextObject', 2,
                  text_fields(label, (-w // 2, top, -w // 2 + w, top + LINE_H * size // 120), 6,
                              size, weight))


def marker_fields(label, position):
    site, label_point = at(position, R), at(position, RO)
    bounds, alignment = box_for(label, label_point, position <= L // 2, (RO - R) // 2)
    return (u32(2) + text_fields(label, bounds, alignment) + i32(position) + point(site) +
            point(label_point) + point(site) + i32(0) + i32(0) + i32(0))


def arc(label, start, length, arrowheads, color):
    middle = start + length // 2
    site, label_point = at(middle, R), at(middle, RI)
    bounds, alignment = box_for(label, label_point, middle > L // 2, (R - RI) // 2)
    fields = (u32(2) + text_fields(label, bounds, alignment) + i32(start) + point(site) +
              point(label_point) + point(site) + i32(0) + i32(0) + i32(0))
    return record('ArcObject', 2, u32(1) + fields + i32(length) + i32(144) + i32(0) +
                  i32(arrowheads) + u32(color) + i32(200))


objects = [
    centred_text('pExample', -2 * LINE_H * 140 // 120, 140, 700),
    centred_text('5000 bp', LINE_H),
    record('MarkerObject', 1, marker_fields('EcoRI', 396)),
    record('MarkerObject', 1, marker_fields('BamHI', 1200)),
    record('MarkerObject', 1, marker_fields('HindIII', 3300)),
    arc('bla', 1800, 860, 1, 0x3C4CE7),
    arc('ori', 3800, 600, 0, 0x4AC2F2),
]

options = (u32(0) + u32(0) + u32(1) + u32(0) + u32(0) + u32(0) + i32(R) + i32(RO) + i32(RI) +
           i32(20) + i32(20) + i32(30) + u32(0) + u32(0) + u32(0) + u32(0) + u32(0xFFFFFF))
body = (b'\x02' + u32(1) + u32(len(objects)) + b''.join(objects) + i32(L) + point((0, 0)) +
        point((5760, 5760)) + u32(0) + u32(0) + options)
data = b':' + u32(0x101) + b'[' + s('PlasmidManager') + u32(5) + body + b']'
with open('pexample.pls', 'wb') as out:
    out.write(data)
