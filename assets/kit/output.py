"""The built folder, and the record beside it of what each file was made from."""

import json
import os
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from kit.catalog import ResourceError, digest

# The modules that turn a description into bytes: a change to one of them rebuilds everything.
_RENDERERS = ("picture.py", "audio.py")


class Output:
    def __init__(self, folder):
        self._folder = folder
        self._record = folder.with_name(folder.name + ".json")
        try:
            record = json.loads(self._record.read_text())
            self._stamp, self._hashes = record["stamp"], record["files"]
        except (OSError, ValueError, KeyError):
            self._stamp, self._hashes = None, {}

    def is_current(self, stamp):
        return stamp == self._stamp and all((self._folder / path).exists() for path in self._hashes)

    def update(self, resources, stamp):
        """Renders what changed, removes what is no longer defined, and returns how many it rendered."""
        renderers = digest([Path(__file__).with_name(name).read_text() for name in _RENDERERS])
        wanted = {path: digest((renderers, resource)) for path, resource in resources.items()}
        for path in self._hashes.keys() - wanted.keys():
            (self._folder / path).unlink(missing_ok=True)
            del self._hashes[path]
        outdated = [path for path in wanted
                    if self._hashes.get(path) != wanted[path] or not (self._folder / path).exists()]
        self._stamp = None
        try:
            with ThreadPoolExecutor(os.cpu_count()) as pool:
                list(pool.map(lambda path: self._write(path, resources[path], wanted[path]), outdated))
            self._stamp = stamp
        finally:
            self._record.parent.mkdir(parents=True, exist_ok=True)
            self._record.write_text(json.dumps({"stamp": self._stamp, "files": self._hashes}))
        return len(outdated)

    def _write(self, path, resource, content_hash):
        try:
            content = resource.render()
        except ResourceError as error:
            raise ResourceError(f'"{path}": {error}') from error
        target = self._folder / path
        target.parent.mkdir(parents=True, exist_ok=True)
        target.write_bytes(content)
        self._hashes[path] = content_hash
