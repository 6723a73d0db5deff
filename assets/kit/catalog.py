"""Every defined resource by name. A resource is a frozen value with a `render()` that gives its bytes."""

import hashlib
import subprocess
from dataclasses import dataclass
from pathlib import PurePosixPath


class ResourceError(Exception):
    """A mistake in the definitions, or a tool that failed."""


@dataclass(frozen=True)
class Text:
    """A text file, written as it stands."""

    content: str

    def render(self):
        return self.content.encode()


_resources = {}
_needs = []


def digest(value):
    return hashlib.sha1(repr(value).encode()).hexdigest()


def path_of(name):
    """Where a name lives inside res/; a leading "res/" is that folder itself."""
    path = PurePosixPath(name.removeprefix("res/"))
    if path.is_absolute() or ".." in path.parts:
        raise ResourceError(f'"{name}" lies outside the resource folder')
    return str(path)


def add(name, resource):
    if _resources.setdefault(path_of(name), resource) != resource:
        raise ResourceError(f'"{name}" is defined twice with different content')


def need(name, user):
    """Notes that the resource `user` refers to `name`, which some module must define."""
    _needs.append((name, user))


def resources():
    """All resources by path, once every reference is known to be met."""
    missing = [f'"{user}" names "{name}", which nothing defines'
               for name, user in _needs if path_of(name) not in _resources]
    if missing:
        raise ResourceError("\n".join(dict.fromkeys(missing)))
    return _resources


def run_tool(*command, stdin=b""):
    """Runs a program and returns what it wrote."""
    result = subprocess.run([str(word) for word in command], input=stdin, capture_output=True, check=False)
    if result.returncode != 0:
        raise ResourceError(f"{command[0]} failed: {result.stderr.decode(errors='replace').strip()}")
    return result.stdout
