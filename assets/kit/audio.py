"""A small vocabulary of sounds, made by sox. A note is a name such as "C5" or "F#4", or hertz.

Sounds combine: `a + b.after(0.2)` plays both, the second 0.2 seconds later.
"""

import tempfile
from dataclasses import dataclass, replace
from pathlib import Path
from typing import NamedTuple

from kit.catalog import run_tool

_RATE = 44100
_HEADROOM = 0.08  # keeps a mix of many layers from clipping before it is normalised
_SEMITONES = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}

# Each voice is its partials: (multiple of the pitch, loudness, share of the note's length).
VOICES = {
    "soft": ((1, 1, 1), (2, 0.12, 0.6)),
    "bell": ((1, 1, 1), (2, 0.35, 0.7), (3, 0.12, 0.45), (4.2, 0.06, 0.25)),
    "wood": ((1, 1, 1), (4, 0.25, 0.25)),
    "harp": ((1, 1, 1), (2, 0.45, 0.7), (3, 0.2, 0.5)),
    "metal": ((1, 1, 1), (1.51, 0.6, 0.7), (2.32, 0.35, 0.5)),
}


class Layer(NamedTuple):
    effects: str  # the sox effects that make it from silence, or that shape the speech
    volume: float = 1
    start: float = 0
    speech: str = ""


@dataclass(frozen=True)
class Sound:
    layers: tuple = ()
    reverberance: int = 0
    peak: float = -7  # the finished file's, in dBFS
    file_type: str = "mp3"

    def __add__(self, other):
        return replace(self, layers=self.layers + other.layers,
                       reverberance=max(self.reverberance, other.reverberance))

    def after(self, seconds):
        return replace(self, layers=tuple(layer._replace(start=layer.start + seconds) for layer in self.layers))

    def gain(self, factor):
        """Louder or softer against the rest of a mix."""
        return replace(self, layers=tuple(layer._replace(volume=layer.volume * factor) for layer in self.layers))

    def repeat(self, count, interval):
        return mix(*(self.after(index * interval) for index in range(count)))

    def room(self, reverberance=45):
        """With reverberation, 0 to 100."""
        return replace(self, reverberance=reverberance)

    def level(self, peak):
        """With another peak level, in dBFS; apply it last."""
        return replace(self, peak=peak)

    def render(self):
        with tempfile.TemporaryDirectory() as folder:
            inputs = []
            for index, layer in enumerate(self.layers):
                inputs += ["-v", layer.volume * _HEADROOM, _render_layer(layer, Path(folder, f"{index}.wav"))]
            target = Path(folder, f"mix.{self.file_type}")
            encoding = ("-C", 96) if self.file_type == "mp3" else ("-b", 16)
            tail = ("pad", 0, 0.5, "reverb", self.reverberance) if self.reverberance else ("pad", 0, 0.03)
            run_tool("sox", "-R", *["-m"] * (len(self.layers) > 1), *inputs, *encoding, target, *tail,
                     "channels", 1, "norm", self.peak)
            return target.read_bytes()


def _render_layer(layer, target):
    source = ("-r", _RATE, "-n")
    if layer.speech:
        source = (target.with_suffix(".speech.wav"),)
        run_tool("espeak-ng", "-v", "vi", "-s", 145, "-a", 70, "-w", source[0], "--stdin",
                 stdin=layer.speech.encode())
    run_tool("sox", "-R", *source, "-b", 32, "-c", 1, target, *layer.effects.split(), "pad", f"{layer.start:.4f}")
    return target


def _hertz(note):
    if not isinstance(note, str):
        return note
    semitones = _SEMITONES[note[0]] + note.count("#") - note.count("b") + 12 * (int(note[-1]) - 4)
    return 440 * 2 ** (semitones / 12)


def _struck(source, seconds, volume=1):
    """A layer that starts at once and dies away."""
    return Layer(f"synth {seconds:.3f} {source} fade t 0.003 fade l 0 {seconds:.3f} {seconds * 0.97:.3f}", volume)


def mix(*sounds):
    return sum(sounds, Sound())


def tone(note, seconds=0.6, voice="bell"):
    """One struck note in one of `VOICES`."""
    return Sound(tuple(_struck(f"sine {_hertz(note) * multiple:.1f}", seconds * share, volume)
                       for multiple, volume, share in VOICES[voice] if _hertz(note) * multiple < _RATE / 3))


def arpeggio(notes, step=0.09, seconds=0.9, voice="bell"):
    """Notes such as "C5 E5 - G5" one after another; "-" is a rest."""
    return mix(*(tone(note, seconds, voice).after(index * step)
                 for index, note in enumerate(notes.split()) if note != "-"))


def chord(notes, seconds=1.4, voice="harp"):
    return arpeggio(notes, 0.012, seconds, voice).gain(0.6)


def pad(notes, seconds):
    """A chord that swells and fades."""
    envelope = f"fade h {seconds * 0.3:.2f} {seconds:.2f} {seconds * 0.5:.2f}"
    return Sound(tuple(Layer(f"synth {seconds:.2f} sine {_hertz(note):.1f} {envelope}", 0.2)
                       for note in notes.split()))


def jingle(notes, final_chord, step=0.11):
    """A run of notes that lands on a chord."""
    return (arpeggio(notes, step) + chord(final_chord, 2.2, "bell").after(step * len(notes.split()))).room()


def glide(first, last, seconds=0.2):
    """A tone that slides between two pitches."""
    return Sound((_struck(f"sine {_hertz(first):.1f}/{_hertz(last):.1f}", seconds),))


def swish(seconds=0.18, pitch=2500):
    """Air, or a card sliding over cloth."""
    envelope = f"fade h {seconds * 0.4:.3f} {seconds:.3f} {seconds * 0.58:.3f}"
    return Sound((Layer(f"synth {seconds:.3f} pinknoise vol 0.5 bandpass {pitch} 1.5o {envelope}", 3),))


def snap(pitch=2200):
    """A card put down."""
    return Sound((_struck(f"whitenoise vol 0.5 bandpass {pitch} 2o", 0.12, 2.5),)) + glide(220, 110, 0.12).gain(0.5)


def knock(pitch=520):
    """Wood on wood: dice, reels, a bowl."""
    return tone(pitch, 0.14, "wood") + snap(pitch * 3).gain(0.3)


def clink(pitch=2600):
    """One chip or coin on another."""
    return tone(pitch, 0.28, "metal").gain(0.5)


def scatter(make, count, seconds, pitch):
    """`make(pitch)` many times at uneven moments and pitches: `scatter(clink, 12, 0.8, 2600)` pours coins."""
    return mix(*(make(round(pitch * (0.8 + index * 0.618 % 1 * 0.45))).gain(1 - index * 0.37 % 1 * 0.5)
                 .after(seconds * (index + index * index * 0.31 % 1 * 0.7) / count) for index in range(count)))


def say(words):
    """A call spoken in Vietnamese."""
    return Sound((Layer(f"vol 0.7 rate {_RATE} highpass 90 lowpass 5500", 3, speech=words),), reverberance=12)


def music(bars, beat=0.42):
    """A gentle piece to loop. A bar is (chord from the bass up, melody with one word a beat)."""
    piece, start = Sound(), 0
    for harmony, melody in bars:
        seconds = beat * len(melody.split())
        bass, upper = harmony.split(maxsplit=1)
        piece += mix(tone(bass, seconds * 1.2, "soft").gain(0.8), pad(upper, seconds * 1.15).gain(0.35),
                     arpeggio(f"- {upper}", beat, 2, "soft").gain(0.3),
                     arpeggio(melody, beat, 2.4, "harp").gain(0.55)).after(start)
        start += seconds
    return piece.room(65).level(-15)
