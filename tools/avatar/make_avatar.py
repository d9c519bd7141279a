#!/usr/bin/env python3
"""Writes the sample avatar: the figure template and the style models as glTF
sources, and the style pictures.

The figure is a low-poly mannequin of boxes on a named skeleton (Root, Hips,
Spine, Chest, Neck, Head, the arms from the chest, the legs from the hips),
skinned rigidly (each box follows one bone). Its body mesh has four
sub-meshes, one per material slot: 0 the body, 1 the eyebrows (a picture),
2 the beard area (the body material until a beard picture is put on), 3 the
face's eyes and mouth (a picture). Its blend shapes, in order: 52 lip-sync
shapes, "BS_Girl.Body", then the face styles (eyes, nose, mouth, face shape,
ears, three each). The teeth and tongue carry the 52 lip-sync shapes too.
Each style model (hair, glasses, clothes, pants, shoes) is a separate glTF
file with its own copy of the skeleton, its mesh skinned to bones of the
figure's names, so that the shell can bind it to the figure's own bones.

The output is the same on every run; run this again after changing it and
commit what it writes:

    tools/avatar/make_avatar.py

writes assets/bundles/avatarfigure/AvatarFigure.gltf, the style sources under
tools/avatar/styles/<style>/ (built by the bundle tool into the local
cloud's files/avatar/<style>.bundle) and the pictures under
app/localcloud/files/avatar/.
"""
import base64
import json
import math
import pathlib
import struct
import zlib

ROOT = pathlib.Path(__file__).resolve().parents[2]

# ---------------------------------------------------------------- skeleton
# name, parent, translation from the parent (glTF space: y up, the figure
# faces +z).
JOINTS = [
    ("Root", None, (0, 0, 0)),
    ("Hips", "Root", (0, 0.95, 0)),
    ("Spine", "Hips", (0, 0.12, 0)),
    ("Chest", "Spine", (0, 0.18, 0)),
    ("Neck", "Chest", (0, 0.22, 0)),
    ("Head", "Neck", (0, 0.08, 0)),
]
for side, sign in (("L", 1), ("R", -1)):
    JOINTS += [
        (f"{side}_Shoulder", "Chest", (0.16 * sign, 0.18, 0)),
        (f"{side}_Arm", f"{side}_Shoulder", (0.06 * sign, 0, 0)),
        (f"{side}_Hand", f"{side}_Arm", (0, -0.55, 0)),
        (f"{side}_Leg", "Hips", (0.09 * sign, -0.02, 0)),
        (f"{side}_Foot", f"{side}_Leg", (0, -0.85, 0)),
    ]
JOINT_NAMES = [j[0] for j in JOINTS]


def joint_world(name):
    for joint, parent, t in JOINTS:
        if joint == name:
            if parent is None:
                return t
            p = joint_world(parent)
            return (p[0] + t[0], p[1] + t[1], p[2] + t[2])
    raise KeyError(name)


LIP_SYNC = [
    "eyeBlinkLeft", "eyeLookDownLeft", "eyeLookInLeft", "eyeLookOutLeft", "eyeLookUpLeft", "eyeSquintLeft",
    "eyeWideLeft", "eyeBlinkRight", "eyeLookDownRight", "eyeLookInRight", "eyeLookOutRight", "eyeLookUpRight",
    "eyeSquintRight", "eyeWideRight", "jawForward", "jawLeft", "jawRight", "jawOpen", "mouthClose",
    "mouthFunnel", "mouthPucker", "mouthLeft", "mouthRight", "mouthSmileLeft", "mouthSmileRight",
    "mouthFrownLeft", "mouthFrownRight", "mouthDimpleLeft", "mouthDimpleRight", "mouthStretchLeft",
    "mouthStretchRight", "mouthRollLower", "mouthRollUpper", "mouthShrugLower", "mouthShrugUpper",
    "mouthPressLeft", "mouthPressRight", "mouthLowerDownLeft", "mouthLowerDownRight", "mouthUpperUpLeft",
    "mouthUpperUpRight", "browDownLeft", "browDownRight", "browInnerUp", "browOuterUpLeft",
    "browOuterUpRight", "cheekPuff", "cheekSquintLeft", "cheekSquintRight", "noseSneerLeft",
    "noseSneerRight", "tongueOut",
]
assert len(LIP_SYNC) == 52 and len(set(LIP_SYNC)) == 52
FACE_STYLES = [f"BS_{part}.0{n}" for part in ("Eye", "Nose", "Mouth", "Face", "Ear") for n in (1, 2, 3)]


# ---------------------------------------------------------------- geometry
class Part:
    """A piece of a mesh: its vertices, each on one bone, and its triangles."""

    def __init__(self, tag, bone, positions, uvs, triangles):
        self.tag = tag
        self.bone = bone
        self.positions = positions
        self.uvs = uvs
        self.triangles = triangles


def box(tag, bone, centre, half):
    cx, cy, cz = centre
    hx, hy, hz = half
    positions = [(cx + sx * hx, cy + sy * hy, cz + sz * hz) for sx in (-1, 1) for sy in (-1, 1) for sz in (-1, 1)]
    # corners: index = 4*(x>0) + 2*(y>0) + (z>0)
    faces = [(0, 1, 3, 2), (4, 6, 7, 5), (0, 4, 5, 1), (2, 3, 7, 6), (0, 2, 6, 4), (1, 5, 7, 3)]
    triangles = []
    for a, b, c, d in faces:
        triangles += [a, b, c, a, c, d]
    return Part(tag, bone, positions, [(0.5, 0.5)] * 8, triangles)


def quad(tag, bone, centre, half, uv_rect, mirror=False):
    """A face-on quad in front of the head, its picture the uv rectangle."""
    cx, cy, cz = centre
    hx, hy = half
    u0, v0, u1, v1 = uv_rect
    if mirror:
        u0, u1 = u1, u0
    positions = [(cx - hx, cy - hy, cz), (cx + hx, cy - hy, cz), (cx + hx, cy + hy, cz), (cx - hx, cy + hy, cz)]
    # glTF's uv origin is the picture's top-left corner.
    uvs = [(u0, 1 - v0), (u1, 1 - v0), (u1, 1 - v1), (u0, 1 - v1)]
    return Part(tag, bone, positions, uvs, [0, 1, 2, 0, 2, 3])


class Piece:
    """One sub-mesh: parts joined, with the shapes' offsets per vertex."""

    def __init__(self, parts, material):
        self.parts = parts
        self.material = material

    def vertices(self):
        out = []
        for part in self.parts:
            for p, uv in zip(part.positions, part.uvs):
                out.append((part, p, uv))
        return out


def shape_offsets(pieces, shape):
    """Per piece, the offset of each vertex under `shape` (a function of the
    part and position giving an offset, or None)."""
    result = []
    for piece in pieces:
        offsets = []
        for part, p, _ in piece.vertices():
            d = shape(part, p) if shape else None
            offsets.append(d if d else (0.0, 0.0, 0.0))
        result.append(offsets)
    return result


def toward(p, centre, factor):
    """The offset that scales p about centre by factor (per axis)."""
    return tuple((p[i] - centre[i]) * (factor[i] - 1) for i in range(3))


# ---------------------------------------------------------------- glTF writer
class Gltf:
    def __init__(self):
        self.data = bytearray()
        self.doc = {"asset": {"version": "2.0", "generator": "tools/avatar/make_avatar.py"},
                    "scene": 0, "scenes": [{"nodes": []}], "nodes": [], "meshes": [], "materials": [],
                    "skins": [], "accessors": [], "bufferViews": [], "buffers": []}
        self.zero_accessors = {}

    def _view(self, raw):
        while len(self.data) % 4:
            self.data.append(0)
        self.doc["bufferViews"].append({"buffer": 0, "byteOffset": len(self.data), "byteLength": len(raw)})
        self.data += raw
        return len(self.doc["bufferViews"]) - 1

    def accessor(self, values, kind, component="f", minmax=False):
        size = {"SCALAR": 1, "VEC2": 2, "VEC3": 3, "VEC4": 4, "MAT4": 16}[kind]
        flat = [x for v in values for x in (v if isinstance(v, (tuple, list)) else (v,))]
        code = {"f": (5126, "<%df"), "H": (5123, "<%dH"), "B": (5121, "<%dB")}[component]
        raw = struct.pack(code[1] % len(flat), *flat)
        entry = {"bufferView": self._view(raw), "componentType": code[0], "count": len(values), "type": kind}
        if minmax:
            entry["min"] = [min(v[i] for v in values) for i in range(size)]
            entry["max"] = [max(v[i] for v in values) for i in range(size)]
        self.doc["accessors"].append(entry)
        return len(self.doc["accessors"]) - 1

    def zeros(self, count):
        """One all-zero offset accessor per vertex count, shared by every still shape."""
        if count not in self.zero_accessors:
            self.zero_accessors[count] = self.accessor([(0.0, 0.0, 0.0)] * count, "VEC3")
        return self.zero_accessors[count]

    def image(self, name, png):
        self.doc.setdefault("images", []).append(
            {"name": name, "mimeType": "image/png", "bufferView": self._view(png)})
        self.doc.setdefault("textures", []).append({"source": len(self.doc["images"]) - 1})
        return len(self.doc["textures"]) - 1

    def material(self, name, colour, texture=None, blend=False):
        m = {"name": name, "pbrMetallicRoughness": {"baseColorFactor": list(colour)}}
        if texture is not None:
            m["pbrMetallicRoughness"]["baseColorTexture"] = {"index": texture}
        if blend:
            m["alphaMode"] = "BLEND"
        self.doc["materials"].append(m)
        return len(self.doc["materials"]) - 1

    def node(self, name, translation=None, children=None):
        n = {"name": name}
        if translation and any(translation):
            n["translation"] = [round(x, 6) for x in translation]
        if children:
            n["children"] = children
        self.doc["nodes"].append(n)
        return len(self.doc["nodes"]) - 1

    def skeleton(self):
        """The skeleton's nodes; the index of its root and of each joint by name."""
        index = {}
        for name, _, t in JOINTS:
            index[name] = self.node(name, t)
        for name, parent, _ in JOINTS:
            if parent:
                self.doc["nodes"][index[parent]].setdefault("children", []).append(index[name])
        return index["Root"], index

    def skinned_mesh(self, name, pieces, shapes, joints):
        """A mesh node skinned to `joints` (name -> node), one primitive per piece."""
        bones = JOINT_NAMES
        primitives = []
        offsets = [shape_offsets(pieces, shape) for _, shape in shapes]
        for i, piece in enumerate(pieces):
            verts = piece.vertices()
            positions = [tuple(round(c, 6) for c in p) for _, p, _ in verts]
            uvs = [uv for _, _, uv in verts]
            joint_ids = [(bones.index(part.bone), 0, 0, 0) for part, _, _ in verts]
            weights = [(1.0, 0.0, 0.0, 0.0)] * len(verts)
            triangles = []
            base = 0
            for part in piece.parts:
                triangles += [base + t for t in part.triangles]
                base += len(part.positions)
            targets = []
            for shape_offsets_ in offsets:
                deltas = shape_offsets_[i]
                if any(any(abs(c) > 1e-9 for c in d) for d in deltas):
                    targets.append({"POSITION": self.accessor([tuple(round(c, 6) for c in d) for d in deltas],
                                                              "VEC3")})
                else:
                    targets.append({"POSITION": self.zeros(len(deltas))})
            primitive = {"attributes": {"POSITION": self.accessor(positions, "VEC3", minmax=True),
                                        "TEXCOORD_0": self.accessor(uvs, "VEC2"),
                                        "JOINTS_0": self.accessor(joint_ids, "VEC4", "B"),
                                        "WEIGHTS_0": self.accessor(weights, "VEC4")},
                         "indices": self.accessor(triangles, "SCALAR", "H"), "material": piece.material}
            if targets:
                primitive["targets"] = targets
            primitives.append(primitive)
        mesh = {"name": name, "primitives": primitives}
        if shapes:
            mesh["extras"] = {"targetNames": [n for n, _ in shapes]}
        self.doc["meshes"].append(mesh)
        inverse = []
        for bone in bones:
            x, y, z = joint_world(bone)
            inverse.append((1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, -x, -y, -z, 1))
        self.doc["skins"].append({"joints": [joints[b] for b in bones], "skeleton": joints["Root"],
                                  "inverseBindMatrices": self.accessor(inverse, "MAT4")})
        n = self.node(name)
        self.doc["nodes"][n].update({"mesh": len(self.doc["meshes"]) - 1, "skin": len(self.doc["skins"]) - 1})
        return n

    def write(self, path, roots):
        self.doc["scenes"][0]["nodes"] = roots
        for key in ("meshes", "materials", "skins"):
            if not self.doc[key]:
                del self.doc[key]
        self.doc["buffers"] = [{"byteLength": len(self.data),
                                "uri": "data:application/octet-stream;base64," +
                                       base64.b64encode(bytes(self.data)).decode()}]
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(json.dumps(self.doc, separators=(",", ":")) + "\n")


# ---------------------------------------------------------------- pictures
def png(width, height, paint):
    rows = b""
    for y in range(height):
        rows += b"\0" + b"".join(bytes(paint(x, y)) for x in range(width))

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)

    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b""))


CLEAR = (0, 0, 0, 0)


def ellipse(x, y, cx, cy, rx, ry):
    return ((x + 0.5 - cx) / rx) ** 2 + ((y + 0.5 - cy) / ry) ** 2 <= 1


def face_features(x, y):
    """64 x 64: an eye in the top half, the mouth in the bottom half."""
    if y < 32:
        if ellipse(x, y, 32, 16, 9, 9):
            return (40, 30, 25, 255)
        if ellipse(x, y, 32, 16, 28, 13):
            return (250, 250, 250, 255)
        return CLEAR
    if ellipse(x, y, 32, 48, 30, 11):
        return (200, 60, 70, 255)
    return CLEAR


def eyebrow(thick, colour):
    def paint(x, y):
        arch = 8 - 5 * math.sin(math.pi * x / 63)
        return colour if abs(y - arch) <= thick else CLEAR
    return paint


def beard(x, y):
    """128 x 64 around the mouth and chin: dark, with the mouth left open."""
    if ellipse(x, y, 64, 20, 26, 9):
        return CLEAR
    if ellipse(x, y, 64, 24, 62, 40) and y > 8:
        return (60, 40, 30, 235)
    return CLEAR


def thumb(colour, stripes):
    def paint(x, y):
        if not ellipse(x, y, 16, 16, 15, 15):
            return CLEAR
        band = (x * (stripes + 1)) // 32
        return colour if band % 2 == 0 or band > stripes * 2 else tuple(min(255, c + 70) for c in colour[:3]) + (255,)
    return paint


# ---------------------------------------------------------------- the figure
SKIN = (0.96, 0.80, 0.69, 1)
HEAD_C = (0, 1.67, 0)
FRONT = 0.112  # just in front of the face


def body_parts():
    parts = [
        box("head", "Head", HEAD_C, (0.1, 0.12, 0.11)),
        box("neck", "Neck", (0, 1.52, 0), (0.045, 0.05, 0.045)),
        box("chest", "Chest", (0, 1.33, 0), (0.15, 0.12, 0.09)),
        box("waist", "Spine", (0, 1.13, 0), (0.13, 0.09, 0.08)),
        box("pelvis", "Hips", (0, 0.98, 0), (0.14, 0.07, 0.085)),
        box("nose", "Head", (0, 1.65, 0.12), (0.015, 0.025, 0.02)),
    ]
    for side, s in (("L", 1), ("R", -1)):
        parts += [
            box("upperarm", f"{side}_Arm", (0.22 * s, 1.29, 0), (0.045, 0.15, 0.045)),
            box("forearm", f"{side}_Arm", (0.22 * s, 1.02, 0), (0.04, 0.13, 0.04)),
            box("hand", f"{side}_Hand", (0.22 * s, 0.83, 0), (0.03, 0.06, 0.045)),
            box("thigh", f"{side}_Leg", (0.09 * s, 0.72, 0), (0.065, 0.2, 0.07)),
            box("shin", f"{side}_Leg", (0.09 * s, 0.32, 0), (0.05, 0.22, 0.055)),
            box("foot", f"{side}_Foot", (0.09 * s, 0.04, 0.04), (0.045, 0.04, 0.1)),
            box(f"ear{side}", "Head", (0.11 * s, 1.67, 0), (0.015, 0.035, 0.025)),
        ]
    return parts


def eye_quads():
    return [quad(f"eye{side}", "Head", (0.045 * s, 1.70, FRONT), (0.025, 0.015), (0, 0.5, 1, 1), s < 0)
            for side, s in (("L", 1), ("R", -1))]


def mouth_quad():
    return quad("mouth", "Head", (0, 1.605, FRONT + 0.001), (0.035, 0.012), (0, 0, 1, 0.5))


def brow_quads():
    return [quad(f"brow{side}", "Head", (0.045 * s, 1.735, FRONT), (0.03, 0.01), (0, 0, 1, 1), s < 0)
            for side, s in (("L", 1), ("R", -1))]


def beard_quad():
    return quad("beard", "Head", (0, 1.59, FRONT - 0.0005), (0.095, 0.05), (0, 0, 1, 1))


def part_centre(part):
    n = len(part.positions)
    return tuple(sum(p[i] for p in part.positions) / n for i in range(3))


def lip_shape(name):
    """What a lip-sync shape does to the mouth and eyes (most stay still)."""
    def on_mouth(fn):
        return lambda part, p: fn(part, p, part_centre(part)) if part.tag == "mouth" else None

    if name == "jawOpen":
        return on_mouth(lambda part, p, c: (0, -0.02, 0) if p[1] < c[1] else (0, 0.002, 0))
    if name == "mouthClose":
        return on_mouth(lambda part, p, c: toward(p, c, (1, 0.3, 1)))
    if name == "mouthFunnel":
        return on_mouth(lambda part, p, c: toward(p, c, (0.6, 1.6, 1)))
    if name == "mouthPucker":
        return on_mouth(lambda part, p, c: toward(p, c, (0.5, 1.2, 1)))
    if name in ("mouthSmileLeft", "mouthSmileRight"):
        sign = 1 if name.endswith("Left") else -1
        return on_mouth(lambda part, p, c: (0.005 * sign, 0.008, 0) if (p[0] - c[0]) * sign > 0 else None)
    if name in ("eyeBlinkLeft", "eyeBlinkRight"):
        tag = "eyeL" if name.endswith("Left") else "eyeR"
        return lambda part, p: toward(p, part_centre(part), (1, 0.1, 1)) if part.tag == tag else None
    return None


def teeth_shape(name, drop):
    if name == "jawOpen":
        return lambda part, p: (0, -drop, 0)
    return None


def girl_shape(part, p):
    """A narrower chest and waist, wider hips and a softer, smaller head."""
    c = part_centre(part)
    if part.tag == "chest":
        return toward(p, c, (0.85, 1, 1.05)) if p[1] > c[1] else toward(p, c, (0.8, 1, 1.08))
    if part.tag == "waist":
        return toward(p, c, (0.8, 1, 0.9))
    if part.tag == "pelvis":
        return toward(p, c, (1.25, 1.1, 1.1))
    if part.tag in ("upperarm", "forearm"):
        return toward(p, c, (0.8, 1, 0.8))
    if part.tag == "thigh":
        return toward(p, c, (1.1, 1, 1.05))
    if part.tag in ("head", "nose") or part.tag.startswith(("eye", "brow", "ear")) or part.tag in ("mouth", "beard"):
        return toward(p, HEAD_C, (0.93, 0.95, 0.93))
    return None


def face_shape(name):
    """The face styles; none moves the head's front, so the face's pictures stay in front of it."""
    part_name, n = name[3:].split(".")
    n = int(n)

    def on(tags, fn):
        return lambda part, p: fn(part, p, part_centre(part)) if part.tag in tags else None

    if part_name == "Eye":
        return on(("eyeL", "eyeR"), [
            lambda part, p, c: toward(p, c, (1.4, 1.5, 1)),
            lambda part, p, c: (0.012 * (1 if c[0] > 0 else -1), 0, 0),
            lambda part, p, c: (0, 0.01 if abs(p[0]) > abs(c[0]) else -0.004, 0)][n - 1])
    if part_name == "Nose":
        return on(("nose",), [
            lambda part, p, c: (0, 0, 0.03) if p[2] > c[2] else None,
            lambda part, p, c: toward(p, c, (2.2, 1, 1)),
            lambda part, p, c: (0, -0.025, 0.01) if p[1] < c[1] else None][n - 1])
    if part_name == "Mouth":
        return on(("mouth",), [
            lambda part, p, c: toward(p, c, (1.5, 1, 1)),
            lambda part, p, c: toward(p, c, (0.65, 0.9, 1)),
            lambda part, p, c: toward(p, c, (1, 2, 1))][n - 1])
    if part_name == "Face":
        return on(("head",), [
            lambda part, p, c: toward(p, c, (1.25, 0.95, 1)),
            lambda part, p, c: (0, 0.035, 0) if p[1] > c[1] else (0, -0.025, 0),
            lambda part, p, c: toward(p, c, (0.65, 1, 0.8)) if p[1] < c[1] else None][n - 1])
    if part_name == "Ear":
        return on(("earL", "earR"), [
            lambda part, p, c: toward(p, c, (1.4, 1.7, 1.6)),
            lambda part, p, c: (0.02 * (1 if c[0] > 0 else -1), 0.045, 0) if p[1] > c[1] else None,
            lambda part, p, c: (0.035 * (1 if c[0] > 0 else -1), 0, 0) if abs(p[0]) > abs(c[0]) else None][n - 1])
    raise KeyError(name)


def make_figure():
    g = Gltf()
    features = g.image("FaceFeatures", png(64, 64, face_features))
    brows = g.image("Eyebrow", png(64, 16, eyebrow(2, (50, 35, 25, 255))))
    skin = g.material("Skin", SKIN)
    brow = g.material("Eyebrow", (1, 1, 1, 1), brows, blend=True)
    face = g.material("Face", (1, 1, 1, 1), features, blend=True)
    teeth_m = g.material("Teeth", (0.95, 0.95, 0.9, 1))
    tongue_m = g.material("Tongue", (0.85, 0.4, 0.45, 1))
    root, joints = g.skeleton()
    pieces = [Piece(body_parts(), skin), Piece(brow_quads(), brow), Piece([beard_quad()], skin),
              Piece(eye_quads() + [mouth_quad()], face)]
    shapes = [(n, lip_shape(n)) for n in LIP_SYNC] + [("BS_Girl.Body", girl_shape)]
    shapes += [(n, face_shape(n)) for n in FACE_STYLES]
    body = g.skinned_mesh("Body", pieces, shapes, joints)
    teeth = g.skinned_mesh("Lower_jaw_teeth", [Piece([box("teeth", "Head", (0, 1.60, 0.09), (0.03, 0.006, 0.01))],
                                                     teeth_m)],
                           [(n, teeth_shape(n, 0.015)) for n in LIP_SYNC], joints)
    tongue = g.skinned_mesh("Tongue", [Piece([box("tongue", "Head", (0, 1.60, 0.07), (0.02, 0.005, 0.02))], tongue_m)],
                            [(n, teeth_shape(n, 0.012)) for n in LIP_SYNC], joints)
    holders = [g.node(n) for n in ("Hair_GRP", "Glasses_GRP", "Cloth_GRP", "Pants_GRP", "Shoes_GRP")]
    geometry = g.node("Geometry", children=[body, teeth, tongue] + holders)
    avatar = g.node("Avatar", children=[root, geometry])
    trans = g.node("AvatarTrans", children=[avatar])
    figure = g.node("AvatarFigure", children=[trans])
    folder = ROOT / "assets/bundles/avatarfigure"
    g.write(folder / "AvatarFigure.gltf", [figure])
    (folder / "bundle.json").write_text('{\n  // The sample avatar\'s figure template (tools/avatar/make_avatar.py).\n'
                                        '  "dependencies": []\n}\n')


# ---------------------------------------------------------------- the styles
def mirrored(make):
    return [p for side, s in (("L", 1), ("R", -1)) for p in make(side, s)]


STYLES = {
    "hair_01": ((0.14, 0.09, 0.05, 1), lambda: [
        box("cap", "Head", (0, 1.80, -0.005), (0.112, 0.035, 0.122)),
        box("back", "Head", (0, 1.70, -0.1), (0.108, 0.09, 0.03))]),
    "hair_02": ((0.2, 0.12, 0.06, 1), lambda: [
        box("cap", "Head", (0, 1.80, -0.005), (0.115, 0.04, 0.122)),
        box("back", "Head", (0, 1.58, -0.1), (0.12, 0.2, 0.03))] + mirrored(lambda side, s: [
            box("lock", "Head", (0.105 * s, 1.64, 0.03), (0.015, 0.14, 0.06))])),
    "hair_03": ((0.08, 0.06, 0.05, 1), lambda: [
        box("cap", "Head", (0, 1.80, -0.005), (0.112, 0.035, 0.122)),
        box("bun", "Head", (0, 1.88, -0.05), (0.05, 0.05, 0.05))]),
    "glasses_01": ((0.05, 0.05, 0.06, 1), lambda: mirrored(lambda side, s: [
        box("lens", "Head", (0.045 * s, 1.70, 0.125), (0.032, 0.022, 0.004)),
        box("arm", "Head", (0.105 * s, 1.71, 0.06), (0.004, 0.004, 0.065))]) + [
        box("bridge", "Head", (0, 1.705, 0.125), (0.014, 0.004, 0.004))]),
    "cloth_01": ((0.15, 0.3, 0.65, 1), lambda: [
        box("chest", "Chest", (0, 1.33, 0), (0.16, 0.13, 0.1)),
        box("waist", "Spine", (0, 1.13, 0), (0.14, 0.1, 0.09))] + mirrored(lambda side, s: [
            box("sleeve", f"{side}_Arm", (0.22 * s, 1.36, 0), (0.055, 0.08, 0.055))])),
    "cloth_02": ((0.6, 0.15, 0.2, 1), lambda: [
        box("chest", "Chest", (0, 1.33, 0), (0.16, 0.13, 0.1)),
        box("waist", "Spine", (0, 1.13, 0), (0.14, 0.1, 0.09))] + mirrored(lambda side, s: [
            box("sleeve", f"{side}_Arm", (0.22 * s, 1.20, 0), (0.052, 0.24, 0.052))])),
    "pants_01": ((0.2, 0.2, 0.25, 1), lambda: [
        box("pelvis", "Hips", (0, 0.98, 0), (0.15, 0.08, 0.095))] + mirrored(lambda side, s: [
            box("thigh", f"{side}_Leg", (0.09 * s, 0.72, 0), (0.072, 0.21, 0.078)),
            box("shin", f"{side}_Leg", (0.09 * s, 0.34, 0), (0.058, 0.2, 0.063))])),
    "pants_02": ((0.55, 0.35, 0.6, 1), lambda: [
        box("pelvis", "Hips", (0, 0.98, 0), (0.15, 0.08, 0.095)),
        box("skirt", "Hips", (0, 0.8, 0), (0.2, 0.13, 0.13))]),
    "shoes_01": ((0.3, 0.2, 0.15, 1), lambda: mirrored(lambda side, s: [
        box("shoe", f"{side}_Foot", (0.09 * s, 0.04, 0.045), (0.052, 0.045, 0.11))])),
}


def make_style(name, colour, parts):
    g = Gltf()
    material = g.material(name.split("_")[0].capitalize(), colour)
    root, joints = g.skeleton()
    mesh = g.skinned_mesh(name + "_mesh", [Piece(parts, material)], [], joints)
    top = g.node(name, children=[root, mesh])
    folder = ROOT / "tools/avatar/styles" / name
    g.write(folder / f"{name}.gltf", [top])
    (folder / "bundle.json").write_text('{\n  // The style model "%s" of the sample avatar.\n  "dependencies": []\n}\n' % name)


def make_pictures():
    out = ROOT / "app/localcloud/files/avatar"
    out.mkdir(parents=True, exist_ok=True)
    (out / "eyebrow_01.png").write_bytes(png(64, 16, eyebrow(3, (30, 20, 15, 255))))
    (out / "eyebrow_02.png").write_bytes(png(64, 16, eyebrow(1, (120, 80, 50, 255))))
    (out / "beard_01.png").write_bytes(png(128, 64, beard))
    colours = {"hair": (110, 70, 40), "glasses": (40, 40, 50), "cloth": (40, 80, 170), "pants": (70, 70, 90),
               "shoes": (90, 60, 40), "eyebrow": (60, 40, 30), "beard": (80, 55, 40), "eye": (60, 120, 200),
               "nose": (230, 170, 140), "mouth": (200, 70, 80), "face": (240, 200, 170), "ear": (220, 160, 130)}
    names = list(STYLES) + ["eyebrow_01", "eyebrow_02", "beard_01"]
    names += [f"{part}_0{n}" for part in ("eye", "nose", "mouth", "face", "ear") for n in (1, 2, 3)]
    for style in names:
        kind, number = style.rsplit("_", 1)
        (out / f"thumb_{style}.png").write_bytes(png(32, 32, thumb(colours[kind] + (255,), int(number))))


if __name__ == "__main__":
    make_figure()
    for style, (colour, parts) in STYLES.items():
        make_style(style, colour, parts())
    make_pictures()
