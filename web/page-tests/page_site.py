"""The page's site for the tests: the files of web/page, the catalogues made
of the desktop's translations, and the stub worker in place of the core's,
served on a free local port with (or without) the isolation headers."""

import runpy
import shutil
import subprocess
import sys
import tempfile
import threading
import types
from pathlib import Path

WEB = Path(__file__).resolve().parent.parent
REPOSITORY = WEB.parent


def load_module(path):
    """The names a Python file defines (one whose name is no module name)."""
    return types.SimpleNamespace(**runpy.run_path(str(path)))


serve = load_module(WEB / "serve.py")


def build_site(target):
    """Lays out the site in Target: what the build puts there, with the stub
    as worker.js."""
    target = Path(target)
    shutil.copytree(WEB / "page", target, dirs_exist_ok=True)
    subprocess.run([sys.executable, str(WEB / "make-texts.py"), str(REPOSITORY / "translations"), str(target)],
                   check=True)
    shutil.copy(WEB / "page-tests" / "stub-worker.js", target / "worker.js")
    return target


class Site:
    """The site served from a temporary folder until closed."""

    def __init__(self, isolation=True):
        self.folder = tempfile.TemporaryDirectory(prefix="helicoid-site-")
        build_site(self.folder.name)
        self.server = serve.make_server(self.folder.name, port=0, isolation=isolation)
        host, port = self.server.server_address[:2]
        self.url = f"http://{host}:{port}/"
        self.thread = threading.Thread(target=self.server.serve_forever, daemon=True)
        self.thread.start()

    @property
    def path(self):
        return Path(self.folder.name)

    def close(self):
        self.server.shutdown()
        self.server.server_close()
        self.folder.cleanup()
