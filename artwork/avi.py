"""Uncompressed AVI files of one video stream, as the animation control plays
them: a RIFF "AVI " file with the headers, one "00db" chunk per frame in the
"movi" list, and an "idx1" index."""

import struct

import dib

AVIF_HASINDEX = 0x10
AVIIF_KEYFRAME = 0x10


def _chunk(fourcc, data):
    padding = b"\0" if len(data) % 2 else b""
    return fourcc + struct.pack("<I", len(data)) + data + padding


def _list(kind, data):
    return _chunk(b"LIST", kind + data)


def avi_bytes(frames, bits, frames_per_second):
    """frames: canvases of one size. bits 8: a colour table of the colours used
    (at most 256); bits 4: the frames in the 16 VGA colours."""
    if not frames:
        raise ValueError("an animation needs frames")
    width, height = frames[0].width, frames[0].height
    if any(f.width != width or f.height != height for f in frames):
        raise ValueError("all frames must have one size")
    if bits == 8:
        palette = sorted(set().union(*(f.colours() for f in frames)))
        if len(palette) > 256:
            raise ValueError("an 8-bit animation can use 256 colours, not %d" % len(palette))
    elif bits == 4:
        palette = dib.VGA_PALETTE
        frames = [dib.to_vga(f) for f in frames]
    else:
        raise ValueError("unsupported depth %d" % bits)
    images = [dib.pixels_indexed(f, palette, bits) for f in frames]
    frame_size = len(images[0])
    micro_seconds = 1000000 // frames_per_second

    main_header = struct.pack("<14I", micro_seconds, frame_size * frames_per_second, 0, AVIF_HASINDEX,
                              len(frames), 0, 1, frame_size, width, height, 0, 0, 0, 0)
    stream_header = struct.pack("<4s4sIHHIIIIIIIIhhhh", b"vids", b"DIB ", 0, 0, 0, 0, 1, frames_per_second,
                                0, len(frames), frame_size, 0xFFFFFFFF, 0, 0, 0, width, height)
    stream_format = dib.info_header(width, height, bits, len(palette)) + dib.colour_table(palette)
    header_list = _list(b"hdrl", _chunk(b"avih", main_header) +
                        _list(b"strl", _chunk(b"strh", stream_header) + _chunk(b"strf", stream_format)))

    movi = bytearray()
    index = bytearray()
    for image in images:
        # Offsets count from the "movi" type code of the list.
        index += struct.pack("<4sIII", b"00db", AVIIF_KEYFRAME, 4 + len(movi), len(image))
        movi += _chunk(b"00db", image)
    body = b"AVI " + header_list + _list(b"movi", bytes(movi)) + _chunk(b"idx1", bytes(index))
    return b"RIFF" + struct.pack("<I", len(body)) + body
